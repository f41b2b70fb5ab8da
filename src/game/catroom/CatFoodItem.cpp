/*
 * Lets the child carry food from the panel to the cat. Each update of the drag looks for a cat
 * under the item, halts one that is able to eat, and on release either feeds it or only sends the
 * item back.
 */
#include "game/catroom/CatFoodItem.h"

#include "engine/base/routines/Time.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/input/Touchable.h"

REGISTER(CatFoodItem)

using enum AnimalState;

void CatFoodItem::Init() {
  ItemBehaviour::Init();
  mainCam = Camera::Main();
}

void CatFoodItem::UpdateCameraPosition() {
  const float x = activeTouch->screenPos.x;
  const float band = WidthOffset();
  const float rightBand = Screen::Size().x - band;
  if (x > rightBand) {
    // The speed grows evenly across the band. With a band of 100 on a screen 1000 wide, x = 950
    // gives 0.5 and so 8 units a second, and x = 25 gives 0.75 to the other side, or -12.
    OnItemMoveCamera.Raise((x - rightBand) / band * Time::Delta() * EDGE_PAN_SPEED);
  } else if (x < band) {
    OnItemMoveCamera.Raise((band - x) / band * Time::Delta() * -EDGE_PAN_SPEED);
  }
}

// The visitor under the food is passed over: only the cat is fed here.
Ref<::Cat> CatFoodItem::DetectCat() const {
  const Vec3 at = mainCam->ScreenToWorld(Vec2(Object().Position()));
  for (const Ref<Collider2D>& hit : Physics2D::OverlapCircleAll({at.x, at.y}, CAT_REACH)) {
    if (!hit->Object().HasTag(TagFilter())) continue;
    const Ref<Collideable> collideable = hit->GetComponentInParent<Collideable>();
    if (!collideable) continue;
    if (const Ref<::Cat> found = collideable->GetTouchable().As<::Cat>()) return found;
  }
  return nullptr;
}

void CatFoodItem::UpdateDraggingLogic() {
  cat = DetectCat();
  // The state is set once, not on each update while the food hovers.
  if (IsAnimalAbleToInteract() && cat->State() != StopForFood) cat->SetState(StopForFood);
  if (!TouchConcluded()) return;
  if (IsAnimalAbleToInteract()) OnDragOnAnimalComplete();
  // Eaten, it is back on its slot already.
  ReturnToSlot();
}

bool CatFoodItem::IsAnimalAbleToInteract() {
  // A null cat gives false, so callers may use the cat after a true.
  return cat &&
         CatRoomAnimalBase::IsAnyOf(cat->State(), {Walking, Running, Waiting, Talking, WaitingForFood, StopForFood});
}

void CatFoodItem::OnDragOnAnimalComplete() {
  ItemBehaviour::OnDragOnAnimalComplete();
  state = ItemState::None;
  cat->SetState(Eating);
  cat->OnEatFood(type);
}
