#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "game/activities/dressup/panel/ClothButtons.h"
#include "game/skins/data/ClothesTables.h"

class ClothesPanelControllerBase;

// A column of the clothes panel, with two arrows that move it while they are held.
class ClothPanelScrollController : public Component, public RecyclingListSource {
 public:
  void ToggleScroll(bool isEnabled);
  std::vector<Ref<ClothPanelButton>> Buttons() const { return scroll->Cells<ClothPanelButton>(); }

  float GetInitialContentSize() const final;
  void OnCreate() override;
  void OnLateUpdate() override;

  // A frame after each load. Until then the new buttons are too small to see.
  Event<> OnDataReload;

 protected:
  virtual float CellHeight(int index) const = 0;
  // Every cell is a row of the column's own height where it has one, its first entry too.
  float HeightOf(int index) const { return rowHeight > 0 ? rowHeight : CellHeight(index); }
  void Reload();

  Ref<ClothesPanelControllerBase> controller;
  Ref<RecyclingList> scroll;

 private:
  static constexpr float SCROLL_SPEED_MULTIPLIER = 1000;

  void OnMoveDown() { MoveContent(1); }
  void OnMoveUp() { MoveContent(-1); }
  void MoveContent(float direction);
  Routine OnDataReloaded();

  // Between the arrows the view shows whole rows, and at rest a row lies at its top, so that none peeks out at its
  // foot under the arrows.
  void FitWholeRows();
  void RestOnARow();

  Ref<HoldButton> next;
  Ref<HoldButton> previous;
  float scrollSpeed = 1;
  float rowHeight = 0;  // none: the cells keep their own heights, and the view its size
  float arrowsHeight = 186;
  float fitted = -1;  // the margin above and below the view, as last set
  DESIGNER_FIELDS(ClothPanelScrollController, Component, controller, scroll, next, previous, scrollSpeed, rowHeight,
                  arrowsHeight)
};

// The clothes of one group, below the entry that takes them off.
class ClothItemScroll : public ClothPanelScrollController {
 public:
  void InitData(const Clothes& clothes, std::string wornName);
  void Clear();
  const Clothes& ButtonData() const { return buttonData; }
  // Marks the worn one; a blank name marks none.
  void SetItemName(std::string name);

  int GetItemCount() const override { return static_cast<int>(buttonData.size()); }
  float SetCell(GameObject& cell, int index) override;

 private:
  float CellHeight(int index) const override { return buttonData.at(index)->cellHeightInScroll; }

  Asset<ClothData> removeButtonData;
  std::string itemName;
  Clothes buttonData;
  DESIGNER_FIELDS(ClothItemScroll, ClothPanelScrollController, removeButtonData)
  SHOWN_STATE(itemName)
};

// The whole sets, below the entry that takes everything off.
class ClothSetScroll : public ClothPanelScrollController {
 public:
  using Sets = std::vector<Asset<ClothSetData>>;

  void InitData(const Sets& sets);
  void Clear();
  const Sets& ButtonData() const { return buttonData; }

  int GetItemCount() const override { return static_cast<int>(buttonData.size()); }
  float SetCell(GameObject& cell, int index) override;

 private:
  float CellHeight(int index) const override { return buttonData.at(index)->cellHeightInScroll; }

  Asset<ClothData> removeButtonData;
  Sets buttonData;
  DESIGNER_FIELDS(ClothSetScroll, ClothPanelScrollController, removeButtonData)
};

// A button for each group of clothes, and one for the sets.
class ClothTypeScroll : public ClothPanelScrollController {
 public:
  void Initialize() { Reload(); }
  const ClothTypeButtonDataHolder& DataHolder() const { return *buttonDataHolder; }
  std::vector<Ref<ClothTypeButton>> ClothTypeButtons() const { return scroll->Cells<ClothTypeButton>(); }

  int GetItemCount() const override { return static_cast<int>(buttonDataHolder->buttonData.size()); }
  float SetCell(GameObject& cell, int index) override;
  void OnLoaded() override;

 private:
  float CellHeight(int) const override { return buttonHeight; }

  Asset<ClothTypeButtonDataHolder> buttonDataHolder;
  float buttonHeight = 256;
  OrderedMap<int, Asset<Sprite>> typeButtonIcons;  // By the buttons' ids.
  DESIGNER_FIELDS(ClothTypeScroll, ClothPanelScrollController, buttonDataHolder, buttonHeight, typeButtonIcons)
};
