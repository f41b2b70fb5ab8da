/*
 * Plays the creature's motions on two tracks, movement and emotion, together with the sounds that
 * belong to them. Idles form a chain: each one, on starting, plays its sound and queues the next
 * behind it, until another animation replaces the movement track. A single routine handle holds
 * the delayed sound, so at most one is waiting.
 */
#include "game/activities/makeup/MakeUpAnimationController.h"

#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/SoundController.h"

REGISTER(MakeUpAnimationController)

namespace {

constexpr float ANIM_MIX_DURATION = 0.35f;
constexpr int MOVEMENT_TRACK = static_cast<int>(AnimationTrack::Movement);
constexpr int EMOTION_TRACK = static_cast<int>(AnimationTrack::Emotion);

}  // namespace

void MakeUpAnimationController::PlayIdleAnimation() {
  QueueIdle(Random::Range(0, static_cast<int>(animationsData->idleAnimations.size())));
}

// The index is stored because the started handler takes no argument and looks up there which idle
// has begun.
void MakeUpAnimationController::QueueIdle(int index) {
  currentIdleAnim = index;
  animal->State()
      .AddAnimation(MOVEMENT_TRACK, animationsData->idleAnimations.at(index).animationReference, true)
      ->started.Add(this, &MakeUpAnimationController::PlayNextRandomIdleAnimation);
}

void MakeUpAnimationController::PlayNextRandomIdleAnimation() {
  // Must be read before QueueIdle below overwrites currentIdleAnim with the next index.
  const MakeUpAnimationWithSound& started = animationsData->idleAnimations.at(currentIdleAnim);
  PlayAnimSound(started.sound, started.delay);
  // Any other; a lone one follows itself.
  const int count = static_cast<int>(animationsData->idleAnimations.size());
  // With 4 idles and index 3 playing, a step of 2 gives 5 % 4 = 1. With a single idle, the
  // remainder is 0 whatever the step.
  QueueIdle((currentIdleAnim + Random::Range(1, count)) % count);
}

void MakeUpAnimationController::PlayMakeUpAnimation(MakeUpType type, FaceDirection faceDirection) {
  // Looked up first, so a missing look throws before either track has changed.
  const AnimationRef& look = animationsData->Look(type, faceDirection);
  animal->Play(animationsData->idleAnimations.front().animationReference, true, MOVEMENT_TRACK);
  // The look is mixed in from an empty animation over 0.35 s instead of snapping into place.
  animal->State().SetEmptyAnimation(EMOTION_TRACK, ANIM_MIX_DURATION);
  animal->State().AddAnimation(EMOTION_TRACK, look, true)->SetMixDuration(ANIM_MIX_DURATION);
}

void MakeUpAnimationController::PlayInspectAnimation(MakeUpType makeUpType) {
  const MakeUpAnimationWithSound& inspection =
      Random::Pick(animationsData->makeUpTypeAnimations.at(makeUpType).animationInspectList);
  // Plays once; the caller queues an idle behind it.
  animal->Play(inspection.animationReference, false, MOVEMENT_TRACK);
  PlayAnimSound(inspection.sound, inspection.delay);
}

void MakeUpAnimationController::PlayWipeAnimation(bool useFadeAnim) {
  animal->Play(useFadeAnim ? animationsData->wipeMakeUpFadeAnimation : animationsData->wipeMakeUpAnimation, false,
               MOVEMENT_TRACK);
}

void MakeUpAnimationController::ClearTrack(AnimationTrack track) {
  animal->State().ClearTrack(static_cast<int>(track));
  // Clearing a track leaves the skeleton in the last pose it was given, so the pose has to be
  // reset as well.
  animal->SetToSetupPose();
}

void MakeUpAnimationController::PlayAnimSound(MakeUpAnimalSounds animSound, float soundDelay) {
  // A silent animation returns before the cancel, so it leaves a waiting sound alone.
  if (animSound == MakeUpAnimalSounds::None) return;
  CancelAnimDelayedSounds();
  delayRoutine =
      StartRoutine(WaitAndPlayAnimSound(PickClip(animationsData->animationSounds.at(animSound)), soundDelay));
}

// The clip is passed by value, so the coroutine keeps its own handle through the wait.
Routine MakeUpAnimationController::WaitAndPlayAnimSound(Asset<AudioClip> clip, float delay) {
  if (delay > 0) co_await Seconds(delay);
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayAudioClip(clip, {.isSpatial = true});
}
