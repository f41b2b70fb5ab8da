/*
 * Runs a visit to the cabin as a chain of delayed calls: the door opens for the jump in, shuts
 * behind the creature, and the creature then reads or sings until it is let out with a flush. The
 * door and the busy cabin animate on separate tracks of one skeleton. Leaving has two steps:
 * EndRemove starts a sigh while the state stays Equipped, and DelayedEndRemove hands over to the
 * base class once the sigh has run its length.
 */
#include "game/toys/bathroom/ToyToilet.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToyToilet)

namespace {

constexpr float DISEMBARK_X_OFFSET = 1;
constexpr float DISEMBARK_Z = 2;
// From the start of the jump in to the door's closing.
constexpr float EQUIP_ANIM_DELAY_MANUAL = 0.35f;
constexpr float EQUIP_ANIM_DELAY_AUTO = 0.65f;
constexpr float USE_TIME_MIN = 5;
constexpr float USE_TIME_MAX = 7;

constexpr int DOOR_TRACK = 0;
constexpr int BUSY_TRACK = 1;
constexpr float BUSY_CABIN_DELAY = 1;
constexpr float BUSY_CABIN_FADE_TIME = 0.2f;
constexpr float BUSY_ANIMAL_DELAY = 0.35f;
// When each of the two animations breathes out.
constexpr float RELIEF_SOUND_DELAY = 1;
constexpr float SIGH_SOUND_DELAY = 0.8f;

}  // namespace

void ToyToilet::Init() {
  SpineToyBase::Init();
  isOpen = Random::Chance(0.5f);
  skeletonAnimation->Play(isOpen ? openIdleAnim : closedIdleAnim, true, DOOR_TRACK);
}

void ToyToilet::BeginEquip(AnimalBehaviour& obj) {
  if (!isOpen) OpenDoor();
  equipedTimer = 0;
  SpineToyBase::BeginEquip(obj);
  CallAfter(equipType == EquipType::Auto ? EQUIP_ANIM_DELAY_AUTO : EQUIP_ANIM_DELAY_MANUAL,
            &ToyToilet::PlayEquipAnimations);
  timeInToy = Random::Range(USE_TIME_MIN, USE_TIME_MAX);
}

void ToyToilet::PlayEquipAnimations() {
  CloseDoor();
  // Chosen once and kept, because StartBusyAnims picks the creature's sound and animation by it.
  // This has to run first for the cabin and the creature to agree.
  read = Random::Chance(0.5f);
  skeletonAnimation->State().AddAnimation(BUSY_TRACK, read ? readingAnim : singingAnim, true, BUSY_CABIN_DELAY);
}

void ToyToilet::EndEquip() {
  SpineToyBase::EndEquip();
  animal->ResetTrack(AnimationTrack::Movement);
  animal->PlayAnimation(Anims().sit, true);
  animal->SetAnimationSpeed(1);
  CallAfter(BUSY_ANIMAL_DELAY, &ToyToilet::StartBusyAnims);
}

void ToyToilet::StartBusyAnims() {
  if (read) {
    readingSource.Play(*animal, SecondRoomToysSounds::ToiletNewspaper, {.ignoreSceneTransitionMuting = true});
  } else {
    usingSource.Play(*animal, AnimalSounds::AnimalSinging, {.ignoreSceneTransitionMuting = true});
  }
  animal->PlayAnimation(read ? Anims().read : Anims().sing, true);
}

void ToyToilet::EquipedUpdate() {
  // The state is Equipped during the sigh too, so the base class's update is held back until that
  // is over.
  if (!IsSighing()) SpineToyBase::EquipedUpdate();
}

void ToyToilet::BeginRemove() {
  StopBeingBusy(BUSY_CABIN_FADE_TIME);
  OpenDoor();
  PlaySoundAt(*this, SecondRoomToysSounds::ToiletFlush);
  SetLandingPoint(Object().Position().x + DISEMBARK_X_OFFSET, DISEMBARK_Z);
  SpineToyBase::BeginRemove();
}

void ToyToilet::EndRemove() {
  if (Random::Chance(0.5f)) CloseDoor();
  const bool isRelieved = Random::Chance(0.5f);
  const SpineAni& breathOut = isRelieved ? Anims().relief : Anims().sigh;
  animal->SetAnimationSpeed(1);
  animal->PlayAnimation(breathOut, true);
  PlaySoundAt(*this, AnimalSounds::AnimalSigh, {.delay = isRelieved ? RELIEF_SOUND_DELAY : SIGH_SOUND_DELAY});
  SetState(ToyState::Equipped);
  sigh.Stop();
  // The animation loops, but the call comes after one length of it, so it is seen once.
  sigh = CallAfter(breathOut.Duration(), &ToyToilet::DelayedEndRemove);
}

void ToyToilet::DelayedEndRemove() { SpineToyBase::EndRemove(); }

// The creature is let go now, and sighs where it arrives: by the end of that it may be in a hand or in another toy.
void ToyToilet::TryForceRemove() {
  // With a sigh already running, EndRemove has done its work, and a second call would start the
  // sigh and its sound again.
  if (!IsSighing()) {
    StopBeingBusy(0);
    skeletonAnimation->Play(openIdleAnim, true, DOOR_TRACK);
    isOpen = true;
    animal->ResetTracks();
    // Plays on the creature, so it has to come before ReleaseAnimal.
    EndRemove();
  }
  ReleaseAnimal();
  SetState(ToyState::Equipped);
}

void ToyToilet::StopBeingBusy(float mixTime) {
  // A removal can come before these are due. Forced out 0.2 seconds into a manual jump, the
  // creature would otherwise have the door shut at 0.35 and the cabin busy again with nobody
  // inside.
  CancelCall(&ToyToilet::PlayEquipAnimations);
  CancelCall(&ToyToilet::StartBusyAnims);
  skeletonAnimation->State().SetEmptyAnimation(BUSY_TRACK, mixTime);
  readingSource.Stop();
  usingSource.Stop();
}

void ToyToilet::OpenDoor() {
  isOpen = true;
  skeletonAnimation->Play(doorOpenAnim, false, DOOR_TRACK);
  skeletonAnimation->State().AddAnimation(DOOR_TRACK, openIdleAnim, true);
  PlaySoundAt(*this, SecondRoomToysSounds::ToiletOpen);
}

void ToyToilet::CloseDoor() {
  isOpen = false;
  skeletonAnimation->Play(doorCloseAnim, false, DOOR_TRACK);
  skeletonAnimation->State().AddAnimation(DOOR_TRACK, closedIdleAnim, true);
  PlaySoundAt(*this, SecondRoomToysSounds::ToiletClose);
}
