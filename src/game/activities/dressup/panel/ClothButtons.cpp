/*
 * Fills the cells of the clothes panel and answers their presses. The shared base ties the button
 * to OnPressed, which each kind of cell overrides to play a sound and raise its own event with
 * what SetData last gave it. Cells are filled again with other entries, so SetData has to set
 * whatever the last entry may have left different.
 */
#include "game/activities/dressup/panel/ClothButtons.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/SoundController.h"
#include "game/progression/badges/NotificationController.h"

REGISTER(ClothPanelButton)
REGISTER(ClothButton)
REGISTER(ClothSetButton)
REGISTER(ClothTypeButton)

namespace {

constexpr float MASK_PULSE_SCALE = 1.2f;
constexpr float MASK_PULSE_TIME = 0.8f;

// Keeps the proportions and makes the longer side equal to the square's: 200 by 100 in a square of
// 150 becomes 150 by 75. Smaller icons are enlarged, and the longer side must not be zero.
Vec2 FitIntoSquare(Vec2 size, float side) { return size * side / std::max(size.x, size.y); }

}  // namespace

bool ClothPanelButton::IsInteractable() const { return button->IsInteractable(); }

void ClothPanelButton::SetInteractable(bool value) {
  button->SetInteractable(value);
  for (const Ref<GameObject>& mark : chosenMarks) mark->SetActive(!value);
}

void ClothPanelButton::OnCreate() { button->onClick.Add(this, &ClothPanelButton::OnPressed); }

void ClothPanelButton::ShowIcon(const Asset<Sprite>& icon, Vec2 size) {
  // The cell may have been put away before it had bounced in.
  Tween::CancelAll(contentParentTransform);
  // A cancelled tween leaves the scale wherever it had got to, and Reload shrinks cells to
  // nothing, so a cell filled again needs its full size back.
  contentParentTransform->SetLocalScale(1);
  image->SetSprite(icon);
  image->Rectangle().SetSize(size);
}

void ClothPanelButton::BindBadge(std::string key) {
  notification->InitNotification(std::move(key), NotificationType::Clothes);
}

void ClothButton::SetLockButtonVisibility(bool visible) {
  // Hidden by transparency alone, so the objects stay active. The price keeps its own colour,
  // while the badges are tinted white.
  const float alpha = visible ? 1.f : 0.f;
  for (const OptionalRef<Image>& badge : {btnAd, btnBuy}) {
    if (badge) badge->SetColor(Color(1, 1, 1, alpha));
  }
  if (txtBuyPrice) txtBuyPrice->SetColor(txtBuyPrice->GetColor().WithAlpha(alpha));
}

void ClothButton::SetData(Asset<ClothData> cloth, int iconMaxSize) {
  data = std::move(cloth);
  ShowIcon(data->icon, FitIntoSquare(data->GetIconSize(), static_cast<float>(iconMaxSize)));
  image->Rectangle().SetAnchoredPosition({data->iconOffsetX, data->iconOffsetY});

  // Switched both ways, or a reused cell would keep the last item's shadow.
  shadow->Object().SetActive(data->useIconShadow);
  shadow->Rectangle().SetAnchoredPosition(data->shadowOffset);
  shadow->Object().SetLocalScale(Vec3(data->shadowScale, 1));
  shadow->Object().SetLocalAngle(data->shadowRotation);

  RectTransform::Of(notification->Object()).SetAnchoredPosition({data->notificationX, data->notificationY});
  BindBadge(NotificationKeys::ClothesItem(data->Name()));
}

void ClothButton::OnPressed() {
  notification->TryRemoveNotification();
  SoundController::Instance().PlayUISound(UISounds::Pop);
  OnClick.Raise(data);
}

void ClothSetButton::SetData(Asset<ClothSetData> set) {
  data = std::move(set);
  // A set without parts is shown as the entry that takes everything off: its icon keeps its pixel
  // size and has no border. A real set is scaled to a height of maxIconSize, so 300 by 600 with a
  // limit of 200 becomes 100 by 200.
  const bool isRealSet = !data->setParts.empty();
  const Vec2 size = data->icon->PixelSize();
  ShowIcon(data->icon, isRealSet ? size * data->maxIconSize / size.y : size);
  border->SetActive(isRealSet);
  RectTransform::Of(notification->Object()).SetAnchoredY(data->notificationY);
  BindBadge(NotificationKeys::ClothesSet(data->Name()));
}

void ClothSetButton::OnPressed() {
  notification->TryRemoveNotification();
  SoundController::Instance().PlayUISound(UISounds::Pop);
  OnClick.Raise(data);
}

std::string ClothTypeButton::BadgeKey(DressUpType wardrobe, int id) {
  // The wardrobe is part of the key, so equal ids in two wardrobes keep separate badges. Within
  // one wardrobe, equal ids would share a badge.
  return NotificationKeys::ClothesCategory(fmt::format("{}_{}", EnumName(wardrobe), id));
}

void ClothTypeButton::OnCreate() {
  ClothPanelButton::OnCreate();
  // Taken before any pulse can change the scale, as each pulse starts from it.
  originalMaskIconScale = maskRemoveIcon->LocalScale();
}

void ClothTypeButton::SetData(const ClothTypeButtonData& record, bool maskIconState, DressUpType wardrobe,
                              const Asset<Sprite>& icon) {
  group = record.name;
  types = record.types;
  ShowIcon(icon, FitIntoSquare(icon->PixelSize(), iconSize));
  ToggleMaskRemoveIcon(maskIconState);
  BindBadge(BadgeKey(wardrobe, record.id));
}

void ClothTypeButton::ToggleMaskRemoveIcon(bool isEnabled) {
  Tween::CancelAll(maskRemoveIcon);
  maskRemoveIcon->SetActive(isEnabled);
  if (!isEnabled) return;
  // A pulse stopped halfway leaves the icon at some size in between, and the next one would swing
  // from there.
  maskRemoveIcon->SetLocalScale(originalMaskIconScale);
  Tween::Scale(maskRemoveIcon, originalMaskIconScale * MASK_PULSE_SCALE, MASK_PULSE_TIME)
      .Ease(EaseType::easeInOutBack)
      .PingPong();
}

void ClothTypeButton::RefreshNotification() { notification->RefreshNotification(); }

void ClothTypeButton::OnPressed() {
  // Unlike the other cells, this one leaves its badge alone when pressed. The sets' button raises
  // an empty group.
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  OnButtonClick.Raise(types);
}
