/*
 * Slides the mask and sticker panels in and out, gives the shared back and done buttons their
 * action for the current stage, and fills both lists with buttons. The manager knows nothing of
 * the stages' rules: its caller passes in the actions, and two events announce that a panel is
 * about to slide in, so that its list can be filled first. The list holders reuse their cells on
 * each fill and bind every button to a record of the data resource. A button then reports taps and
 * pulls to the postcard controller, which decides whether a stamp is made.
 */
#include "game/activities/masks/MasksUIManager.h"

#include "engine/animation/Tween.h"
#include "engine/render/Screen.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/activities/masks/MasksData.h"
#include "game/activities/masks/PostcardController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/progression/badges/NotificationController.h"

REGISTER(MasksUIManager)
REGISTER(MaskListBase)
REGISTER(MaskDataHolder)
REGISTER(StickerDataHolder)
REGISTER(MaskButton)
REGISTER(StickerButton)

namespace {

constexpr float PANEL_IN_TIME = 0.5f;
constexpr float PANEL_OUT_TIME = 0.4f;
// Longer than PANEL_OUT_TIME, so the mask panel has finished sliding out before it is switched
// off.
constexpr float GRID_RETURN_TIME = 1;
constexpr float TAP_STAMP_Z = -6;

void BlockInput(bool blocked) {
  if (SceneTransitionController::Current())
    SceneTransitionController::Instance().RaycastBlock().SetRaycastTarget(blocked);
}

void Show(Button& button, bool shown) { button.Object().SetActive(shown); }

// The location is part of the key, so mask 3 and sticker 3 keep separate badges.
std::string BadgeKey(NotificationLocation location, int id) { return EnumName(location) + "_" + std::to_string(id); }

// Only the alpha changes and the object stays active. A missing lock, or one without an image, is
// skipped.
void SetLockDecoration(GameObject* lock, bool visible) {
  if (!lock) return;
  if (const Ref<Image> image = lock->GetComponent<Image>()) image->SetColor({1, 1, 1, visible ? 1.0f : 0.0f});
}

}  // namespace

// --- the manager ---

void MasksUIManager::OnCreate() {
  MinigameUIManagerBase::OnCreate();
  // The resting places are read before any slide moves the panels, as every later slide is
  // measured from them.
  initialMaskPanelPos = RectTransform::Of(*maskScroll).AnchoredPosition();
  initialStickerPanelPos = RectTransform::Of(*stickerScroll).AnchoredPosition();
}

void MasksUIManager::OnDisable() {
  MinigameUIManagerBase::OnDisable();
  backButton->onClick.RemoveAll();
  doneButton->onClick.RemoveAll();
}

// The back key always leads home, even where home is hidden: nothing is saved on that way.
void MasksUIManager::CustomCloseLogic() { HomeButton()->onClick.Raise(); }

// Clearing first leaves the button with a single action. Otherwise, one press of back in the
// sticker stage would also run the action of the mask stage.
void MasksUIManager::Rebind(Button& button, std::function<void()> action) {
  button.onClick.RemoveAll();
  button.onClick.Add(&button, std::move(action));
}

void MasksUIManager::ToggleButton(Button& button, bool state) {
  button.SetInteractable(state);
  if (const Ref<Image> image = button.GetComponent<Image>()) image->SetRaycastTarget(state);
}

// The slide starts from wherever the panel is now, so callers that want the full way put it below
// first. Cancelling the running tween keeps two slides from pulling at one panel.
void MasksUIManager::AnimatePanelIn(RectTransform& panel, Vec2 initialPos, std::function<void()> onComplete) {
  Tween::CancelAll(panel.Object());
  Tween::MoveAnchored(panel.Object(), initialPos, PANEL_IN_TIME)
      .Ease(EaseType::easeOutSine)
      .OnComplete(this, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

void MasksUIManager::AnimatePanelOut(RectTransform& panel, Vec2 initialPos, std::function<void()> onComplete) {
  Tween::CancelAll(panel.Object());
  // A panel that rests at y 40 goes to -460. The target comes from the resting place and not the
  // current one, so repeated calls do not push it further down.
  Tween::MoveAnchored(panel.Object(), initialPos - Vec2(0, PANEL_OFFSET), PANEL_OUT_TIME)
      .Ease(EaseType::easeInSine)
      .OnComplete(this, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

void MasksUIManager::ShowMaskPanel() {
  maskScroll->SetActive(true);
  RectTransform& panel = RectTransform::Of(*maskScroll);
  panel.SetAnchoredPosition(initialMaskPanelPos - Vec2(0, PANEL_OFFSET));
  // Raised before the slide, so the listener fills the list before the panel comes into view.
  OnMaskPanelAnimateIn.Raise();
  AnimatePanelIn(panel, initialMaskPanelPos);
}

void MasksUIManager::ActivateStickerPanel() {
  // The panel is moved down before it is switched on, so it does not flash up at its resting
  // place.
  RectTransform::Of(*stickerScroll).SetAnchoredPosition(initialStickerPanelPos - Vec2(0, PANEL_OFFSET));
  stickerScroll->SetActive(true);
}

void MasksUIManager::OnInitMaskSelection(std::function<void()> backButtonEvent) {
  if (CoinsBar()) CoinsBar()->Object().SetActive(true);
  Show(*backButton, true);
  Rebind(*backButton, std::move(backButtonEvent));
}

void MasksUIManager::OnMaskSelected(std::function<void()> doneButtonAction) {
  // This is called for each mask tapped, but only the first has to swap home for done. Once
  // OnReturnToAnimalSelection has hidden done, the next tap passes again.
  if (doneButton->Object().IsActiveSelf()) return;
  Show(*HomeButton(), false);
  Rebind(*doneButton, std::move(doneButtonAction));
  Show(*doneButton, true);
}

// The panels change places one after the other: masks out in 0.4 seconds, then stickers in over
// 0.5. Back and done stay off for the whole 0.9 seconds, so neither stage's action can run halfway
// through the change.
void MasksUIManager::OnStickerInit(std::function<void()> doneButtonAction, std::function<void()> backButtonAction) {
  Rebind(*backButton, std::move(backButtonAction));
  ToggleButton(*doneButton, false);
  ToggleButton(*backButton, false);
  ActivateStickerPanel();
  stickerFlipButton->Object().SetActive(true);
  AnimatePanelOut(RectTransform::Of(*maskScroll), initialMaskPanelPos, [this, done = std::move(doneButtonAction)] {
    // Done keeps its former action until here, but cannot be pressed meanwhile.
    Rebind(*doneButton, done);
    OnStickerPanelAnimateIn.Raise();
    AnimatePanelIn(RectTransform::Of(*stickerScroll), initialStickerPanelPos, [this] {
      ToggleButton(*doneButton, true);
      ToggleButton(*backButton, true);
    });
  });
}

// The mirror image of OnStickerInit. Both panels stay active while they change places, so the mask
// panel needs only to slide back.
void MasksUIManager::OnReturnToMaskSelection(std::function<void()> doneButtonAction,
                                             std::function<void()> backButtonAction) {
  Rebind(*backButton, std::move(backButtonAction));
  ToggleButton(*doneButton, false);
  ToggleButton(*backButton, false);
  stickerFlipButton->Object().SetActive(false);
  AnimatePanelOut(RectTransform::Of(*stickerScroll), initialStickerPanelPos,
                  [this, done = std::move(doneButtonAction)] {
                    Rebind(*doneButton, done);
                    OnMaskPanelAnimateIn.Raise();
                    AnimatePanelIn(RectTransform::Of(*maskScroll), initialMaskPanelPos, [this] {
                      ToggleButton(*doneButton, true);
                      ToggleButton(*backButton, true);
                    });
                  });
}

void MasksUIManager::OnReturnToAnimalSelection() {
  BlockInput(true);
  Show(*doneButton, false);
  // The panel is switched off only after its slide, which the last line of this method starts.
  CallAfter(GRID_RETURN_TIME, [this] { maskScroll->SetActive(false); });
  Show(*backButton, false);
  if (CoinsBar()) CoinsBar()->Object().SetActive(false);
  // Input stays blocked for a full second, and home reappears only when it is released.
  CallAfter(GRID_RETURN_TIME, [this] {
    BlockInput(false);
    Show(*HomeButton(), true);
  });
  AnimatePanelOut(RectTransform::Of(*maskScroll), initialMaskPanelPos);
}

// --- the lists ---

template <class Cell>
std::vector<Ref<Cell>> MaskListBase::Cells() const {
  std::vector<Ref<Cell>> found;
  // Only direct children are looked at, and their order decides which item each cell gets.
  for (const Ref<GameObject>& child : recyclableScroll->Content().Object().Children()) {
    if (const Ref<Cell> one = child->GetComponent<Cell>()) found.push_back(one);
  }
  return found;
}

// Cells are reused before new ones are made. With 5 cells and 7 items, two are added. With 5 cells
// and 3 items, the last two are switched off and not filled.
template <class Cell>
void MaskListBase::Fill(int count, const std::function<void(Cell&, int)>& setCell) {
  std::vector<Ref<Cell>> cells = Cells<Cell>();
  for (int i = static_cast<int>(cells.size()); i < count; ++i)
    cells.push_back(Instantiate<Cell>(cell, {.parent = &recyclableScroll->Content().Object()}));
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    cells[i]->Object().SetActive(i < count);
    if (i < count) setCell(*cells[i], i);
  }
  initialised = true;
}

void MaskDataHolder::InitScroll() {
  Fill<MaskButton>(GetItemCount(), [this](MaskButton& button, int index) { SetCell(button, index); });
}

// A refresh can be the same call as the first fill because Fill keeps the cells that exist.
void MaskDataHolder::RefreshDataInScroll() { InitScroll(); }

int MaskDataHolder::GetItemCount() const { return static_cast<int>(data->Masks().size()); }

// Named after their items, which a play can then find.
void MaskDataHolder::SetCell(MaskButton& button, int index) {
  button.Object().SetName("Mask" + std::to_string(data->Masks()[index].Id()));
  button.Initialize(data->Masks()[index], controller);
}

void MaskDataHolder::ResetMaskUnlocks() {
  // The flags live in the data resource and not in the buttons. Initialize sets them again at the
  // next fill.
  for (MaskData& mask : data->Masks()) mask.IsUnlocked = false;
}

void StickerDataHolder::InitScroll() {
  Fill<StickerButton>(GetItemCount(), [this](StickerButton& button, int index) { SetCell(button, index); });
}

void StickerDataHolder::RefreshDataInScroll() { InitScroll(); }

int StickerDataHolder::GetItemCount() const { return static_cast<int>(data->Stickers().size()); }

void StickerDataHolder::SetCell(StickerButton& button, int index) {
  button.Object().SetName("Sticker" + std::to_string(data->Stickers()[index].Id()));
  // The button gets its holder too, so that it can halt the list while a sticker is pulled out.
  button.Initialize(data->Stickers()[index], controller, this);
}

void StickerDataHolder::FlipStickers() {
  // The records must change first, since SetFlip reads them. As the flag stays in the record, a
  // later refill keeps the pictures mirrored.
  for (StickerData& sticker : data->Stickers()) sticker.Flipped = !sticker.Flipped;
  for (const Ref<StickerButton>& button : Cells<StickerButton>()) button->SetFlip();
}

void StickerDataHolder::SetScrolling(bool on) {
  recyclableScroll->SetHorizontal(on);
  // Turning off dragging alone would let the list coast on under the finger.
  if (!on) recyclableScroll->StopMovement();
}

// --- the buttons ---

namespace {

void PlacePicture(Image& img, const MaskItemData& item) {
  GameObject& picture = img.Object();
  const Vec3 scale = picture.LocalScale();
  // The sign of x is kept, so a mirrored picture stays mirrored: x scale -1 with multiplier 1.2
  // becomes -1.2 by 1.2.
  picture.SetLocalScale({std::copysign(item.ScaleMultiplier(), scale.x), item.ScaleMultiplier(), scale.z});
  RectTransform& rect = RectTransform::Of(picture);
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, item.YOffset()});
  img.SetSprite(item.ObjectSprite());
}

}  // namespace

void MaskButton::Initialize(MaskData& maskData, Ref<PostcardController> controller) {
  // This points into the resource's vector, which must not grow or be reordered while the buttons
  // use it.
  data = &maskData;
  postcardController = controller;
  PlacePicture(*img, maskData);
  maskData.IsUnlocked = true;
  // Each refill comes through here again, and without this one tap would equip the mask several
  // times.
  button->onClick.RemoveAll();
  button->onClick.Add(this, &MaskButton::TryEquip);
  notification->InitNotification(BadgeKey(NotificationLocation::Mask, maskData.Id()), NotificationType::Masks, true);
}

void MaskButton::TryEquip() { postcardController->TryEquipMask(*this); }

void MaskButton::SetLockButtonVisibility(bool visible) {
  SetLockDecoration(coinLock.Get(), visible);
  SetLockDecoration(adLock.Get(), visible);
}

void StickerButton::Initialize(StickerData& stickerData, Ref<PostcardController> controller,
                               Ref<StickerDataHolder> scroll) {
  data = &stickerData;
  postcardController = controller;
  scrollRect = scroll;
  PlacePicture(*img, stickerData);
  // Must follow PlacePicture, which sets the size but keeps whatever sign the last item left.
  SetFlip();
  stickerData.IsUnlocked = true;
  notification->InitNotification(BadgeKey(NotificationLocation::MaskSticker, stickerData.Id()), NotificationType::Masks,
                                 true);
}

void StickerButton::SetFlip() {
  GameObject& picture = img->Object();
  const Vec3 scale = picture.LocalScale();
  // Taking the absolute value first makes repeated calls give the same result: 1.2 and -1.2 both
  // become -1.2 when flipped. Without data the picture is shown unflipped.
  picture.SetLocalScale({std::abs(scale.x) * (data && data->Flipped ? -1 : 1), scale.y, scale.z});
}

bool StickerButton::Mirrored() const { return img->Object().LocalScale().x < 0; }

void StickerButton::SetLockButtonVisibility(bool visible) {
  SetLockDecoration(coinLock.Get(), visible);
  SetLockDecoration(adLock.Get(), visible);
}

void StickerButton::OnTouch(const SharedTouch& touch) {
  Touchable::OnTouch(touch);
  touchStartWorld = touch->pos;
}

// Needs an active touch, which both callers check for.
Vec2 StickerButton::Moved() const { return Vec2(activeTouch->pos - touchStartWorld); }

void StickerButton::OnUpdate() {
  if (!activeTouch) return;
  if (activeTouch->TouchPhaseConcluded()) return OnTouchEnd();
  // A move of (0.05, 0.16) is a pull. (0.25, 0.3) strays too far sideways and (0.18, 0.16) goes
  // more sideways than up, so both are left to the list.
  if (!IsPull(Moved())) return;
  const SharedTouch touch = activeTouch;
  const bool made = TryEquip(touch->screenPos, touch);
  // The touch ends here even if no stamp was made, so a refused pull is not tried again on the
  // next frame.
  Touchable::OnTouchEnd();
  // The list stands still under the sticker that the finger took, until it is let go.
  if (made) scrollRect->SetScrolling(false);
}

void StickerButton::OnTouchEnd() {
  if (activeTouch && IsTap(Moved())) {
    const Vec2 screen = Screen::Size();
    // A null touch tells CreateStamp that no finger holds the stamp, so it looks for a free spot
    // around the screen's middle.
    TryEquip({screen.x / 2, screen.y / 2, TAP_STAMP_Z}, nullptr);
  }
  Touchable::OnTouchEnd();
}

bool StickerButton::TryEquip(Vec3 screenPos, SharedTouch touch) {
  // The badge goes only when a stamp was really made.
  if (!Spawn(screenPos, std::move(touch))) return false;
  notification->TryRemoveNotification();
  return true;
}

bool StickerButton::Spawn(Vec3 screenPos, SharedTouch touch) {
  return static_cast<bool>(postcardController->CreateStamp(*data, screenPos, std::move(touch)));
}
