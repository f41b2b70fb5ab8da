// What each state of a creature does as it begins, while it lasts and as it ends, and the contacts that change it.
#include <utility>

#include "engine/base/maths/Random.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/adult/body/AnimalNeeds.h"
#include "game/creatures/adult/body/AnimalWalker.h"
#include "game/creatures/adult/meetings/AnimalMeetings.h"
#include "game/rooms/core/RoomBase.h"

using enum AnimalState;

namespace {

constexpr float MIN_WAIT_TIME = 1;
constexpr float MAX_WAIT_TIME = 3;
constexpr float HEART_TIME = 1.5f;
constexpr float DIZZY_TIME = 5;
constexpr float MAX_DIZZY_HEAD_START = 1.5f;
constexpr float RESTING_SPEED = 0.00001f;
constexpr float RESTING_HEIGHT = 0.1f;
// What is left of a throw's speed once it has touched down: a short skid, and no long slide on walking feet.
constexpr float MAX_LANDING_SPEED = 2;

void SpawnPoof(const GameObject& where) {
  const RoomBase& room = RoomBase::Instance();
  // Set 0.1 off against FORWARD, so that the puff does not share the creature's own depth.
  Instantiate(room.PoofEffect(), {.parent = room.GameParent(), .position = where.Position() - Math::FORWARD * 0.1f});
}

}  // namespace

// The end runs while `state` still holds the old value, and the start when it already holds the
// new one. Setting the same state again is no empty call: it ends and begins anew, with its clock
// at zero.
void AnimalBehaviour::SetState(AnimalState newState) {
  OnStateEnd(state);
  OnStateStart(newState, std::exchange(state, newState));
  needs->PoopIfFull();
}

void AnimalBehaviour::OnStateStart(AnimalState newState, AnimalState /*oldState*/) {
  stateTimer = 0;
  // SetAnimationSpeed may have changed the pace of this track, and a new state starts at normal
  // speed.
  animList->TrackMovement()->setTimeScale(1);
  switch (newState) {
    case Walking:
      interact_type = InteractionTypes::None;
      walker->StartWalking();
      break;
    case Dizzy:
      interact_type = InteractionTypes::None;
      // The clock starts somewhere from 0 to 1.5 s, so with DIZZY_TIME at 5 the state lasts
      // between 3.5 and 5 s, and creatures made dizzy together recover at different moments.
      stateTimer = Random::Range(0.f, MAX_DIZZY_HEAD_START);
      walker->StartStaggering();
      break;
    case Waiting:
      // OnStateEnd does not lift this for Waiting, so a following state that needs a movable body
      // must see to it, as Dragging and MidAir do.
      body->SetKinematic(true);
      waitTime = Random::Range(MIN_WAIT_TIME, MAX_WAIT_TIME);
      PlayAnimation(Anims().idle, true);
      PlayRandomAnimation(animList->ActionCommunicationEmotions());
      meetings->KeepQuiet(AnimalMeetings::QUIET_AFTER_REST);
      break;
    case Dragging: StartDragging(); break;
    case Talking:
      body->SetKinematic(true);
      meetings->KeepQuiet(AnimalMeetings::QUIET_AFTER_TALK);
      break;
    case Sleeping:
      PlayAnimation(Anims().lay, true);
      PlayAnimation(Anims().eyesClose, true);
      [[fallthrough]];
    case InToy:
    // These states change the answer of CanBeTeleported, which reads `state` and `toy`. Both are
    // up to date here, because SetState stores the state first and UseToy the toy before that.
    case InBed: RefreshTeleportMarker(); break;
    case Eating: StartEating(); break;
    case InPod:
      ResetTracks();
      QueueAnimation(Anims().neutral, true);
      PlayAnimation(Anims().idle, true);
      break;
    case MidAir:
      PlayAnimation(Anims().inTheAir, true);
      // It does not sink by itself. The flight ends when it touches the bottom, when a finger
      // catches it, or when ComeBackIfLost gives up waiting.
      body->SetUseGravity(false);
      body->SetKinematic(false);
      break;
    case ShowAffection:
      PlayAnimation(Anims().inLove);
      mindBubble->Show(MindBubbleState::Heart, HEART_TIME);
      body->SetKinematic(true);
      break;
    case Pooping:
      ResetTracks();
      // ResetTracks clears only emotion and movement, so a chewing mouth needs its own reset.
      ResetTrack(AnimationTrack::Eat);
      PlayAnimation(Anims().idle);
      PlayAnimation(Anims().surprise);
      break;
    case WaitingForFood:
    case StopForFood: StandStill(); break;
    case Hungry:
      StandStill();
      PlayAnimation(Anims().hungry);
      break;
    case Teleported:
      LetFall();
      ResetTrack(AnimationTrack::Eat);
      mindBubble->Hide();
      PlayAnimation(Anims().inTheAir, true);
      break;
    default: break;
  }
}

void AnimalBehaviour::UpdateState() {
  stateTimer += Time::Delta();
  bool isOver = false;
  switch (state) {
    case Waiting:
      isOver = stateTimer >= waitTime;
      // Asked only while the wait goes on: otherwise SetWalkstate below could overrule, in the
      // same frame, a state that this call began.
      if (!isOver) needs->PoopIfDue();
      break;
    case ShowAffection:
      // Goes on to Waiting and leaves isOver false, since the end of this function would send it
      // walking.
      if (stateTimer >= affectionTime) SetState(Waiting);
      break;
    case GetBackUp: {
      const Vec3 position = Object().Position();
      // A way out of GetBackUp for a creature that lies still without a landing. Speed alone will
      // not do, as it is also near zero at the top of a throw; hence the height must be within 0.1
      // of the floor at its depth.
      isOver = body->Speed() < RESTING_SPEED && std::abs(position.y - RoomBase::GetYFromZ(position.z)) < RESTING_HEIGHT;
      break;
    }
    case Eating: isOver = TrackEntry::IsDone(mealEnd); break;
    case Pooping: isOver = stateTimer >= poopTime; break;
    case WaitingForFood: isOver = stateTimer >= needs->PatienceForFood(); break;
    case StopForFood: isOver = stateTimer >= waitTime; break;
    case Dizzy: isOver = stateTimer >= DIZZY_TIME; break;
    case Hungry: isOver = stateTimer >= HUNGRY_STATE_DURATION; break;
    default: break;
  }
  if (isOver) SetWalkstate();
}

void AnimalBehaviour::OnStateEnd(AnimalState oldState) {
  switch (oldState) {
    // Gives gravity back and tells the input that the drag is over, whatever took the creature out
    // of the hand.
    case Dragging: StopDragging(); break;
    case Talking:
      body->SetKinematic(false);
      meetings->KeepQuiet(AnimalMeetings::QUIET_AFTER_TALK);
      break;
    case Eating:
      ResetTrack(AnimationTrack::Eat);
      body->SetKinematic(false);
      needs->FinishMeal();
      break;
    case InPod: sphereCollider->SetTrigger(false); break;
    // StopForFood measures itself by waitTime, so one that follows Hungry is over at its first
    // update, unless the time is set anew.
    case Hungry: waitTime = 0; [[fallthrough]];
    case WaitingForFood:
      mindBubble->Hide();
      body->SetKinematic(false);
      break;
    default: break;
  }
}

void AnimalBehaviour::StandStill() {
  PlayAnimation(Anims().idle, true);
  PlayAnimation(Anims().neutral, true);
  body->SetKinematic(true);
}

void AnimalBehaviour::StartEating() {
  needs->StartMeal();
  mindBubble->Show(MindBubbleState::Happy);
  ResetTracks();
  PlayAnimation(DoesMaskExist() ? Anims().eatStartSide : Anims().eatStart);
  PlayAnimation(Anims().chew, true);
  PlaySoundAt(*this, AnimalSounds::AnimalChewing);
  QueueAnimation(Anims().eat);
  // Eating has no fixed length: UpdateState waits until this last queued animation is done, and
  // then OnStateEnd finishes the meal.
  mealEnd = QueueAnimation(Anims().eatEnd);
  body->SetKinematic(true);
}

void AnimalBehaviour::LetFall() {
  EnableRagdoll();
  body->SetMass(defaultMass);
  // Shortens the speed but keeps its direction: with the default limit of 12, a throw of (9, 12),
  // which has length 15, becomes (7.2, 9.6).
  body->SetVelocity(Math::ClampLength(body->Velocity(), maxThrowVelocity));
  interact_type = InteractionTypes::Drop;
}

void AnimalBehaviour::Land() {
  // Only the sideways speed survives: 7 becomes 2, -1.5 stays, and what was left of the fall and
  // of any movement in depth is dropped.
  body->SetVelocity({Math::Clamp(body->Velocity().x, -MAX_LANDING_SPEED, MAX_LANDING_SPEED), 0, 0});
  PlaySoundAt(*this, AnimalSounds::AnimalDrop);
  // Must be asked before the next line changes the state. A flight in MidAir and a landing in the
  // pool raise no puff.
  if (state != MidAir && !IsInBeachPool()) SpawnPoof(Object());
  state == Teleported ? SetState(Waiting) : SetWalkstate();
}

void AnimalBehaviour::OnCollisionEnter(const Collision& collision) {
  if (!IsEnabled()) return;
  const GameObject& other = collision.other.Object();
  if (other.HasTag(COL_BOTTOM_TAG) && state == MidAir) Land();
  if (other.HasTag(TAG_FILTER) && (state == Teleported || state == GetBackUp)) SpawnPoof(Object());
  // While it is quiet it neither turns round at the bounds nor meets anyone.
  if (meetings->IsQuiet()) return;
  if (other.HasTag(COL_BOUNDS_TAG) && state == Walking) SetWalkstate();
  if (const Ref<AnimalBehaviour> stranger = other.GetComponent<AnimalBehaviour>()) meetings->Meet(*stranger);
}

void AnimalBehaviour::OnCollisionStay(const Collision& collision) {
  if (!IsEnabled()) return;
  // Done on staying, not on entering, because a creature let go while it already touches the
  // bottom gets no new enter event and would not land.
  if (collision.other.Object().HasTag(COL_BOTTOM_TAG) && (state == Teleported || state == GetBackUp)) Land();
  if (state == Walking && walker->IsBlocked()) SetWalkstate();
}

void AnimalBehaviour::OnTriggerEnter(Collider& other) {
  if (other.Object().HasTag(COL_NO_STANDING_TAG)) meetings->KeepQuiet(AnimalMeetings::QUIET_IN_PASSING);
}

void AnimalBehaviour::OnTriggerStay(Collider& other) {
  // Only one that waits is sent on; a walking one may cross such a place.
  if (!IsEnabled() || state != Waiting || !other.Object().HasTag(COL_NO_STANDING_TAG)) return;
  meetings->KeepQuiet(AnimalMeetings::QUIET_IN_PASSING);
  SetWalkstate();
}

void AnimalBehaviour::OnTriggerExit(Collider& other) {
  if (other.Object().HasTag(COL_NO_STANDING_TAG)) meetings->KeepQuiet(0);
}
