/*
 * Carries the cat into the toy, holds it there and brings it back to the floor. Two state machines
 * share the work: state tells which part of the stay it is, and jumpState steps through the jump
 * within Equipping and Removing. OnUpdate advances them once a frame. Both flights run through
 * AnimateTo, which starts at startPos, so startPos and jumpTime must be set before each one.
 * beginPos is the floor point chosen on the way in and used again on the way out.
 */
#include "game/catroom/CatRoomToy.h"

#include "engine/base/routines/Time.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/InputManager.h"
#include "game/core/util/MathHelper.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(CatRoomToy)

using enum AnimalState;

void CatRoomToy::Init(Ref<CatRoomAnimal> visitor, Asset<CatRoomSoundListData> sounds) {
  UnlockableItem::Init();
  state = ToyState::Empty;
  jumpState = AnimalJumpState::InAir;
  toyCooldownTimer = selfEquipColldownTime;
  reduzu = visitor;
  soundList = sounds;
}

Vec3 CatRoomToy::ToySnapPosition() const { return toySnapPosition->Position(); }

bool CatRoomToy::EquipToy(::Cat& newCat, bool /*selfEquipped*/) {
  if (state != ToyState::Empty || scaleInAnimInProgress) return false;
  if (CatRoomAnimalBase::IsAnyOf(newCat.State(), {Talking, InToy, Sleeping, MidAir, InBed})) return false;
  cat = newCat;
  cat->OnToyUse();
  BeginEquip();
  return true;
}

void CatRoomToy::BeginEquip() {
  const Vec3 at = cat->Object().Position();
  // The height is worked out from the clamped depth, so the return point lies on the floor: a cat
  // at depth 3 gets one at 1.5, and a cat at -6 one at -4. startPos keeps the true position, so
  // the flight begins where the cat is.
  const float z = Math::Clamp(at.z, BEGIN_DEPTH_MIN, BEGIN_DEPTH_MAX);
  beginPos = {at.x, RoomBase::GetYFromZ(z), z};
  startPos = at;
  jumpTime = 0;
  jumpState = AnimalJumpState::Start;
  state = ToyState::Equipping;
  if (hoverFeedback) {
    hoverFeedback->SetCanHover(false);
    if (hoverFeedbackController) hoverFeedbackController->StopActiveHover();
  }
  if (dropOtherDraggingAnimalsOnEquip) StartRoutine(DropDraggingAnimalsNextFrame());
  // Stays off through the whole stay; the Empty branch of OnUpdate switches it on again.
  if (equipCollider) equipCollider->SetEnabled(false);
}

Routine CatRoomToy::DropDraggingAnimalsNextFrame() {
  co_await NextFrame();
  InputManager::Instance().DropAllDraggingAnimals();
}

void CatRoomToy::OnUpdate() {
  CheckForTouchEnd();
  switch (state) {
    case ToyState::Empty:
      if (equipCollider && !equipCollider->IsEnabled()) {
        // The timer runs only while the trigger is off and the toy is empty. It is refilled here
        // for the next rest.
        if (toyCooldownTimer <= 0) {
          toyCooldownTimer = selfEquipColldownTime;
          equipCollider->SetEnabled(true);
        }
        toyCooldownTimer -= Time::Delta();
      }
      break;
    case ToyState::Equipping: Equiping(); break;
    case ToyState::Equipped: EquipedUpdate(); break;
    case ToyState::Removing: Removing(); break;
    case ToyState::Removed: break;
  }
}

// The cat crouched before it was handed over, so the flight starts on the next frame.
void CatRoomToy::Equiping() {
  switch (jumpState) {
    case AnimalJumpState::Start:
      squatTimer = 0;
      jumpState = AnimalJumpState::InAir;
      break;
    case AnimalJumpState::InAir: UpdateInAir(); break;
    case AnimalJumpState::End: EndEquip(); break;
    case AnimalJumpState::Neutral: break;
  }
}

void CatRoomToy::UpdateInAir() {
  // Read anew each frame, so the arc still ends on the snap point if the toy moves meanwhile.
  const Vec3 target = toySnapPosition->Position();
  if (AnimateTo(target, toySnapPosition->Angle())) {
    cat->Object().SetPosition(target);
    jumpState = AnimalJumpState::End;
  }
}

bool CatRoomToy::AnimateTo(Vec3 end, float rotation) {
  // jumpTime is a share of the flight, not seconds: with a multiplier of 1.5 a jump lasts 1 / 1.5,
  // about 0.67 seconds. The position uses the clamped value, so a long frame cannot overshoot,
  // while the angle eases at its own pace and may not be there yet on landing.
  jumpTime += Time::Delta() * jumpTimeMutiplier;
  GameObject& body = cat->Object();
  body.SetPosition(MathHelper::Parabola(startPos, end, jumpHeight, Math::Clamp01(jumpTime)));
  body.SetAngle(Math::SmoothDampAngle(body.Angle(), rotation, smoothAngleVelocity, smoothTime));
  return jumpTime >= 1;
}

void CatRoomToy::EndEquip() {
  if (shouldDisableCollideableWhileInUse) ToggleCollideable(false);
  equipedTimer = 0;
  state = ToyState::Equipped;
  cat->LandFromJump(toyType != CatRoomToys::CatPool);
  // Before the news, so that whoever hears it finds the cat in this toy.
  cat->SetActiveToy(this);
  OnToyEquipEnd.Raise(*this);
}

void CatRoomToy::EquipedUpdate() {
  equipedTimer += Time::Delta();
  // With removeAsSoonAsTimerEnds off, the timer runs on past timeInToy, and the cat leaves on the
  // first update after the flag is set.
  if (equipedTimer >= timeInToy && removeAsSoonAsTimerEnds) {
    BeginRemove();
    equipedTimer = 0;
  }
}

void CatRoomToy::BeginRemove() {
  if (!cat) return;
  startPos = cat->Object().Position();
  jumpTime = 0;
  jumpState = AnimalJumpState::Start;
  state = ToyState::Removing;
  cat->DoJump(true);
  cat->RemoveActiveToy();
  if (reduzu) reduzu->ClearDestinationReachedListeners();
  // Only x changes; height and depth stay as chosen on entry. A cat leaving from x = 3 lands at 4
  // if it faces right, at 2 if left.
  beginPos.x = startPos.x + (cat->CatDirection() == Direction::Right ? 1 : -1);
  toyCooldownTimer = selfEquipColldownTime;
}

void CatRoomToy::Removing() {
  switch (jumpState) {
    case AnimalJumpState::Start:
      // jumpTime stays 0 during the crouch, so the arc begins at its start.
      squatTimer += Time::Delta();
      if (squatTimer >= PRE_JUMP_DURATION) {
        squatTimer = 0;
        jumpState = AnimalJumpState::InAir;
      }
      break;
    case AnimalJumpState::InAir:
      if (AnimateTo(beginPos, 0)) jumpState = AnimalJumpState::End;
      break;
    case AnimalJumpState::End:
      squatTimer = 0;
      EndRemove();
      jumpState = AnimalJumpState::InAir;
      break;
    case AnimalJumpState::Neutral: break;
  }
}

void CatRoomToy::EndRemove() {
  if (shouldDisableCollideableWhileInUse) ToggleCollideable(true);
  state = ToyState::Empty;
  cat->Object().SetAngle(0);
  cat->OnLeaveToy();
  if (hoverFeedback) hoverFeedback->SetCanHover(true);
  // Dropped last, as the calls above still need the cat.
  cat = nullptr;
}

void CatRoomToy::OnTouch(const SharedTouch& touch) {
  UnlockableItem::OnTouch(touch);
  if (!cat && hoverFeedback) hoverFeedback->HoverWhileTouched(touch);
}

// A touch that ends anywhere is over for the toy: the cat room has no swipes to tell apart here.
void CatRoomToy::CheckForTouchEnd() {
  if (TouchConcluded() && collideable) OnTouchEnd();
}

void CatRoomToy::OnDisable() {
  UnlockableItem::OnDisable();
  // No update would carry the cat down from a disabled toy, so it is put on its floor point at
  // once.
  if (cat && cat->State() == InToy) cat->Object().SetPosition(beginPos);
}

void CatRoomToy::ToggleTouchCollider(bool on) { toyCollider->SetEnabled(on); }

void CatRoomToy::ToggleCollideable(bool on) {
  if (!collideable) return;
  if (const Ref<Collider2D> area = collideable->Object().GetComponent<Collider2D>()) area->SetEnabled(on);
}
