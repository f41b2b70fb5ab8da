/*
 * Lets one finger carry a food from its button to the creature. A drag puts a copy of the picture
 * under the parent canvas, hides the picture itself and registers this item with the kitchen;
 * IsHeld reads that back, so later drag events count only for the item and the finger that began.
 * The drag ends in Feed, which starts the eating and shrinks the copy into the mouth, or in
 * CancelDrag, which destroys the copy and brings the button back. SetItemData has to come before a
 * drag, as it supplies the canvas and the kitchen.
 */
#include "game/toys/kitchen/book/KitchenFoodItem.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/kitchen/ToyKitchen.h"

REGISTER(KitchenFoodItem)

namespace {

constexpr float APPEAR_TIME = 0.5f;
constexpr float PRESSED_SCALE = 1.25f;
constexpr float PRESS_TIME = 0.15f;
constexpr float UNPRESS_TIME = 0.1f;
constexpr float EYE_BLEND = 0.22f;
constexpr float EYE_RETURN_TIME = 0.5f;
constexpr float DROP_RADIUS = 0.1f;
constexpr float SWALLOW_TIME = 0.5f;

}  // namespace

void KitchenFoodItem::SetItemData(const KitchenFoodTypeData& data, GameObject& canvas, ToyKitchen& toy) {
  foodData = data;
  parentCanvas = canvas;
  toyKitchen = toy;
  item->SetSprite(data.picture);
  SetTakesTouches(true);
  ShowButton();
}

void KitchenFoodItem::SetTakesTouches(bool value) const { item->SetRaycastTarget(value); }

void KitchenFoodItem::ShowButton() {
  Tween::CancelAll(item);
  item->Object().SetActive(true);
  item->Object().SetLocalScale(0);
  Tween::Scale(item, 1, APPEAR_TIME).Ease(EaseType::easeOutElastic);
}

bool KitchenFoodItem::IsHeld() const { return toyKitchen && toyKitchen->ActiveDraggableItem() == this; }
bool KitchenFoodItem::IsWished() const { return toyKitchen && toyKitchen->IsWishedFor(foodData); }

void KitchenFoodItem::OnPointerDown(const PointerEvent& /*finger*/) {
  Tween::CancelAll(this);
  Tween::Scale(this, PRESSED_SCALE, PRESS_TIME).Ease(EaseType::easeOutCirc);
  // Waits for the swelling to finish, so the two tweens don't pull at the scale together; the
  // whole press takes 0.25 seconds.
  Tween::Scale(this, 1, UNPRESS_TIME).Delay(PRESS_TIME).Ease(EaseType::easeOutSine);
}

void KitchenFoodItem::OnBeginDrag(const PointerEvent& finger) {
  // One food at a time for the whole kitchen: a second finger on another button gets nothing until
  // the active item is cleared.
  if (itemClone || !toyKitchen->IsEquipped() || toyKitchen->ActiveDraggableItem()) return;
  fingerId = finger.fingerId;
  toyKitchen->SetActiveDraggableItem(this);
  toyKitchen->Animal()->ActivateEyeFollower(EYE_BLEND);
  toyKitchen->OnFoodPickUp();

  const auto copy = Instantiate<Image>(item->Object(), {.parent = parentCanvas});
  copy->SetRaycastTarget(false);
  copy->Object().SetLocalScale(PRESSED_SCALE);
  itemClone = copy->Rectangle();
  // Keeps the picture from jumping to the fingertip. With the picture at (300, 200) and the press
  // at (310, 190) the offset is (-10, 10), so a finger at (500, 400) puts the copy at (490, 410).
  dragOffset = item->Rectangle().ScreenPosition() - finger.pressPosition;
  item->Object().SetActive(false);
}

void KitchenFoodItem::OnDrag(const PointerEvent& finger) {
  if (!IsHeld() || finger.fingerId != fingerId) return;
  itemClone->MoveToScreenPoint(finger.position + dragOffset);
  toyKitchen->Animal()->MoveEyeFollower(CloneInWorld());
}

void KitchenFoodItem::OnEndDrag(const PointerEvent& finger) {
  if (!IsHeld() || finger.fingerId != fingerId) return;
  // A touch that was canceled never feeds, even if the copy is over the creature at that moment.
  !finger.canceled&& IsOverAnimal() ? Feed() : CancelDrag();
}

void KitchenFoodItem::OnDisable() { CancelDrag(); }

Vec3 KitchenFoodItem::CloneInWorld() const {
  return RoomBase::Instance().GameCamera().ScreenToPlane(itemClone->ScreenPosition(), 0);
}

bool KitchenFoodItem::IsOverAnimal() const {
  return std::ranges::any_of(Physics2D::OverlapCircleAll(CloneInWorld(), DROP_RADIUS),
                             [this](const auto& hit) { return hit == &toyKitchen->Animal()->TouchCollider(); });
}

void KitchenFoodItem::LetGo() {
  // From here on IsHeld() is false, so callers must test it before they let go.
  toyKitchen->SetActiveDraggableItem(nullptr);
  toyKitchen->StopWaitingAnims();
  if (const Ref<AnimalBehaviour> eater = toyKitchen->Animal()) {
    eater->ResetEyeFollower(toyKitchen->EatTarget().Position(), EYE_RETURN_TIME);
  }
}

void KitchenFoodItem::SetLockButtonVisibility(bool visible) const {
  const float alpha = visible ? 1.f : 0.f;
  for (const OptionalRef<Image>& badge : {coinLock, adLock}) {
    if (badge) badge->SetColor(Color(1, 1, 1, alpha));
  }
  if (price) price->SetColor(price->GetColor().WithAlpha(alpha));
}

void KitchenFoodItem::CancelDrag() {
  if (!IsHeld()) return;
  LetGo();
  if (toyKitchen->Animal()) toyKitchen->ResetToWaiting();
  if (itemClone) itemClone->Object().Destroy();
  ShowButton();
}

void KitchenFoodItem::Feed() {
  LetGo();
  toyKitchen->EatSequence(foodData);
  // Emptying itemClone hands the copy over to its tweens and its delayed destruction, and lets
  // OnBeginDrag accept a new drag while the old bite is still on its way.
  GameObject& bite = std::exchange(itemClone, nullptr)->Object();
  const Vec2 mouth = RoomBase::Instance().GameCamera().WorldToScreen(toyKitchen->EatTarget().Position());
  Tween::Move(bite, Vec3(mouth, 0), SWALLOW_TIME).Ease(EaseType::easeOutQuart);
  Tween::Scale(bite, 0, SWALLOW_TIME);
  bite.DestroyAfter(SWALLOW_TIME);
  if (reusable) ShowButton();
  OnFoodUsed.Raise();
}
