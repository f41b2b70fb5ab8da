/*
 * Takes one creature through a visit: a jump in, a timed stay, a jump out and its release.
 * UpdateToy runs the step of the current state each frame. Within a jump, jumpState goes from
 * Start through InAir to End, and the frame that finds End calls EndEquip or EndRemove.
 * AnimateFromTo serves both jumps, so startPos and jumpTime have to be set afresh before each. An
 * empty toy pauses its update hook, and SetState and OnTouch wake it.
 */
#include "game/toys/framework/ToyBase.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/base/routines/Time.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/InputManager.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ToyBase)

namespace {

constexpr float JUMPS_PER_SECOND = 1.5f;
constexpr float JUMP_ANIMATION_SPEED = 2;
constexpr float JUMP_VOLUME = 2;
// How far into a jump the landing's squat begins.
constexpr float LANDING_SQUAT_TIME = 0.85f;
// The depths that a creature jumps back to.
constexpr float NEAREST_LANDING_Z = -4;
constexpr float FURTHEST_LANDING_Z = 1.5f;
// Keeps a landing on this side of the room's walls.
constexpr float LANDING_EDGE_MARGIN = 2.25f;
constexpr Vec3 INTERACT_FX_OFFSET{0, 0.6f, 0};
// A rider laughs when touched, though not over its own laugh when the child taps on and on.
constexpr float LAUGH_GAP = 0.8f;
constexpr float LAUGH_VOLUME = 0.6f;
// An empty toy answers a touch with a soft pluck as it swells.
constexpr float PLUCK_VOLUME = 0.5f;

// Asked only when a creature runs into the toy. One that is dropped goes straight to EquipToy,
// which is why being dragged can rule it out here.
bool MayWanderIn(const AnimalBehaviour& animal) {
  using enum AnimalState;
  const AnimalState state = animal.State();
  const bool isBusy = state == Talking || state == InToy || state == InPod || state == ShowAffection ||
                      state == InBed || state == WaitingForFood || state == Dragging;
  return !isBusy && animal.interact_type != InteractionTypes::StrongSwipe;
}

}  // namespace

void ToyBase::Init() {
  UnlockableItem::Init();
  SetState(ToyState::Empty);
  jumpState = AnimalJumpState::InAir;
}

void ToyBase::OnUpdate() {
  UpdateToy();
  // Once paused, nothing here runs, so a creature still on record or a touch still to be watched
  // keeps the frames coming: Vacate and CheckForTouchEnd depend on them.
  if (state == ToyState::Empty && !isOccupied && !WatchesTouch()) PauseHook(FrameHook::Update);
}

void ToyBase::SetState(ToyState value) {
  state = value;
  ResumeHook(FrameHook::Update);
}

void ToyBase::UpdateToy() {
  CheckForTouchEnd();
  // The creature can vanish in the middle of its visit. This comes before the switch because the
  // steps there use `animal` without a test.
  if (isOccupied && !animal) Vacate();
  switch (state) {
    case ToyState::Empty: break;
    case ToyState::Equipping: return Equiping();
    case ToyState::Equipped: return EquipedUpdate();
    case ToyState::Removing: return Removing();
    case ToyState::Removed: return RemovedUpdate();
  }
}

void ToyBase::OnDisable() {
  // A disabled toy cannot play the jump out, so the rider is put straight where that jump would
  // have ended.
  if (animal && animal->State() == AnimalState::InToy) animal->Object().SetPosition(beginPos);
}

void ToyBase::OnTouch(const SharedTouch& touch) {
  UnlockableItem::OnTouch(touch);
  ResumeHook(FrameHook::Update);
  if (animal) {
    inactivityTimer = 0;
    CheerRider();
    return;
  }
  if (hoverFeedback) hoverFeedback->HoverWhileTouched(touch);
  PlayEmptyTouchSound();
}

void ToyBase::PlayEmptyTouchSound() { PlaySoundAt(*this, InteractionSounds::PickAnObject, {.volume = PLUCK_VOLUME}); }

void ToyBase::CheerRider() {
  // Needs a rider, which the callers check. A toy without this effect gives no laugh either.
  if (!toyInteractFXPrefab) return;
  Instantiate(toyInteractFXPrefab, {.position = animal->Object().Position() + INTERACT_FX_OFFSET});
  // laughedAt begins at minus infinity, so the first touch is never too early.
  if (Time::Now() - laughedAt < LAUGH_GAP) return;
  laughedAt = Time::Now();
  PlaySoundAt(*animal, AnimalSounds::AnimalLaugh, {.volume = LAUGH_VOLUME});
}

void ToyBase::OnTriggerEnter(Collider& other) {
  const Ref<AnimalBehaviour> visitor = other.GetComponent<AnimalBehaviour>();
  if (!visitor || state != ToyState::Empty || !MayWanderIn(*visitor)) return;
  if (!visitor->coolDownTimer->IsCoolDownCompleteForObject(Object())) return;
  // A creature that is just getting back up goes in without a squat.
  jump = visitor->State() != AnimalState::GetBackUp;
  EquipToy(*visitor, true);
}

void ToyBase::OnAnimalDropped(AnimalBehaviour& dropped, GameObject& /*area*/) { EquipToy(dropped, false); }

bool ToyBase::EquipToy(AnimalBehaviour& candidate, bool /*selfEquipped*/) {
  if (state != ToyState::Empty || scaleInAnimInProgress) return false;
  if (!candidate.CanInteract() || !candidate.CanUseObject(Object())) return false;
  // From here on the creature is taken. The refusals all come earlier, so a creature that is
  // turned away leaves the toy as it was.
  animal = candidate;
  // Read before UseToy, which may change the creature's state.
  equipType = candidate.State() == AnimalState::GetBackUp ? EquipType::Force : EquipType::Auto;
  if (equipType == EquipType::Force) jump = false;
  candidate.UseToy(*this);
  BeginEquip(candidate);
  return true;
}

void ToyBase::BeginEquip(AnimalBehaviour& obj) {
  animal = obj;
  isOccupied = true;
  obj.toy = this;
  obj.Object().SetAngle(0);
  obj.Sleep();

  startPos = obj.Object().Position();
  // It will come back to its own x, but at a depth within the limits: from a z of 3 it returns to
  // 1.5.
  SetLandingPoint(startPos.x, Math::Clamp(startPos.z, NEAREST_LANDING_Z, FURTHEST_LANDING_Z));
  jumpTime = 0;
  squatTimer = 0;
  jumpState = AnimalJumpState::Start;
  obj.animList->TrackMovement()->setTimeScale(JUMP_ANIMATION_SPEED);
  isSquatting = false;
  if (jump) Squat();
  SetState(ToyState::Equipping);

  if (hoverFeedback) {
    hoverFeedback->SetCanHover(false);
    HoverFeedbackController::Instance().StopActiveHover();
  }
  if (dropOtherDraggingAnimalsOnEquip) StartRoutine(DropAnyDraggingAnimals());
}

void ToyBase::Equiping() {
  if (jumpState == AnimalJumpState::Start) {
    UpdateSquat();
  } else if (jumpState == AnimalJumpState::InAir) {
    UpdateInAir();
  } else if (jumpState == AnimalJumpState::End) {
    EndSquat();
    EndEquip();
  }
}

void ToyBase::UpdateInAir() {
  if (playEquipLand) SquatNearLanding();
  // The snap point is read again each frame, so the jump still ends on it if the toy moves
  // meanwhile.
  if (!AnimateFromTo(SnapPoint().Position(), SnapPoint().Angle())) return;
  jumpState = AnimalJumpState::End;
  JumpEnded();
}

void ToyBase::EndEquip() {
  animal->PlayRandomAnimation(animal->animList->ActionClickEmotions(), false);
  animal->QueueAnimation(Anims().neutral, true);
  animal->PlayAnimation(Anims().idle, true);
  SettleIn();
}

void ToyBase::SettleIn() {
  if (shouldDisableCollideableWhileInUse) SetTouchAreaEnabled(false);
  SetState(ToyState::Equipped);
  // OnTriggerEnter asks this timer, so the creature does not wander straight back in after its
  // stay.
  animal->coolDownTimer->StartTimer(Object());
  if (shouldHideHatWhileInUse) TryHideHat();
  equipedTimer = 0;
  inactivityTimer = 0;
}

void ToyBase::EquipedUpdate() {
  inactivityTimer += Time::Delta();
  equipedTimer += Time::Delta();
  if (equipedTimer < timeInToy) return;
  BeginRemove();
  // An override of BeginRemove may refuse, as ToyFloat's does off the water. The rider then stays
  // for another full timeInToy before the next try.
  equipedTimer = 0;
}

void ToyBase::SwipeAnimalOut() {
  const bool isInside = state == ToyState::Equipping || state == ToyState::Equipped;
  if (!isInside || !AnimalCanBeRemovedManually()) return;
  jump = false;
  BeginRemove();
}

void ToyBase::BeginRemove() {
  animal->ResetTracks();
  StartJumpOut();
}

void ToyBase::StartJumpOut() {
  // Has to come before startPos is read, since lowering the pivot moves the creature's position.
  LowerAnimalPivot();
  Squat();
  // Wherever it is now: a swipe can catch it halfway through its jump in.
  startPos = animal->Object().Position();
  jumpTime = 0;
  // Without `jump` it is off on the next frame. It keeps the squat begun above, and isSquatting
  // stays set, so SquatNearLanding does not begin another.
  jumpState = jump ? AnimalJumpState::Start : AnimalJumpState::InAir;
  SetState(ToyState::Removing);
}

void ToyBase::Removing() {
  if (jumpState == AnimalJumpState::Start) {
    UpdateSquat();
  } else if (jumpState == AnimalJumpState::InAir) {
    SquatNearLanding();
    if (AnimateFromTo(beginPos, 0)) jumpState = AnimalJumpState::End;
  } else if (jumpState == AnimalJumpState::End) {
    // Reached a frame after the landing, which cuts the landing's squat short and clears it for
    // the next visitor.
    EndSquat();
    EndRemove();
    jumpState = AnimalJumpState::InAir;
  }
}

void ToyBase::EndRemove() {
  if (const Ref<AnimalBehaviour> rider = ReleaseAnimal()) rider->SetWalkstate();
}

void ToyBase::TryHideHat() {
  if (animal) animal->HideClothType(ClothType::Hat, true);
}

void ToyBase::TryShowHiddenHat() {
  if (animal) animal->ShowHiddenClothType(ClothType::Hat, true);
}

void ToyBase::BeginToyAnimation() { throw std::logic_error("this toy does not implement BeginToyAnimation"); }

void ToyBase::StopToyAnimation() { throw std::logic_error("this toy does not implement StopToyAnimation"); }

bool ToyBase::AnimateFromTo(Vec3 endPos, float rotation) {
  if (jumpTime <= 0) PlaySoundAt(*this, AnimalSounds::AnimalJump, {.volume = JUMP_VOLUME});
  // A whole jump takes about 0.67 seconds, whatever the distance; a frame of 0.02 seconds adds
  // 0.03.
  jumpTime += Time::Delta() * JUMPS_PER_SECOND;
  const bool hasArrived = jumpTime >= 1;

  GameObject& body = animal->Object();
  // jumpTime can step past 1, so the last frame takes endPos itself and not a point further along
  // the curve.
  body.SetPosition(hasArrived ? endPos : MathHelper::Parabola(startPos, endPos, jumpHeight, jumpTime));
  body.SetAngle(Math::SmoothDampAngle(body.Angle(), freezeRotation ? 0 : rotation, smoothAngleVelocity, smoothTime));
  if (hasArrived) PlaySoundAt(*this, AnimalSounds::AnimalDrop);
  return hasArrived;
}

void ToyBase::SetLandingPoint(float x, float z) {
  const RoomBase& room = RoomBase::Instance();
  // With room edges at -10 and 10, an x of 9 becomes 7.75.
  x = Math::Clamp(x, room.RoomEdgeLeft() + LANDING_EDGE_MARGIN, room.RoomEdgeRight() - LANDING_EDGE_MARGIN);
  beginPos = RoomBase::FloorPoint(x, z);
}

void ToyBase::Squat() {
  animal->PlayAnimation(Anims().squat);
  isSquatting = true;
}

void ToyBase::EndSquat() {
  isSquatting = false;
  squatTimer = 0;
}

void ToyBase::UpdateSquat() {
  // If no squat was begun, as when `jump` is false on the way in, the creature is in the air from
  // the first frame.
  if (isSquatting && squatTimer < AnimalBehaviour::SQUAT_DURATION) {
    squatTimer += Time::Delta();
    return;
  }
  EndSquat();
  animal->PlayAnimation(Anims().inTheAir, true);
  jumpState = AnimalJumpState::InAir;
}

void ToyBase::SquatNearLanding() {
  // With 0.85 of the jump done, a tenth of a second is left. The flag keeps the squat from
  // starting over each frame.
  if (!isSquatting && jumpTime >= LANDING_SQUAT_TIME) Squat();
}

Routine ToyBase::DropAnyDraggingAnimals() {
  // Lets the boarding that started this finish first, as it may itself come from a drop.
  co_await NextFrame();
  InputManager::Instance().DropAllDraggingAnimals();
}
