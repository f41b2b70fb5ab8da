// A creature opens one of the box's locks.

#include "engine/animation/Tween.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/portal/PortalBox.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

namespace {

// Where the creature stops: beside its lock, and before it.
constexpr float STAND_BESIDE = 2;
// Smaller z is nearer to the viewer, so this is subtracted from the padlock's z.
constexpr float STAND_BEFORE = 1.8f;
constexpr float CLEAR_DISTANCE = 3;
constexpr float EDGE_DISTANCE = 2;
constexpr float NEAREST_Z = -2;
constexpr float FURTHEST_Z = 1.85f;
constexpr float CAMERA_LEAD = 0.5f;
constexpr float KEY_GROW_TIME = 1;
constexpr float KEY_BOB = 0.5f;
constexpr float KEY_BOB_TIME = 1;
constexpr float KEY_SWELL = 0.15f;
constexpr float KEY_SWELL_TIME = 2;
constexpr float KEY_SHRINK_TIME = 0.6f;
constexpr float KEY_VOLUME = 2;
constexpr float LONGEST_UNLOCK = 2;

bool CanBeMovedAside(AnimalState state) {
  using enum AnimalState;
  // A creature in any other state stays where it is, even if it stands in the way.
  constexpr std::array MOVE_STATES{Dizzy,   Eating,  GetBackUp,     None,        PhysicsTakeOver,
                                   Pooping, Running, ShowAffection, StopForFood, Waiting,
                                   Walking, Talking, WaitingForFood};
  return std::ranges::count(MOVE_STATES, state) > 0;
}

void SetFrozen(AnimalBehaviour& animal, bool isFrozen) {
  // Behaviour and collider are switched together, so that neither the creature's own actions nor
  // its collider get in the way of the scripted run. BringKey switches both on again.
  animal.SetEnabled(!isFrozen);
  animal.sphereCollider->SetEnabled(!isFrozen);
}

}  // namespace

void PortalBox::UnlockLock(bool isFirst, AnimalBehaviour& animal) {
  (isFirst ? isFirstUnlocked : isSecondUnlocked) = true;
  // Done here and not in the routine, so that a creature waiting its turn holds still too. The
  // unlocked flag is also set at once, while the box's picture changes only when the key turns.
  SetFrozen(animal, true);
  newItemNotification->Hide();
  StartRoutine(BringKey(isFirst ? BoxTrack::RedLock : BoxTrack::GreenLock, animal));
}

Ref<GameObject> PortalBox::ParticlesOf(BoxTrack lock) const {
  return lock == BoxTrack::RedLock ? redLockParticles : greenLockParticles;
}

// The creature may be gone after any wait, so the reference is tested again each time. The lock is
// opened even without it.
Routine PortalBox::BringKey(BoxTrack lock, Ref<AnimalBehaviour> animal) {
  while (unlockSequenceInProgress) co_await NextFrame();
  // No wait lies between the loop's last test and this line, so two creatures cannot both get
  // through.
  unlockSequenceInProgress = true;
  // Ends a wiggle that is under way, so that the unlocking starts from still frames.
  ResetTracks();

  if (animal) {
    const Vec3 padlock = ParticlesOf(lock)->Position();
    const Vec3 from = animal->Object().Position();
    // For a box on the left with its padlock at x -5.5 and z 1, the creature stops at x -3.5 and z
    // -0.8, on the side towards the middle of the room.
    const Vec3 target = RoomBase::FloorPoint(padlock.x + Inwards() * STAND_BESIDE, padlock.z - STAND_BEFORE);
    const Direction way = target.x < from.x ? Direction::Left : Direction::Right;
    animal->ResetTrack(AnimationTrack::Emotion);
    animal->PlayAnimation(animal->Anims().galopRun.GetDirectionAnimation(way), true);
    ClearTheWay(target.x, *animal);
    // A run of 15 units at speed 5 takes 3 s, and the camera gets 2.5 s, so it arrives first. Runs
    // shorter than 2.5 units would make the camera's time negative without the lower limit of 0.
    const float time = glm::distance(from, target) / cameraMoveSpeed;
    RoomBase::Instance().CameraMovement().MoveCameraTo(target.x, std::max(time - CAMERA_LEAD, 0.f), {});
    co_await Tween::Move(animal, target, time).Finished();
  }
  if (animal) animal->PlayAnimation(animal->Anims().airplane, true);
  PlaySoundOfKind(AnimalSounds::AnimalYaaYY);
  co_await TurnKey(lock);

  // Asks what the tracks show and not IsBothUnlocked, which is already true while a second
  // creature still waits with its key. The chains must stay on until that key has been turned too.
  if (IsUnchained(BoxTrack::RedLock) && IsUnchained(BoxTrack::GreenLock)) {
    PlaySoundOfKind(InteractionSounds::GiftAppear);
    PlayUnlock(BoxTrack::Main, 0);
  }
  if (animal) {
    SetFrozen(*animal, false);
    animal->SetState(AnimalState::Waiting);
    // Follows SetState, so that this is the last animation asked for.
    animal->PlayAnimation(animal->Anims().happy, true);
  }
  // Lets a waiting second creature go on at its next frame.
  unlockSequenceInProgress = false;
}

void PortalBox::ClearTheWay(float targetX, const AnimalBehaviour& runner) const {
  RoomBase& room = RoomBase::Instance();
  // With the target at -3.5 and the box on the left this is -0.5; a right edge of 10 makes the far
  // limit 8. Others are spread between the two.
  const float nearest = targetX + Inwards() * CLEAR_DISTANCE;
  const float furthest = (Inwards() > 0 ? room.RoomEdgeRight() : room.RoomEdgeLeft()) - Inwards() * EDGE_DISTANCE;
  for (const Ref<AnimalBehaviour>& other : room.AnimalsManager().Animals()) {
    // Multiplying by the direction makes one test serve both sides: at x -2 the result is -1.5,
    // which is in the way, and for a box on the right the signs are mirrored.
    const bool isInTheWay = (other->Object().Position().x - nearest) * Inwards() < 0;
    if (other == &runner || !isInTheWay || !CanBeMovedAside(other->State())) continue;
    const float x = Math::Lerp(nearest, furthest, Random::Value());
    other->Object().SetPosition(RoomBase::FloorPoint(x, Random::Range(NEAREST_Z, FURTHEST_Z)));
    other->SetState(AnimalState::Waiting);
  }
}

Routine PortalBox::TurnKey(BoxTrack lock) {
  // Both locks use the same key object, so its place and size are kept here and put back at the
  // end for the next turn.
  const Vec3 keyPosition = keyPopup->LocalPosition();
  const Vec3 keyScale = keyPopup->LocalScale();
  // Shrunk before it is activated, so that it does not flash up at full size.
  keyPopup->SetLocalScale(0);
  keyPopup->SetActive(true);
  Instantiate(keyEffect, {.parent = Object(), .position = keyPopup->Position()});
  co_await Tween::Scale(keyPopup, keyScale, KEY_GROW_TIME).Finished();

  Tween::MoveLocalY(keyPopup, keyPosition.y + KEY_BOB, KEY_BOB_TIME).PingPong();
  Tween::Scale(keyPopup, keyScale + KEY_SWELL, KEY_SWELL_TIME).PingPong();
  PlaySoundOfKind(MainRoomToysSounds::ToySwingRight, {.volume = KEY_VOLUME});
  ParticlesOf(lock)->SetActive(true);
  PlayUnlock(lock, LONGEST_UNLOCK);
  co_await Seconds(KEY_BOB_TIME);

  // The bobbing and swelling have no end of their own, and would work against the shrinking.
  Tween::CancelAll(keyPopup);
  Tween::Scale(keyPopup, 0.f, KEY_SHRINK_TIME);
  // The two waits together last as long as the unlock animation: for 1.8 s, 1 s of bobbing and
  // then 0.8 s, in which the key shrinks for 0.6 s.
  co_await Seconds(AnimationsOf(lock).unlockAnim.Duration() - KEY_BOB_TIME);

  // With an unlock animation shorter than 1.6 s the shrinking is still running here, and would
  // spoil the size restored below.
  Tween::CancelAll(keyPopup);
  keyPopup->SetActive(false);
  keyPopup->SetLocalPosition(keyPosition);
  keyPopup->SetLocalScale(keyScale);
}

void PortalBox::PlayUnlock(BoxTrack track, float endTime) {
  // Set as the animation starts, so that BringKey's test and any later ResetTracks count this part
  // as open.
  IsUnchained(track) = true;
  Play(track, AnimationsOf(track).unlockAnim, false, endTime);
  // Queued on the same track to follow the unlocking; only the main part keeps looping.
  animationController->AddToPlaySequence(AnimationsOf(track).unchainedAnim, static_cast<int>(track),
                                         track == BoxTrack::Main);
}
