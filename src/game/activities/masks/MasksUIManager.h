#pragma once

#include <functional>

#include "engine/scene/building/Template.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/activities/masks/MasksData.h"
#include "game/progression/badges/NotificationController.h"

#include "game/core/input/Touchable.h"
#include "game/minigames/framework/MinigameUIManagerBase.h"

class Button;
class Image;
class NotificationController;
class PostcardController;
class RectTransform;
class ScrollView;
struct MaskData;
struct StickerData;
class MasksData;
class StickersData;

// The mask and sticker panels, and the back, done and flip buttons, whose meaning changes with the stage.
class MasksUIManager : public MinigameUIManagerBase {
 public:
  static constexpr float PANEL_OFFSET = 500;

  Button& StickerFlipButton() const { return *stickerFlipButton; }

  void ShowMaskPanel();
  void OnInitMaskSelection(std::function<void()> backButtonEvent);
  void OnMaskSelected(std::function<void()> doneButtonAction);
  void OnStickerInit(std::function<void()> doneButtonAction, std::function<void()> backButtonAction);
  void OnReturnToMaskSelection(std::function<void()> doneButtonAction, std::function<void()> backButtonAction);
  void OnReturnToAnimalSelection();

  Event<> OnMaskPanelAnimateIn;
  Event<> OnStickerPanelAnimateIn;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void CustomCloseLogic() override;

 private:
  void AnimatePanelIn(RectTransform& panel, Vec2 initialPos, std::function<void()> onComplete = {});
  void AnimatePanelOut(RectTransform& panel, Vec2 initialPos, std::function<void()> onComplete = {});
  void ActivateStickerPanel();
  static void ToggleButton(Button& button, bool state);
  static void Rebind(Button& button, std::function<void()> action);

  Ref<Button> backButton;
  Ref<Button> doneButton;
  Ref<Button> stickerFlipButton;
  Ref<GameObject> maskScroll;
  Ref<GameObject> stickerScroll;
  Vec2 initialMaskPanelPos{0};
  Vec2 initialStickerPanelPos{0};
  DESIGNER_FIELDS(MasksUIManager, MinigameUIManagerBase, backButton, doneButton, stickerFlipButton, maskScroll,
                  stickerScroll)
};

// A list's source: it makes a cell for each of its items. With a few dozen items at most, every cell is made.
class MaskListBase : public Component {
 public:
  bool Initialised() const { return initialised; }
  ScrollView& ScrollRect() const { return *recyclableScroll; }

 protected:
  template <class Cell>
  std::vector<Ref<Cell>> Cells() const;
  // Makes the cells that are missing, and fills them.
  template <class Cell>
  void Fill(int count, const std::function<void(Cell&, int)>& setCell);

  Ref<PostcardController> controller;
  Ref<ScrollView> recyclableScroll;
  Asset<Template> cell;
  bool initialised = false;
  DESIGNER_FIELDS(MaskListBase, Component, controller, recyclableScroll, cell)
};

class MaskButton;
class StickerButton;

class MaskDataHolder : public MaskListBase {
 public:
  void InitScroll();
  void RefreshDataInScroll();
  int GetItemCount() const;
  void SetCell(MaskButton& cell, int index);
  void ResetMaskUnlocks();

 private:
  Asset<MasksData> data;
  DESIGNER_FIELDS(MaskDataHolder, MaskListBase, data)
};

class StickerDataHolder : public MaskListBase {
 public:
  StickersData& Data() const { return *data; }
  void InitScroll();
  void RefreshDataInScroll();
  int GetItemCount() const;
  void SetCell(StickerButton& cell, int index);
  void FlipStickers();
  void SetScrolling(bool on);

 private:
  Asset<StickersData> data;
  DESIGNER_FIELDS(StickerDataHolder, MaskListBase, data)
};

// A mask of the panel: a tap puts it on.
class MaskButton : public Component {
 public:
  void Initialize(MaskData& maskData, Ref<PostcardController> postcardController);
  void TryEquip();
  NotificationController& Notification() const { return *notification; }
  MaskData& Data() const { return *data; }
  void SetLockButtonVisibility(bool visible);

 private:
  Ref<Image> img;
  Ref<Button> button;
  Ref<NotificationController> notification;
  OptionalRef<GameObject> coinLock;  // The lock decorations stay hidden: every item is free.
  OptionalRef<GameObject> adLock;
  Ref<PostcardController> postcardController;
  MaskData* data = nullptr;
  DESIGNER_FIELDS(MaskButton, Component, img, button, notification, coinLock, adLock)
};

// A sticker of the panel: a tap puts a stamp in the middle, and a finger pulled up out of the list drags one out.
class StickerButton : public Touchable {
 public:
  static constexpr float TAP_THRESHOLD = 0.1f;
  static constexpr float DRAG_THRESHOLD = 0.15f;
  static constexpr float SCROLL_THRESHOLD = 0.2f;

  static bool IsPull(Vec2 d) { return std::abs(d.x) < SCROLL_THRESHOLD && d.x < d.y && d.y > DRAG_THRESHOLD; }
  static bool IsTap(Vec2 d) { return std::abs(d.x) < TAP_THRESHOLD && std::abs(d.y) < TAP_THRESHOLD; }

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;
  void Initialize(StickerData& stickerData, Ref<PostcardController> postcardController, Ref<StickerDataHolder> scroll);
  void SetFlip();
  // Whether a sticker was made: none while the stickers are not being put on.
  bool TryEquip(Vec3 screenPos, SharedTouch touch);
  NotificationController& Notification() const { return *notification; }
  StickerData& Data() const { return *data; }
  void SetLockButtonVisibility(bool visible);
  bool Mirrored() const;

 protected:
  void OnUpdate() override;
  void OnTouchEnd() override;

 private:
  bool Spawn(Vec3 screenPos, SharedTouch touch);
  Vec2 Moved() const;

  Ref<Image> img;
  Ref<NotificationController> notification;
  OptionalRef<GameObject> coinLock;  // The lock decorations stay hidden: every item is free.
  OptionalRef<GameObject> adLock;
  Ref<PostcardController> postcardController;
  Ref<StickerDataHolder> scrollRect;
  StickerData* data = nullptr;
  Vec3 touchStartWorld{0};
  DESIGNER_FIELDS(StickerButton, Touchable, img, notification, coinLock, adLock)
  SHOWN_STATE(Mirrored())
};
