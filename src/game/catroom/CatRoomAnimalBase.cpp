/*
 * Runs a creature of the cat's room as a state machine on a physics body. SetState calls
 * OnStateEnd, stores the state and calls OnStateStart, which prepares body and timers; subclasses
 * extend these hooks. OnUpdate then watches arrivals, timers and the finger, while OnFixedUpdate
 * pushes the body to its destination or pulls it after the finger. A released creature goes
 * through GetBackUp until it meets the floor and walks again. Destinations are flat points whose y
 * is the depth, the z of the world.
 */
#include "game/catroom/CatRoomAnimalBase.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/building/Template.h"
#include "game/core/input/InputManager.h"
#include "game/creatures/MindBubble.h"
#include "game/rooms/core/RoomBase.h"

using enum AnimalState;

namespace {

// A walk has arrived this close to its destination, or once it stands still for longer than a moment.
constexpr float ARRIVAL_DISTANCE = 0.3f;
// A walk starts from rest, so the speed test waits this long; without it a walk could count as
// finished before it got moving.
constexpr float STANDSTILL_TIME = 0.5f;
constexpr float STANDSTILL_SPEED = 0.01f;
constexpr float FALLEN_BELOW = -100;
// Speed per unit of distance to the finger: a gap of 0.5 gives 10 units a second, so the creature
// slows down as it catches up.
constexpr float FOLLOW_RATE = 20;
constexpr float FEET_BELOW_FINGER = 0.5f;
// Together with FURTHEST_DEPTH this limits the z of a walking creature; a fixed step that finds it
// outside puts it back.
constexpr float NEAREST_DEPTH = -5;
constexpr float FURTHEST_DEPTH = 3;
// The camera follows a creature carried into these bands at the screen's sides, up to this many units a second.
constexpr float PAN_BAND = 128;
constexpr float PAN_SPEED = 16;
constexpr float GROUND_PROBE_DROP = 0.02f;

}  // namespace

float CatRoomAnimalBase::X() const { return Object().Position().x; }
float CatRoomAnimalBase::Depth() const { return Object().Position().z; }

// The order matters: the animations must exist before SetState runs the hooks that play them, and
// the creature is put on the floor before its first wait.
void CatRoomAnimalBase::Init(Vec2 bounds, Ref<Camera> camera) {
  walkBounds = bounds;
  gameCamera = camera;
  animalTransform = &Object();
  SetDataAndInitAnimations();
  PutOnFloor();
  SetState(Waiting);
}

void CatRoomAnimalBase::PutOnFloor() {
  const Vec3 position = Object().Position();
  Object().SetPosition(RoomBase::FloorPoint(position.x, position.z));
  // The body is moved along with the object, so that physics doesn't go on from the old place.
  if (rb) rb->SetPosition(Object().Position());
}

void CatRoomAnimalBase::SetKinematic(bool kinematic) {
  if (rb) rb->SetKinematic(kinematic);
}

void CatRoomAnimalBase::SetGravity(bool on) {
  if (rb) rb->SetUseGravity(on);
}

// Setting the current state again is no shortcut: it ends and starts anew, which is how
// SetWalkstate gives a walking creature a fresh start with another destination.
void CatRoomAnimalBase::SetState(AnimalState newState) {
  const AnimalState oldState = state;
  OnStateEnd(oldState);
  state = newState;
  OnStateStart(newState, oldState);
}

// The destination has to be set before SetState, because the start of Walking measures the
// distance to it. GetNewDestination is asked even when both coordinates are given; KEEP leaves its
// value in place, so (3, KEEP) fixes x and leaves the depth to it.
void CatRoomAnimalBase::SetWalkstate(bool wasDropped, float customX, float customY) {
  destination = GetNewDestination(wasDropped);
  if (customX != KEEP) destination.x = customX;
  if (customY != KEEP) destination.y = customY;
  SetState(Walking);
}

void CatRoomAnimalBase::SetRunstate() {
  destination = GetNewDestination(false);
  SetState(Running);
}

// Holds for the current walk only: the next entry into Walking or Running sets the multiplier
// again.
void CatRoomAnimalBase::SetMoveSpeedMult(float multiplier) {
  moveMultiplier = multiplier;
  runForce = moveForce * multiplier;
}

// Walking and Running go through their own setters, since SetState alone would reuse the last
// destination.
void CatRoomAnimalBase::SelectRandomState(const std::vector<AnimalState>& states) {
  const AnimalState pick = Random::Pick(states);
  if (pick == Walking) {
    SetWalkstate(false);
  } else if (pick == Running) {
    SetRunstate();
  } else {
    SetState(pick);
  }
}

bool CatRoomAnimalBase::CanInteract() const { return !IsAnyOf(state, {Talking, MidAir, InBed, Sleeping, InToy}); }

bool CatRoomAnimalBase::CanInteractWithItem() const {
  return IsAnyOf(state, {Walking, Running, Waiting, WaitingForFood, Talking, StopForFood});
}

void CatRoomAnimalBase::OnToyUse() {
  if (rb) {
    rb->SetRotation(Math::NO_ROTATION);
    rb->SetUseGravity(false);
    rb->SetVelocity(Vec3(0));
  }
  SetState(InToy);
  Object().SetRotation(Math::NO_ROTATION);
  // Comes after SetState, as leaving Talking switches kinematic off again and InToy doesn't switch
  // it on.
  SetKinematic(true);
}

void CatRoomAnimalBase::OnLeaveToy() {
  PlayPoofFx();
  // Entering Walking frees the body from kinematic but leaves gravity alone, so the gravity that
  // OnToyUse took away is given back below.
  SetWalkstate(true);
  if (rb) {
    rb->SetUseGravity(true);
    rb->SetRotation(Math::NO_ROTATION);
    rb->SetVelocity(Vec3(0));
  }
}

void CatRoomAnimalBase::ClearDestinationReachedListeners() {
  // A listener on OnDestinationReachedBeforeStateSwitch alone is kept, as only
  // OnDestinationReached is looked at.
  if (!OnDestinationReached.HasListeners()) return;
  OnDestinationReached.RemoveAll();
  OnDestinationReachedBeforeStateSwitch.RemoveAll();
}

void CatRoomAnimalBase::PlayPoofFx() {
  if (poofFXPrefab) Instantiate(poofFXPrefab, {.position = Object().Position()});
}

void CatRoomAnimalBase::ResetTrack(Ref<SpineTrack> track) {
  if (animController) animController->ResetTrack(track);
}

void CatRoomAnimalBase::OnStateStart(AnimalState newState, AnimalState /*oldState*/) {
  stateTime = 0;
  switch (newState) {
    case None:
    case StopForFood:
    case Hungry: SetKinematic(true); break;
    case Walking:
    case Running:
      // All three are the basis for later checks: subclasses can tell the direction from start,
      // and TestForStuckWalk compares with walkingDistance.
      start = lastPos = {X(), Depth()};
      walkingDistance = glm::distance(start, destination);
      timer = 0;
      moveMultiplier =
          newState == Running ? MOVE_SPEED_MULT_RUN : Random::Range(MOVE_SPEED_MULT_MIN, MOVE_SPEED_MULT_MAX);
      runForce = moveForce * moveMultiplier;
      SetKinematic(false);
      break;
    case Waiting:
      SetKinematic(true);
      timer = 0;
      waitTime = Random::Range(1.f, 3.f);
      // Runs after OnStateEnd, so a creature going from Talking to Waiting gets this third instead
      // of the full time.
      ignoreCollisionTimer = ignoreCollisionTime / 3;
      break;
    case Dragging:
      ignoreCollisionTimer = 0;
      // The finger steers by velocity alone: gravity would drag the creature down, and a kinematic
      // body wouldn't follow.
      SetGravity(false);
      SetKinematic(false);
      break;
    case Talking:
      waitTime = 3;
      SetKinematic(true);
      ignoreCollisionTimer = ignoreCollisionTime;
      break;
    case Eating:
      timer = 0;
      SetKinematic(true);
      if (mindBubble) mindBubble->Hide();
      break;
    case InToy:
      if (mindBubble) mindBubble->Hide();
      break;
    case MidAir:
      SetGravity(false);
      SetKinematic(false);
      break;
    case ShowAffection:
      SetKinematic(true);
      affectionTimer = 0;
      break;
    default: break;
  }
}

void CatRoomAnimalBase::OnStateEnd(AnimalState oldState) {
  if (oldState == Talking) {
    // Only Talking is undone here; the other states that fix the body leave it to the next state's
    // start to free it.
    SetKinematic(false);
    // The two may still stand side by side, and without this pause the next contact could start
    // the talk over again.
    ignoreCollisionTimer = ignoreCollisionTime;
  }
}

void CatRoomAnimalBase::OnUpdate() { OnUpdateHook(); }

void CatRoomAnimalBase::OnUpdateHook() {
  const float delta = Time::Delta();
  stateTime += delta;
  affectionTimer += delta;
  if (state == Dragging) PanCamera();
  // Catches a creature that has dropped out of the room and puts it back on the floor at x 0,
  // depth 1.
  if (Object().Position().y < FALLEN_BELOW) {
    Object().SetPosition(RoomBase::FloorPoint(0, 1));
    if (rb) rb->SetPosition(Object().Position());
  }

  if (state == Walking || state == Running) {
    // Counts down while walking or running only, so a pause granted to a waiting creature is still
    // whole when it sets off.
    if (ignoreCollisionTimer >= 0) ignoreCollisionTimer -= delta;
    const bool near = glm::distance(Vec2(X(), Depth()), destination) <= ARRIVAL_DISTANCE;
    const bool standing = stateTime > STANDSTILL_TIME && rb && rb->Speed() <= STANDSTILL_SPEED;
    if (near || standing) {
      // Listeners of the first event still see the walk, then the subclass picks a state, and
      // listeners of the second may replace it. Swapping the last two would let the random choice
      // overwrite a reaction meant for the arrival.
      OnDestinationReachedBeforeStateSwitch.Raise();
      SwitchToNewState();
      OnDestinationReached.Raise();
    }
  }

  // Looks at the state afresh, as the arrival above may just have changed it.
  switch (state) {
    case Waiting:
    case Talking:
    case Eating:
    case Hungry:
      timer += delta;
      if (timer >= waitTime) {
        timer = 0;
        SetWalkstate(false);
      }
      break;
    case Dragging:
      // The touch is polled, so a drag also ends when the touch has gone inactive without a
      // concluding phase.
      if (!touch || !touch->active || touch->TouchPhaseConcluded()) OnDragEnd(true);
      break;
    case GetBackUp:
      // A second way to land, besides touching the floor's collider: the body rests and its height
      // is within 0.1 of the floor's at this depth. A floor at -1.5 and a creature at -1.45 pass.
      if (rb && glm::length(rb->Velocity()) < 0.00001f &&
          std::abs(std::abs(RoomBase::GetYFromZ(Depth())) - std::abs(Object().Position().y)) < 0.1f) {
        SetWalkstate(false);
      }
      break;
    case ShowAffection:
      if (affectionTimer >= affectionTime) SetState(Waiting);
      break;
    default: break;
  }
  TestForStuckWalk();
}

// Once per walkStuckTimeout the distance left is compared with the previous one: from 6 units to 4
// is a change of 2. If the change is below walkStuckSpeedThreshold, which is thus measured in
// distance, the creature gives up and waits. Walks with a listener are exempt.
void CatRoomAnimalBase::TestForStuckWalk() {
  if ((state != Walking && state != Running) || OnDestinationReached.HasListeners()) {
    walkingDistance = 0;
    walkingTime = 0;
    return;
  }
  walkingTime += Time::Delta();
  if (walkingTime <= walkStuckTimeout) return;
  float distance = glm::distance(lastPos, destination);
  if (std::abs(walkingDistance - distance) < walkStuckSpeedThreshold) {
    SetState(Waiting);
    distance = 0;
  }
  walkingDistance = distance;
  walkingTime = 0;
}

// Speed grows with the depth into the band. On a screen 1920 wide, x 1856 is 64 into the right
// band and gives 8 units a second; x 32 is 96 into the left one and gives -12.
void CatRoomAnimalBase::PanCamera() {
  if (!touch) return;
  const float x = touch->screenPos.x;
  const auto width = static_cast<float>(Screen::Width());
  if (x > width - PAN_BAND) {
    OnAnimalMoveCamera.Raise(Time::Delta() * PAN_SPEED * (x - (width - PAN_BAND)) / PAN_BAND);
  } else if (x < PAN_BAND) {
    OnAnimalMoveCamera.Raise(Time::Delta() * -PAN_SPEED * (PAN_BAND - x) / PAN_BAND);
  }
}

void CatRoomAnimalBase::OnFixedUpdate() {
  if (!rb) return;
  if (sphereCollider) {
    const float scale = Object().LocalScale().x;
    // The probe is the creature's own sphere moved down by 0.02, so it reaches the ground on which
    // the collider merely rests.
    const Vec3 centre = Object().Position() + sphereCollider->Center() * scale - Math::UP * GROUND_PROBE_DROP;
    isGrounded = Physics::CheckSphere(centre, sphereCollider->Radius() * scale, groundMask);
  } else {
    isGrounded = false;
  }
  // Drag brakes a creature on the ground but not a fall; for the same reason the walking force
  // below needs the ground.
  rb->SetDrag(isGrounded ? moveDrag : 0);

  if (state == Walking || state == Running) {
    const Vec3 position = rb->Position();
    const Vec3 towards = Vec3(destination.x - position.x, 0, destination.y - position.z);
    const Vec3 direction = glm::length(towards) > 0 ? glm::normalize(towards) : Vec3(0);
    lastPos = {position.x, position.z};
    if (isGrounded) rb->AddForce(direction * runForce);
    const Vec3 clamped{position.x, position.y, Math::Clamp(position.z, NEAREST_DEPTH, FURTHEST_DEPTH)};
    if (clamped != position) rb->SetPosition(clamped);
  } else if (state == Dragging && touch) {
    // Worked out from the screen position in every step, so the creature keeps up with a moving
    // camera even while the finger is still.
    const Vec3 target = gameCamera ? gameCamera->ScreenToWorld(touch->screenPos) : touch->pos;
    const Vec3 position = rb->Position();
    rb->SetVelocity(
        {(target.x - position.x) * FOLLOW_RATE, (target.y - FEET_BELOW_FINGER - position.y) * FOLLOW_RATE, 0});
  }
}

void CatRoomAnimalBase::OnTouch(const SharedTouch& newTouch) {
  if (!IsAnyOf(state, {Walking, Running, Waiting, GetBackUp, Talking, MidAir, ShowAffection, WaitingForFood,
                       StopForFood, Hungry})) {
    return;
  }
  if (mindBubble) mindBubble->Hide();
  // Stored before Dragging begins, because an update in that state without a touch ends the drag.
  touch = newTouch;
  Touchable::OnTouch(newTouch);
  SetState(Dragging);
  if (const Ref<InputManager> input = InputManager::Current()) input->OnAnimalDragStart(*this);
}

void CatRoomAnimalBase::OnDragEnd(bool checkIfShouldEquip) {
  if (rb) {
    rb->SetKinematic(false);
    rb->SetDetectCollisions(true);
    const Vec3 velocity = rb->Velocity();
    const float speed = glm::length(velocity);
    // Keeps the direction of a throw and shortens it to the limit: at twice maxThrowVelocity the
    // velocity is halved.
    if (speed > maxThrowVelocity) rb->SetVelocity(velocity * (maxThrowVelocity / speed));
    rb->SetUseGravity(true);
  }
  // Entered before OnAnimalRelease, so an item that takes the creature there can set its own state
  // over it. The touch is cleared only afterwards, as the release still needs its position.
  SetState(GetBackUp);
  OnAnimalRelease(checkIfShouldEquip);
  touch = nullptr;
  OnTouchEnd();
  if (const Ref<InputManager> input = InputManager::Current()) input->OnAnimalDragEnd(*this);
}

void CatRoomAnimalBase::OnAnimalRelease(bool checkEquip) {
  if (!touch) {
    OnAnimalDrop.Raise();
    return;
  }
  // Its own collider is switched off during the query, which would otherwise find the carried
  // creature itself under the finger.
  if (collideableCollider) collideableCollider->SetEnabled(false);
  const Ref<GameObject> under = InputManager::GetCollisionObject(touch->pos);
  if (collideableCollider) collideableCollider->SetEnabled(true);
  if (!under) {
    // Raised only when nothing lies under the finger; whatever is found there, collideable or not,
    // suppresses the event.
    OnAnimalDrop.Raise();
  } else if (checkEquip) {
    if (const Ref<Collideable> collideable = under->GetComponent<Collideable>()) TryEquipItem(*collideable);
  }
}

void CatRoomAnimalBase::OnCollisionStayHook(const Collision& collision) {
  if (state == GetBackUp && collision.other.Object().HasTag(COL_BOTTOM_TAG)) {
    // Leaving GetBackUp makes the sound and the puff happen once, although contact with the floor
    // is reported again and again.
    SetWalkstate(true);
    PlayAnimalDropSound();
    PlayPoofFx();
  }
}

void CatRoomAnimalBase::OnCollisionEnter(const Collision& collision) {
  const GameObject& other = collision.other.Object();
  if (state == GetBackUp && other.HasTag(TAG_FILTER)) {
    PlayAnimalDropSound();
    PlayPoofFx();
  }
  if (state == MidAir && other.HasTag(COL_BOTTOM_TAG)) {
    SetWalkstate(false);
    PlayAnimalDropSound();
    return;
  }
  // Landings are dealt with above, so this pause silences only bounds and meetings.
  if (ignoreCollisionTimer > 0 || state == Dragging) return;
  // Tested before the listeners, so once the pause is over the room's bounds also redirect a walk
  // that has a goal.
  if (other.HasTag(COL_BOUNDS_TAG) && (state == Walking || state == Running)) {
    SetWalkstate(false);
    return;
  }
  if (IsAnyOf(state, {GetBackUp, Talking, InToy, Sleeping, MidAir, InBed}) || OnDestinationReached.HasListeners() ||
      !other.HasTag(TAG_FILTER)) {
    return;
  }
  // 0 degrees straight beside it on the right, 180 on the left, 90 in front, behind, above or below.
  const Vec3 towards = other.Position() - Object().Position();
  const float length = glm::length(towards);
  // An offset of 3 to the right and 4 in depth gives acos(0.6), about 53 degrees. The clamp keeps
  // a rounding error just past 1 from making acos return NaN, and two creatures at one point count
  // as 0.
  const float angle = length > 0 ? std::acos(Math::Clamp(towards.x / length, -1.f, 1.f)) * Math::RAD_TO_DEG : 0;
  OnAnimalCollision(towards.x > 0 ? Direction::Right : Direction::Left, angle);
}

void CatRoomAnimalBase::OnTriggerEnterHook(Collider& other) {
  if (other.Object().HasTag(COL_NO_STANDING_TAG)) ignoreCollisionTimer = ignoreCollisionTime * 0.5f;
}

// Moves a waiting creature out of a zone where it mustn't stand; one that walks through is left
// alone. Should the next wait fall inside again, it is sent on again.
void CatRoomAnimalBase::OnTriggerStay(Collider& other) {
  if (!other.Object().HasTag(COL_NO_STANDING_TAG) || state != Waiting) return;
  ignoreCollisionTimer = ignoreCollisionTime * 0.5f;
  SetWalkstate(false);
}

void CatRoomAnimalBase::OnTriggerExit(Collider& other) {
  // Ends the pause given inside the zone, so that meetings and bounds count again at once.
  if (other.Object().HasTag(COL_NO_STANDING_TAG)) ignoreCollisionTimer = 0;
}
