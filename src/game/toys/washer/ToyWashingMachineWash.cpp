// The machine at work, from its start or from the saved data, and the creature's waiting.
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/motion/FollowObject.h"
#include "game/core/timers/Timer.h"
#include "game/core/util/MathHelper.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/washer/ToyWashingMachine.h"

namespace {

constexpr const char* TIMER_SHOW_TRIGGER = "Show";
constexpr const char* TIMER_HIDE_TRIGGER = "Hide";
// A saved wash with fewer seconds left counts as over.
constexpr double MIN_RESUMED_TIME = 2;
constexpr int SKIPPED_MINUTES = 99;

constexpr float DOOR_CLOSE_TIME = 0.5f;
constexpr float JUMP_ON_MACHINE_DELAY = 0.45f;
constexpr float JUMP_ON_MACHINE_TIME = 0.75f;
constexpr float JUMP_ON_MACHINE_HEIGHT = 1.5f;
constexpr float SIT_DELAY = 0.05f;

// A long wash changes its motion every few seconds. Towards its end it spins hard, and then slows down.
constexpr Vec2 ANIM_CHANGE_TIME{2, 4};
constexpr double SPIN_SECONDS_LEFT = 15;
constexpr double SLOW_DOWN_SECONDS_LEFT = 6;
constexpr float ANIM_CHANGE_MIX = 1;
constexpr float SLOW_DOWN_MIX = 2;

constexpr float FINAL_SPIN_MIX = 0.5f;
constexpr float FINAL_SPIN_TIME = 4;
constexpr float SOUND_FADE_TIME = 0.5f;
constexpr float COMPLETE_MIX = 1.5f;
constexpr float STOP_TIME = 1;

// The list must not be empty, which OnLoaded makes sure of. The index is kept so that the sound
// can use the same one as the clip.
int RandomIndex(const std::vector<AnimationRef>& list) { return Random::Range(0, static_cast<int>(list.size())); }

}  // namespace

void ToyWashingMachine::InitTimer() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Comes before the end time is read, since it may correct the saved times.
  player.LoadAndTryFixWashingMachineTimes(player.WashingDuration());
  if ((player.WashingMachineEndTime() - DateTime::Now()).TotalSeconds() < MIN_RESUMED_TIME) return;
  const Ref<AnimalBehaviour> owner = RoomBase::Instance().AnimalsManager().FindAnimalByType(player.WashingAnimal());
  // Without its owner in the room, or with the machine already in use, the saved wash is not taken
  // up.
  if (!owner || State() != ToyState::Empty) return;
  // Something else may have taken it in the room's first moments.
  using enum AnimalState;
  const AnimalState doing = owner->State();
  if (doing != InToy && doing != InBed && doing != Sleeping && doing != Dragging) ResumeWashing(*owner);
}

// Picks up a saved wash in the middle: it skips undressing, basket and loading, and puts creature,
// machine and sound straight into the state they would have while washing.
void ToyWashingMachine::ResumeWashing(AnimalBehaviour& owner) {
  Log::Debug("washing machine expecting: {}", EnumName(owner.AnimalType()));
  owner.UseToy(*this);
  SpineToyBase::BeginEquip(owner);
  SettleIn();
  HideWashableAnimalClothes();
  animal->SetAnimationSpeed(1);
  animal->PlayAnimation(Anims().idle, true);
  // Set directly, because OnAdWatched accepts a skip only in this state.
  machineState = WashingMachineState::Washing;
  if (Random::Chance(0.5f)) {
    SitOnMachine();
    // The pose follows 0.05 seconds after the creature is put on the seat, and replaces the idle
    // clip from above.
    CallAfter(SIT_DELAY, &ToyWashingMachine::DelayedAnimalSit);
  } else {
    WaitInFront();
  }

  skeletonAnimationToy->Play(Random::Pick(workingRegularAnims), true, BODY_TRACK);
  clothes.front()->SetEnabled(true);
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // Must come before the two routines: one waits for this timer to be done, the other reads its
  // target time to choose the motion.
  washingTimer->SetTime(player.WashingMachineEndTime(), player.WashingMachineStartTime());
  StartRoutine(WaitForTimerEnd());
  StartRoutine(HandleWashingAnims());
  timerAnimator->SetTrigger(TIMER_SHOW_TRIGGER);
  washingSound.Play(*this, SecondRoomToysSounds::WashingMachineWorking);
}

Routine ToyWashingMachine::StartWashing() {
  // The closing clip plays once and the queued working clip then loops, so the drum starts to turn
  // when the door is shut.
  skeletonAnimationToy->Play(closeAnim, false, BODY_TRACK);
  skeletonAnimationToy->State().AddAnimation(BODY_TRACK, Random::Pick(workingRegularAnims), true);
  PlaySoundAt(*this, SecondRoomToysSounds::WashingMachineClose);
  // Set before the first wait, so that the OnAdWatched at the end of either branch is not turned
  // away.
  machineState = WashingMachineState::Washing;
  washingSound.Play(*this, SecondRoomToysSounds::WashingMachineWorking);
  co_await Seconds(DOOR_CLOSE_TIME);

  PlaySoundAt(*this, SecondRoomToysSounds::WashingMachineStart);
  if (Random::Chance(0.5f)) {
    StartRoutine(JumpOnMachineSequence());
  } else {
    WaitInFront();
    OnAdWatched();  // Nobody has to wait in this game.
  }
}

Routine ToyWashingMachine::JumpOnMachineSequence() {
  animal->PlayAnimation(Anims().squat);
  animal->QueueAnimation(Anims().inTheAir, true);
  PlaySoundAt(*this, AnimalSounds::AnimalJump);
  const Vec3 from = animal->Object().Position();
  co_await Seconds(JUMP_ON_MACHINE_DELAY);
  // The share stays below 1: 0.375 seconds in it is 0.5, halfway along the curve, but the loop
  // ends before a step at 0.75. SitOnMachine then puts the creature exactly on the seat.
  for (float time = 0; time < JUMP_ON_MACHINE_TIME; time += Time::Delta()) {
    animal->Object().SetPosition(
        MathHelper::Parabola(from, jumpTarget->Position(), JUMP_ON_MACHINE_HEIGHT, time / JUMP_ON_MACHINE_TIME));
    co_await NextFrame();
  }
  animal->PlayAnimation(Random::Chance(0.5f) ? Anims().waiting02 : Anims().waiting03, true);
  SitOnMachine();
  // Comes last, since it stops all routines, this one among them.
  OnAdWatched();
}

void ToyWashingMachine::SitOnMachine() {
  animal->Object().SetPosition(jumpTarget->Position());
  // From here on the creature keeps to the seat until OnWashingEnd switches the following off.
  animal->FollowComponent().SetObjectToFollow(jumpTarget);
  animal->FollowComponent().SetEnabled(true);
}

void ToyWashingMachine::DelayedAnimalSit() {
  animal->ResetTrack(AnimationTrack::Movement);
  animal->PlayAnimation(Random::Chance(0.5f) ? Anims().waiting02 : Anims().waiting03, true);
}

void ToyWashingMachine::WaitInFront() {
  SnapAnimal();
  StartRoutine(MixWaitingAnimations());
}

// Like the next two, it ends with the wash, which stops all routines.
Routine ToyWashingMachine::MixWaitingAnimations() {
  const std::vector<SpineAni> waiting = animal->animList->WaitingAnimations();
  // The turn flips 0, 1, 0, 1, so the list needs at least two clips; any further ones are not
  // used. Each plays for its own full length.
  for (size_t turn = 0;; turn = 1 - turn) {
    animal->PlayAnimation(waiting[turn], true);
    co_await Seconds(waiting[turn].Duration());
  }
}

Routine ToyWashingMachine::HandleWashingAnims() {
  while (true) {
    co_await Seconds(Random::Range(ANIM_CHANGE_TIME.x, ANIM_CHANGE_TIME.y));
    ChangeWashingAnim();
  }
}

Routine ToyWashingMachine::WaitForTimerEnd() {
  if (!washingTimer->Object().IsActiveInHierarchy()) co_return;
  while (!washingTimer->IsDone()) co_await NextFrame();
  HideTimer();
  CompleteWashing();
}

// Chooses the motion by the time left: 40 seconds give a regular clip, 10 a hard spin with dust, 5
// the slowing down. The shortest limit is tested first, as 5 is also below 15.
void ToyWashingMachine::ChangeWashingAnim() {
  SkeletonAnimation& machine = *skeletonAnimationToy;
  const double secondsLeft = (washingTimer->TargetTime() - DateTime::Now()).TotalSeconds();
  if (secondsLeft < SLOW_DOWN_SECONDS_LEFT) {
    machine.Play(workingRegularAnims.front(), true, BODY_TRACK)->SetMixDuration(SLOW_DOWN_MIX);
    washingSound.Play(*this, SecondRoomToysSounds::WashingMachineWorking);
    dustParticles->Stop();
  } else if (secondsLeft < SPIN_SECONDS_LEFT) {
    const int index = RandomIndex(workingIntenseAnims);
    dustParticles->Play();
    machine.Play(workingIntenseAnims[index], true, BODY_TRACK)->SetMixDuration(ANIM_CHANGE_MIX);
    machine.Play(buttonWorkingAnim, false, OVERLAY_TRACK);
    washingSound.Play(*this, SecondRoomToysSounds::WashingMachineWorkingIntense, index);
  } else {
    const int index = RandomIndex(workingRegularAnims);
    machine.Play(workingRegularAnims[index], true, BODY_TRACK);
    // A second regular clip, picked on its own, lies over the first, so the motion varies more
    // than the list is long.
    machine.Play(Random::Pick(workingRegularAnims), true, OVERLAY_TRACK)->SetMixDuration(ANIM_CHANGE_MIX);
    washingSound.Play(*this, SecondRoomToysSounds::WashingMachineWorking, index);
  }
}

void ToyWashingMachine::OnAdWatched() {
  // Only a running wash can be cut short, and only once. The state is tested first, so a call at
  // another time leaves isFinishing as it was.
  if (machineState != WashingMachineState::Washing || std::exchange(isFinishing, true)) return;
  // Ends the wait for the timer, which would complete the wash a second time, and the motion
  // changes, which would replace the final spin.
  StopAllRoutines();
  washingTimer->AddToSkipMinutes(SKIPPED_MINUTES);
  // With the end set to now, InitTimer finds less than 2 seconds left if the room is loaded again,
  // and does not resume this wash.
  PlayerDataManager::Instance().SetWashingMachineEndTime(DateTime::Now());
  HideTimer();
  dustParticles->Play();
  skeletonAnimationToy->Play(Random::Pick(workingIntenseAnims), true, BODY_TRACK)->SetMixDuration(FINAL_SPIN_MIX);
  washingSound.Play(*this, SecondRoomToysSounds::WashingMachineWorkingIntense);
  // Clears the regular or button clip that ChangeWashingAnim may have left over the body's motion.
  skeletonAnimationToy->State().SetEmptyAnimation(OVERLAY_TRACK, 0);
  CallAfter(FINAL_SPIN_TIME, &ToyWashingMachine::CompleteWashing);
}

void ToyWashingMachine::HideTimer() {
  timerAnimator->SetTrigger(TIMER_HIDE_TRIGGER);
  washingTimer->Hide(true);
}

// Reached from the timer running out or from the final spin. After a skip the machine spins for 4
// seconds and stops for 1, so OnWashingEnd comes 5 seconds after it.
void ToyWashingMachine::CompleteWashing() {
  // Matters when the timer ran out: the state is still Washing for now, and a skip arriving at
  // this point must not start a final spin.
  isFinishing = true;
  washingSound.Stop(SOUND_FADE_TIME);
  dustParticles->Stop();
  StopAllRoutines();
  PlayerDataManager::Instance().SetWashingMachineEndTime(DateTime::Now());
  skeletonAnimationToy->Play(completeAnim, true, OVERLAY_TRACK)->SetMixDuration(COMPLETE_MIX);
  // The body comes to rest in the same second that OnWashingEnd waits, so the jump and the opening
  // door follow a machine that stands still.
  skeletonAnimationToy->State().SetEmptyAnimation(BODY_TRACK, STOP_TIME);
  PlaySoundAt(*this, SecondRoomToysSounds::WashingMachineComplete);
  CallAfter(STOP_TIME, &ToyWashingMachine::OnWashingEnd);
}
