#pragma once

#include "game/activities/dressup/panel/ClothTypeButtonDataHolder.h"
#include "game/core/feedback/HoldButton.h"
#include "game/skins/data/ClothData.h"

class Button;
class Image;
class Text;
class NotificationController;

// What the cells of the clothes panel's three columns share.
class ClothPanelButton : public HoldButton {
 public:
  bool IsInteractable() const;
  // One that cannot be pressed is the chosen one, and is marked so.
  void SetInteractable(bool value);
  // What bounces in when its column is filled.
  GameObject& ContentParentTransform() const { return *contentParentTransform; }

  void OnCreate() override;

 protected:
  virtual void OnPressed() = 0;
  void ShowIcon(const Asset<Sprite>& icon, Vec2 size);
  void BindBadge(std::string key);

  Ref<Image> image;
  Ref<NotificationController> notification;

 private:
  Ref<Button> button;
  Ref<GameObject> contentParentTransform;
  std::vector<Ref<GameObject>> chosenMarks;
  DESIGNER_FIELDS(ClothPanelButton, HoldButton, image, notification, button, contentParentTransform, chosenMarks)
  SHOWN_STATE(IsInteractable())
};

class ClothButton : public ClothPanelButton {
 public:
  // The icon is fitted into a square of that side.
  void SetData(Asset<ClothData> cloth, int iconMaxSize);
  void ClearData() { data = nullptr; }
  std::string ItemName() const { return data ? data->Name() : ""; }
  // The lock badges and the price stay clear, every item being free; testers show them for pictures.
  void SetLockButtonVisibility(bool visible);

  Event<Asset<ClothData>> OnClick;

 private:
  void OnPressed() override;

  Ref<Image> shadow;
  OptionalRef<Image> btnAd;
  OptionalRef<Image> btnBuy;
  OptionalRef<Text> txtBuyPrice;
  Asset<ClothData> data;
  DESIGNER_FIELDS(ClothButton, ClothPanelButton, shadow, btnAd, btnBuy, txtBuyPrice)
  SHOWN_STATE(ItemName())
};

class ClothSetButton : public ClothPanelButton {
 public:
  void SetData(Asset<ClothSetData> set);
  void UnloadData() { data = nullptr; }
  // Blank for the entry that takes everything off.
  std::string ItemName() const { return data ? data->Name() : ""; }

  Event<Asset<ClothSetData>> OnClick;

 private:
  void OnPressed() override;

  Ref<GameObject> border;
  Asset<ClothSetData> data;
  DESIGNER_FIELDS(ClothSetButton, ClothPanelButton, border)
  SHOWN_STATE(ItemName())
};

class ClothTypeButton : public ClothPanelButton {
 public:
  static std::string BadgeKey(DressUpType wardrobe, int id);

  void SetData(const ClothTypeButtonData& record, bool maskIconState, DressUpType wardrobe, const Asset<Sprite>& icon);
  const ClothGroup& Types() const { return types; }
  // The warning that some of the group's clothes take the creature's mask away.
  void ToggleMaskRemoveIcon(bool isEnabled);
  void RefreshNotification();

  void OnCreate() override;

  Event<ClothGroup> OnButtonClick;

 private:
  void OnPressed() override;

  Ref<GameObject> maskRemoveIcon;
  float iconSize = 150;
  std::string group;
  ClothGroup types;
  Vec3 originalMaskIconScale{1};
  DESIGNER_FIELDS(ClothTypeButton, ClothPanelButton, maskRemoveIcon, iconSize)
  SHOWN_STATE(group)
};
