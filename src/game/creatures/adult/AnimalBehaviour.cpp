/*
 * Runs a grown creature from frame to frame and hands it over between its own walking, toys, pods
 * and the pool. OnUpdate sees to the finger and to lost creatures first, then to the needs, the
 * walker and the state's clock, while OnFixedUpdate moves the body. Both do nothing while `state`
 * is None, so Init has to come first. Changes of state go through SetState, so that the old
 * state's end and the new one's start both run. UseToy and PutInsidePod set the body's physics
 * after SetState, because ending the old state may switch gravity on or make the body movable
 * again.
 */
#include "game/creatures/adult/AnimalBehaviour.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "game/core/motion/FollowObject.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/creatures/adult/AnimalPod.h"
#include "game/creatures/adult/ChasedBall.h"
#include "game/creatures/adult/body/AnimalNeeds.h"
#include "game/creatures/adult/body/AnimalSwimmer.h"
#include "game/creatures/adult/body/AnimalWalker.h"
#include "game/creatures/adult/meetings/AnimalMeetings.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/ProgressManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/ToyBase.h"

REGISTER(AnimalBehaviour)

namespace {

constexpr float LOST_BELOW_Y = -100;
constexpr float RESCUE_Z = 1;
constexpr float RESCUE_MARGIN = 2.5f;
// Far longer than any throw or drop takes to come down, or any fall to the rescue below.
constexpr float LONGEST_FALL = 5;

}  // namespace

// If the records do not know the kind, it returns before touching anything; a new creature then
// stays in None and its updates do nothing.
void AnimalBehaviour::Init(AnimalTypes kind, bool forceInit) {
  AnimalDataManager& records = AnimalDataManager::Instance();
  const AnimalData* found = records.GetAnimalData(kind);
  if (!found) return;
  // A copy, so that both tests of HasAdultAppeared below agree even though the calls between them
  // may change the records.
  const AnimalData record = *found;

  const Vec3 position = Object().Position();
  Object().SetPosition(RoomBase::FloorPoint(position.x, position.z));
  interact_type = InteractionTypes::None;
  // LetFall puts this mass back each time the creature is let go.
  defaultMass = body->Mass();
  if (forceInit) {
    SetBallReference(FindComponent<ChasedBall>());
    lifeType = record.LifeType;
    InitFigure(kind);
  }
  needs->Init(record.SpawnId);
  // The figure must have its animations by now, since the state's start plays them; without
  // forceInit they have to be there already. A first appearance goes from ShowAffection to Waiting
  // once affectionTime is over.
  SetState(record.HasAdultAppeared ? AnimalState::Waiting : AnimalState::ShowAffection);
  if (!record.HasAdultAppeared) {
    ProgressManager::Instance().OnGrownUp(*this);
    records.SetIfAdultHasAppeared(kind, true);
  }
  LoadMask();
}

void AnimalBehaviour::OnEnable() {
  AnimalFigure::OnEnable();
  // CanBeTeleported is false for a disabled component, so the marker is refreshed on enabling and
  // on disabling alike.
  RefreshTeleportMarker();
}

void AnimalBehaviour::OnDisable() { RefreshTeleportMarker(); }

void AnimalBehaviour::OnUpdate() {
  if (state == AnimalState::None) return;
  // UpdateDrag may let go and so change the state, which is why the lines below read `state`
  // afresh.
  if (state == AnimalState::Dragging) UpdateDrag();
  if (state == AnimalState::InToy) CheckForSwipeOut();
  ComeBackIfLost();
  if (swimmerBusy) swimmerBusy = swimmer->Update();
  needs->Update();
  walker->Update();
  UpdateState();
}

void AnimalBehaviour::ComeBackIfLost() {
  const Vec3 position = Object().Position();
  const RoomBase& room = RoomBase::Instance();
  if (position.y < LOST_BELOW_Y) {
    Object().SetPosition(RoomBase::FloorPoint(0, RESCUE_Z));
    // Without this it would arrive on the floor with all the speed of its long fall.
    body->SetVelocity(Vec3(0));
  } else if (IsFalling(state) && stateTimer > LONGEST_FALL) {
    // Whatever holds it up where the floor cannot catch it, the child would find it hanging there for good.
    Log::Warning("{} hung {} at [{:.2f}, {:.2f}, {:.2f}] for {:.0f} s, and is put down on the floor",
                 EnumName(animalType), EnumName(state), position.x, position.y, position.z, stateTimer);
    // With room edges at -10 and 10, a creature hanging at x 14 is put down at 7.5, and one at x 3
    // keeps its x.
    const float x = Math::Clamp(position.x, room.RoomEdgeLeft() + RESCUE_MARGIN, room.RoomEdgeRight() - RESCUE_MARGIN);
    const float z = Math::Clamp(position.z, AnimalWalker::NEAREST_Z, AnimalWalker::FURTHEST_Z);
    Object().SetPosition(RoomBase::FloorPoint(x, z));
    // MidAir switches gravity off, so the body is made to fall again before it lands.
    EnableRagdoll();
    body->SetVelocity(Vec3(0));
    // Leaves the falling state and thereby restarts stateTimer; otherwise this rescue would run
    // again in the next frame.
    Land();
  } else if (IsWalkingOrWaiting() && (position.x < room.RoomEdgeLeft() || position.x > room.RoomEdgeRight())) {
    // The room narrows when its outermost egg has grown up, and a wall would shut out whoever stood beyond.
    const float x = Math::Clamp(position.x, room.RoomEdgeLeft() + RESCUE_MARGIN, room.RoomEdgeRight() - RESCUE_MARGIN);
    // Height and depth stay as they are. The margin puts it well inside the edge, so the test does
    // not fire again at once.
    Object().SetPosition({x, position.y, position.z});
  }
}

void AnimalBehaviour::OnFixedUpdate() {
  if (state == AnimalState::None) return;
  walker->Step();
  // The room's gravity leans towards the child, and a bump can send it anywhere: in the air it stays above the floor.
  if (IsFalling(state)) KeepDepthWithin(AnimalWalker::NEAREST_Z, AnimalWalker::FURTHEST_Z);
  // The finger steers it by setting a velocity, which belongs to the physics step; whether the
  // finger is still there is checked in UpdateDrag.
  if (state == AnimalState::Dragging) UpdatePosition();
  swimmer->Step();
}

void AnimalBehaviour::SelectRandomState(const std::vector<AnimalState>& states) {
  const AnimalState picked = Random::Pick(states);
  // Walking goes through SetWalkstate, which gives the walker a new destination first; SetState
  // alone would not.
  picked == AnimalState::Walking ? SetWalkstate() : SetState(picked);
}

void AnimalBehaviour::SetWalkstate() { SetWalkstate(GetNewDestination()); }

void AnimalBehaviour::SetWalkstate(Vec2 destination) {
  // Must come before SetState, whose start of Walking already sets the walker going.
  walker->SetDestination(destination);
  SetState(AnimalState::Walking);
}

Vec2 AnimalBehaviour::GetNewDestination() const { return walker->GetNewDestination(); }

void AnimalBehaviour::SetHungryState() {
  // The bubble and the state get the same 8 s. Leaving Hungry sooner hides the bubble too.
  mindBubble->Show(MindBubbleState::Hungry, HUNGRY_STATE_DURATION);
  SetState(AnimalState::Hungry);
}

bool AnimalBehaviour::CanInteract() const {
  using enum AnimalState;
  return !mindBubble->IsShowing() && state != PhysicsTakeOver && state != MidAir && state != Talking;
}

bool AnimalBehaviour::CanInteractWithItem() const {
  return IsWalkingOrWaiting() || state == AnimalState::WaitingForFood || state == AnimalState::StopForFood;
}

bool AnimalBehaviour::CanUseObject(const GameObject& object) {
  mindBubble->Hide();
  return coolDownTimer->IsCoolDownCompleteForObject(object);
}

void AnimalBehaviour::UseToy(ToyBase& newToy) {
  toy = newToy;
  // CheckForSwipeOut ignores a creature without a touch, so the finger that brought it here cannot
  // swipe it straight out again.
  activeTouch = nullptr;
  SetState(AnimalState::InToy);
  Object().SetAngle(0);
  // Has to follow SetState: ending Dragging switches gravity on.
  body->SetUseGravity(false);
  body->SetVelocity(Vec3(0));
}

void AnimalBehaviour::PutInsidePod(Ref<AnimalPod> newPod) {
  pod = newPod;
  mindBubble->Hide();
  Object().SetPosition(pod->SnapPosition());
  Object().SetAngle(0);
  SetState(AnimalState::InPod);
  // Has to follow SetState as well, since the end of Talking, Eating, Hungry or WaitingForFood
  // makes the body movable.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  // Others pass through it while it is inside. OnStateEnd makes it solid again when InPod ends.
  sphereCollider->SetTrigger(true);
}

void AnimalBehaviour::RemovedFromPod() {
  if (pod) pod->Reopen();
  pod = nullptr;
  collideableCollider->SetEnabled(true);
  sphereCollider->SetEnabled(true);
  // A finger may have lifted it out, and keeps it then.
  if (state == AnimalState::Dragging) return;
  SetWalkstate();
  // Undoes the fixed, weightless body from PutInsidePod. A dragged creature has returned above,
  // because gravity would pull against the finger; StopDragging switches it on later.
  EnableRagdoll();
}

void AnimalBehaviour::InitBedSeatData(int seat, bool showTimer, bool enterOnCollision) {
  bedData = {.seat = seat, .showTimer = showTimer, .enterOnCollision = enterOnCollision};
}

bool AnimalBehaviour::CanBeTeleported() const {
  if (!IsEnabled() || state == AnimalState::Sleeping || state == AnimalState::InBed) return false;
  // A toy or pod that is not there has no objection; if both are set, both must agree.
  return (!toy || toy->AnimalCanBeTeleportedOut()) && (!pod || pod->AnimalCanBeTeleportedOut());
}

bool AnimalBehaviour::TryForceRemove() {
  if (!pod || !pod->AnimalCanBeTeleportedOut()) return false;
  pod->ForceAnimalOut();
  return true;
}

void AnimalBehaviour::RefreshTeleportMarker() const {
  // OnEnable and OnDisable call this as well, so there may be no room, or no kind yet. Either way
  // there is nothing to mark.
  if (const Ref<RoomBase> room = RoomBase::Current(); room && animalType != AnimalTypes::None) {
    room->UpdateTeleportStatus(animalType);
  }
}

Collider2D& AnimalBehaviour::TouchCollider() const { return *collideableCollider; }

FollowObject& AnimalBehaviour::FollowComponent() const { return *followComponent; }

void AnimalBehaviour::EnableRagdoll() {
  body->SetKinematic(false);
  body->SetDetectCollisions(true);
  body->SetUseGravity(true);
}

void AnimalBehaviour::EnableRotation() {
  body->FreezeRotation(Axes::XY);
  sphereCollider->SetMaterial(ragdollMaterial);
}

void AnimalBehaviour::DisableRotation() {
  // Despite its name this is not the reverse of EnableRagdoll: it freezes rotation about all axes
  // and leaves gravity and the kinematic setting alone.
  DisableRagdoll();
  sphereCollider->SetMaterial(normalMaterial);
}

// Acts on the body alone and does not enter the Sleeping state. EnableRagdoll makes the body
// movable again, but its rotation stays frozen.
void AnimalBehaviour::Sleep() {
  DisableRagdoll();
  body->SetKinematic(true);
}

void AnimalBehaviour::KeepDepthWithin(float nearestZ, float furthestZ) {
  const Vec3 position = Object().Position();
  const float z = Math::Clamp(position.z, nearestZ, furthestZ);
  // Within the bounds nothing moves, and the height is not looked at. With bounds 0 and 4, a z of
  // 5 becomes 4, and y is raised to the floor there if it was lower.
  if (z != position.z) Object().SetPosition({position.x, std::max(position.y, RoomBase::GetYFromZ(z)), z});
}

void AnimalBehaviour::AnimalCollision() {
  PlayRandomAnimation(animList->ActionOnCollisionEmotions());
  QueueAnimation(Anims().neutral, true);
}

void AnimalBehaviour::CommunicateEmoji(AnimalBehaviour& other) const {
  other.ResetTrack(AnimationTrack::Movement);
  // The other one does the talking here, for its own communicateTimer, so that must be set before
  // the call.
  other.mindBubble->ShowRandomEmoji(other.communicateTimer);
  other.PlayRandomAnimation(other.animList->ActionCommunicationEmotions(), false);
  other.QueueAnimation(Anims().neutral, true);
}

void AnimalBehaviour::SetBallReference(Ref<ChasedBall> ball) { walker->SetBall(ball); }

void AnimalBehaviour::OnBeachPoolEnter(bool isPositionClamped, float customPivotYPosition,
                                       std::function<void(Vec3)> onJumpAnimComplete) {
  swimmer->Enter(isPositionClamped, customPivotYPosition, std::move(onJumpAnimComplete));
  swimmerBusy = true;
  needs->ForgetHunger();
  meetings->KeepQuiet(AnimalMeetings::QUIET_IN_POOL);
  // A toy that holds the creature keeps its own say over the body.
  if (state != AnimalState::InToy) body->SetKinematic(false);
}

void AnimalBehaviour::OnBeachPoolExit() {
  // swimmerBusy is left as it is: OnUpdate goes on calling the swimmer until its Update returns
  // false, as the creature may still be wet.
  swimmer->Exit();
  meetings->KeepQuiet(AnimalMeetings::QUIET_AFTER_REST);
}

bool AnimalBehaviour::IsInBeachPool() const { return swimmer->HasEntered() || swimmer->IsWet(); }

void AnimalBehaviour::ClearSpineMaterialOverrides() { swimmer->ForgetMaterials(); }
