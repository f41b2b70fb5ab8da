#pragma once

#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "game/core/audio/lists/SoundListData.h"
#include "game/skins/data/SlotAttachments.h"

NAMED_ENUM(MakeUpAnimalSounds, None, Happy, Laugh)

struct MakeUpDirectionAnimation {
  FaceDirection faceDirection = FaceDirection::Front;
  AnimationRef animationReference;
  RECORD_FIELDS(faceDirection, animationReference)
};

struct MakeUpAnimationWithSound {
  AnimationRef animationReference;
  MakeUpAnimalSounds sound = MakeUpAnimalSounds::None;
  float delay = 0;  // From the animation's start to its sound.
  RECORD_FIELDS(animationReference, sound, delay)
};

// What a creature does and says at the mirror.
class MakeUpAnimationsData : public Resource {
 public:
  struct MakeUpTypeAnimations {
    std::vector<MakeUpDirectionAnimation> animationList;         // How it offers each side.
    std::vector<MakeUpAnimationWithSound> animationInspectList;  // How it admires the result.
    RECORD_FIELDS(animationList, animationInspectList)
  };

  void OnLoaded() override;
  // Throws BadContent when the type has none for that side.
  const AnimationRef& Look(MakeUpType type, FaceDirection faceDirection) const;

  OrderedMap<MakeUpType, MakeUpTypeAnimations> makeUpTypeAnimations;
  std::vector<MakeUpAnimationWithSound> idleAnimations;  // The first is held while the child paints.
  OrderedMap<MakeUpAnimalSounds, AudioClips> animationSounds;
  AnimationRef wipeMakeUpAnimation;
  AnimationRef wipeMakeUpFadeAnimation;
  DESIGNER_FIELDS(MakeUpAnimationsData, Resource, makeUpTypeAnimations, idleAnimations, animationSounds,
                  wipeMakeUpAnimation, wipeMakeUpFadeAnimation)
};
