// A creature under a finger: picked up, carried, thrown, and dropped on things.
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/core/audio/SoundController.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/InputManager.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/adult/AnimalPod.h"
#include "game/creatures/adult/body/AnimalNeeds.h"
#include "game/creatures/adult/body/AnimalWalker.h"
#include "game/creatures/adult/meetings/AnimalMeetings.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/ToyBase.h"

using enum AnimalState;

namespace {

constexpr float PICK_UP_VOLUME = 2;
// Its speed is this many times its distance from the finger.
constexpr float FOLLOW_RATE = 20;
constexpr float FEET_BELOW_FINGER = 0.5f;

Ref<UnlockableItem> ItemOf(const GameObject& area) {
  const Ref<Collideable> marker = area.GetComponent<Collideable>();
  const Ref<UnlockableItem> named = marker ? marker->GetTouchable().As<UnlockableItem>() : nullptr;
  return named ? named : area.GetComponentInParent<UnlockableItem>();
}

// A thought floats before the toys but answers only taps: a creature let go over one falls through it, into the toy
// that the child aimed at behind it.
Ref<GameObject> DropArea(Vec3 finger) {
  for (const Ref<Collider2D>& hit : Physics2D::OverlapPointAll(finger)) {
    if (!hit->Object().GetComponentInParent<MindBubble>()) return &hit->Object();
  }
  return nullptr;
}

}  // namespace

void AnimalBehaviour::OnTouch(const SharedTouch& touch) {
  if (!IsEnabled() || (state == InPod && pod && pod->IsSealed())) return;
  if (mindBubble->IsShowing() && mindBubble->CanGrowUp()) {
    needs->StartGrowing();
    mindBubble->Hide();
  } else if (state == InToy) {
    Touchable::OnTouch(touch);
    if (toy && toy->CanTransferAnimalTouchToToy()) toy->OnTouch(touch);
  } else if (CanBePickedUp()) {
    mindBubble->Hide();
    coolDownTimer->Reset();
    Touchable::OnTouch(touch);
    interact_type = InteractionTypes::None;
    SetState(Dragging);
    InputManager::Instance().OnAnimalDragStart(*this);
    AnimalBalancer::Instance().UpdateAnimalUse(animalType);
  }
}

bool AnimalBehaviour::CanBePickedUp() const {
  return IsWalkingOrWaiting() || state == GetBackUp || state == Talking || state == InPod || state == MidAir ||
         state == WaitingForFood || state == Hungry;
}

void AnimalBehaviour::StartDragging() {
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalPickup, {.volume = PICK_UP_VOLUME});
  PlayAnimation(Anims().eyesClose, true);
  PlayAnimation(Anims().inTheAir, true);
  meetings->KeepQuiet(0);
  body->SetUseGravity(false);
  body->SetKinematic(false);
}

// Also when something else takes it out of the child's hand.
void AnimalBehaviour::StopDragging() {
  body->SetUseGravity(true);
  OnTouchEnd();
  if (const Ref<InputManager> input = InputManager::Current()) input->OnAnimalDragEnd(*this);
}

void AnimalBehaviour::UpdateDrag() {
  if (activeTouch && activeTouch->active) {
    RoomBase::Instance().CameraMovement().PanAtScreenEdge(activeTouch->screenPos.x);
  } else {
    OnDragEnd(true);
  }
}

void AnimalBehaviour::UpdatePosition() {
  if (!activeTouch) return;
  const Vec3 position = Object().Position();
  Vec3 target = RoomBase::Instance().GameCamera().ScreenToWorld(activeTouch->screenPos) - Math::UP * FEET_BELOW_FINGER;
  // It keeps its depth, unless the finger draws it down along the floor, which slopes towards the child. A bump that
  // pushed it beyond the floor's depths is undone, or it would hang there out of sight.
  target.y = std::max(target.y, RoomBase::GetYFromZ(AnimalWalker::NEAREST_Z));
  target.z = Math::Clamp(std::min(position.z, RoomBase::GetZFromY(target.y)), AnimalWalker::NEAREST_Z,
                         AnimalWalker::FURTHEST_Z);
  body->SetVelocity((target - position) * FOLLOW_RATE);
}

void AnimalBehaviour::CheckForSwipeOut() {
  if (!activeTouch || activeTouch->gesture != TouchGesture::Swipe || !toy) return;
  OnTouchEnd();
  toy->SwipeAnimalOut();
}

void AnimalBehaviour::OnDragEnd(bool checkIfShouldEquip) {
  if (state != Dragging) return;
  const SharedTouch touch = activeTouch;
  body->SetVelocity(Vec3(Vec2(body->Velocity()), 0));
  LetFall();
  SetState(GetBackUp);
  if (touch) OnAnimalRelease(touch->pos, checkIfShouldEquip);
}

void AnimalBehaviour::OnAnimalRelease(Vec3 finger, bool checkEquip) {
  RoomBase::Instance().HoverFeedbackController().StopActiveHover();
  if (!checkEquip || !CanInteract()) return;
  collideableCollider->SetEnabled(false);
  const Ref<GameObject> area = DropArea(finger);
  collideableCollider->SetEnabled(true);
  if (const Ref<UnlockableItem> item = area ? ItemOf(*area) : nullptr) item->OnAnimalDropped(*this, *area);
}
