/*
 * Carries an item with the finger, looks for a creature under it and brings it back to its slot.
 * OnTouch enters the Dragging state; OnUpdate then follows the finger, pans the room and runs
 * UpdateDraggingLogic each frame. When the finger lifts, that ends in OnDragOnAnimalComplete or in
 * ReturnToSlot, and both pass through EndDrag, which undoes what the drag changed. Subclasses
 * replace single steps of this path.
 */
#include "game/rooms/hud/panel/ItemBehaviour.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/SoundController.h"
#include "game/core/feedback/UIAnimatedButton.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ItemBehaviour)

namespace {

constexpr float EDGE_BAND = 0.02f;  // Of the screen's width.
constexpr Vec2 REACH{1, 1};
constexpr float GLIDE_TIME = 1;
constexpr float PLATE_TIME = 0.25f;
constexpr float EFFECT_DISTANCE = 5;  // From the camera.

constexpr float POP_IN_DELAY = 0.15f;
constexpr float POP_IN_SCALE = 1.45f;
constexpr float POP_IN_GROW_TIME = 0.25f;
constexpr float POP_IN_SETTLE_TIME = 0.4f;
constexpr float POP_IN_VOLUME = 0.45f;

}  // namespace

void ItemBehaviour::Init() { MoveToSlot(); }

void ItemBehaviour::SetSlot(Ref<RectTransform> value) {
  slot = value;
  // During a drag this lasts until the next OnUpdate, which puts the item back under the finger.
  MoveToSlot();
}

void ItemBehaviour::MoveToSlot() { Object().SetPosition(slot->Object().Position()); }

void ItemBehaviour::Show() {
  // Active before the event, because the panel deals slots only to items that are visible when it
  // hears of the change. Hide likewise turns the item off first, which frees its slot for others.
  ToggleGameObject(true);
  OnItemVisibilityChange.Raise(false);
}

void ItemBehaviour::Hide() {
  ToggleGameObject(false);
  OnItemVisibilityChange.Raise(true);
}

// One that vanished from under the finger would leave the eggs untouchable.
void ItemBehaviour::ToggleGameObject(bool isEnabled) {
  if (!isEnabled && state == ItemState::Dragging) CancelInteraction();
  Object().SetActive(isEnabled);
}

void ItemBehaviour::CancelInteraction() {
  buttonScaler->OnRelease();
  ReturnToSlot();
}

void ItemBehaviour::OnTouch(const SharedTouch& touch) {
  Touchable::OnTouch(touch);
  state = ItemState::Dragging;
  // Keeps the grabbed point under the finger. An item at x 300 that is touched at 320 gets an
  // offset of -20, so a finger at 500 puts it at 480.
  touchOffset = Object().Position() - touch->screenPos;
  ShowPlate(false);
  SoundController::Instance().PlayUISound(UISounds::Pop);
}

void ItemBehaviour::OnUpdate() {
  if (state == ItemState::Returning) {
    Glide();
  } else if (state == ItemState::Dragging) {
    Object().SetPosition(activeTouch->screenPos + touchOffset);
    UpdateCameraPosition();
    UpdateDraggingLogic();
  }
}

void ItemBehaviour::Glide() {
  timer += Time::Delta();
  // Starts from the current position, not from where the glide began, so the shares add up and
  // most of the way is covered early. With the timer at 0.1 and then 0.2, 90% and then 72% of the
  // distance is left.
  Object().SetPosition(Math::Lerp(Object().Position(), slot->Object().Position(), timer / GLIDE_TIME));
  if (timer >= GLIDE_TIME) state = ItemState::None;
}

// On a screen 1000 pixels wide the band is 20 pixels.
float ItemBehaviour::WidthOffset() { return Screen::Size().x * EDGE_BAND; }

// A scene that is no room pans its own way, if at all.
void ItemBehaviour::UpdateCameraPosition() {
  if (const Ref<RoomBase> room = RoomBase::Current()) {
    room->CameraMovement().PanAtScreenEdge(activeTouch->screenPos.x, WidthOffset());
  }
}

void ItemBehaviour::UpdateDraggingLogic() {
  animal = DetectAnimal();
  // Only a walking creature is made to wait, so one that is busy with something else is not
  // interrupted.
  if (animal && animal->CanInteractWithItem() && animal->State() == AnimalState::Walking) {
    animal->SetState(AnimalState::StopForFood);
  }
  if (!TouchConcluded()) return;
  if (IsAnimalAbleToInteract()) {
    OnDragOnAnimalComplete();
  } else {
    ReturnToSlot();
  }
}

Vec3 ItemBehaviour::WorldPoint() const { return Camera::Main()->ScreenToWorld(Vec2(Object().Position())); }

Physics2D::Hits ItemBehaviour::CollidersUnderItem() const { return Physics2D::OverlapBoxAll(WorldPoint(), REACH); }

Ref<AnimalBehaviour> ItemBehaviour::DetectAnimal() const {
  for (const Ref<Collider2D>& collider : CollidersUnderItem()) {
    // The first collider with the tag decides, even if no AnimalBehaviour is found above it.
    if (collider->Object().HasTag(TagFilter())) return collider->GetComponentInParent<AnimalBehaviour>();
  }
  return nullptr;
}

bool ItemBehaviour::IsAnimalAbleToInteract() {
  return animal && animal->CanInteractWithItem() && !animal->IsInBeachPool();
}

void ItemBehaviour::OnDragOnAnimalComplete() {
  // Jumps back without a glide. The state is still Dragging after this method, and EndDrag has let
  // go of the touch that OnUpdate reads in that state, which is why an override has to change it.
  MoveToSlot();
  EndDrag();
}

void ItemBehaviour::ReturnToSlot() {
  // CancelInteraction also comes here without a drag; an item at rest then glides from its slot to
  // the same slot.
  timer = 0;
  state = ItemState::Returning;
  EndDrag();
}

void ItemBehaviour::EndDrag() {
  OnTouchEnd();
  ShowPlate(true);
  // Done at the end of any drag, so a subclass that turns the colliders off in OnTouch need not
  // turn them on again.
  SetBabyCollidersActive(true);
}

void ItemBehaviour::SetBabyCollidersActive(bool active) {
  if (const Ref<RoomBase> room = RoomBase::Current()) room->AnimalsManager().SetBabyCollidersActive(active);
}

void ItemBehaviour::ShowPlate(bool isShown) {
  if (!plate) return;
  // A quick grab and release would otherwise leave two tweens pulling the plate's scale in
  // opposite directions.
  Tween::CancelAll(plate);
  Tween::Scale(plate, isShown ? 1.f : 0.f, PLATE_TIME).Ease(isShown ? EaseType::easeOutBack : EaseType::easeOutQuad);
}

void ItemBehaviour::PlayPopInAnimation() {
  Tween::CancelAll(this);
  buttonScaler->ToggleAnimation(false);
  Object().SetLocalScale(0);
  // The whole takes 0.8 seconds: 0.15 of delay, 0.25 to grow to 1.45 and 0.4 to settle at 1.
  Tween::Scale(this, POP_IN_SCALE, POP_IN_GROW_TIME)
      .Delay(POP_IN_DELAY)
      .Ease(EaseType::easeOutBack)
      .OnStart(this, &ItemBehaviour::PlayAttentionEffect)
      .OnComplete(this, [this] {
        Tween::Scale(this, 1, POP_IN_SETTLE_TIME)
            .Ease(EaseType::easeOutBack)
            .OnComplete(this, &ItemBehaviour::EndPopInAnimation);
      });
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen,
                                                   {.volume = POP_IN_VOLUME, .ignoreSceneTransitionMuting = true});
}

void ItemBehaviour::EndPopInAnimation() {
  // A pick-up may come in the middle of the pop-in, so whichever tween is running is cancelled and
  // the final scale is set outright.
  Tween::CancelAll(this);
  Object().SetLocalScale(1);
  buttonScaler->ToggleAnimation(true);
}

// The stars are the room's.
void ItemBehaviour::PlayAttentionEffect() {
  const Ref<RoomBase> room = RoomBase::Current();
  // The pop-in calls this after its delay, when the item may have been hidden again.
  if (!IsVisible() || !room) return;
  Instantiate(room->StarEffect(),
              {.parent = &room->GameCamera().Object(), .position = WorldPoint() + Math::FORWARD * EFFECT_DISTANCE});
}
