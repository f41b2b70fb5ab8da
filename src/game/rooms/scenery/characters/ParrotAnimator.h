/*
 * Pairs each parrot animation with a sound, and fills in the base's hooks for idling and for a
 * tap. The base decides when these run; the state kept here decides what is played.
 */
#pragma once

#include "game/core/audio/lists/SoundListData.h"
#include "game/rooms/scenery/characters/BackgroundCharAnimator.h"

NAMED_ENUM(ParrotSounds, None, WakeUp, AwakeIdle, FallAsleep, SleepIdle, Voice)

using ParrotSound = SoundBase<ParrotSounds>;
class ParrotSoundListData : public SoundListData<ParrotSounds, ParrotSound> {
  DESIGNER_FIELDS(ParrotSoundListData, SoundListData)
};

// Nods off and wakes up again as it pleases; a tap wakes it at once.
class ParrotAnimator : public BackgroundCharAnimator {
 public:
  struct ParrotAnimation {
    AnimationRef animation;
    // None plays nothing.
    ParrotSounds sound = ParrotSounds::None;
    RECORD_FIELDS(animation, sound)
  };

  void Init() override;
  bool IsAwake() const { return isAwake; }

  void OnLoaded() override;

 private:
  const AnimationRef& ClickReactionAnim() const override { return clickReactionAnim.animation; }
  void OnInteract() override;
  float PlayAnimationsSequenceAndReturnDuration(SkeletonAnimation& skeleton) override;
  // Returns a reference into one of the lists, which must not be empty.
  const ParrotAnimation& PickIdle() const;
  // Not const, because it may change isAwake.
  const ParrotAnimation& PickNext();
  void PlaySound(ParrotSounds sound) const;

  ParrotAnimation goToSleepAnim;
  ParrotAnimation wakeUpAnim;
  // On a tap its sound is played together with Voice.
  ParrotAnimation clickReactionAnim;
  std::vector<ParrotAnimation> awakeIdleAnims;
  std::vector<ParrotAnimation> sleepingIdleAnims;
  Asset<ParrotSoundListData> sounds;
  // Kept while the parrot is hidden, since OnDisable does not reset it.
  bool isAwake = false;
  DESIGNER_FIELDS(ParrotAnimator, BackgroundCharAnimator, goToSleepAnim, wakeUpAnim, clickReactionAnim, awakeIdleAnims,
                  sleepingIdleAnims, sounds)
  SHOWN_STATE(isAwake)
};
