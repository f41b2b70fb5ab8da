#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/activities/dressup/ClothStyleType.h"
#include "game/creatures/animation/SpineAni.h"

struct IdleAnimationData {
  AnimationRef animation;
  float probabilityCof = 1;  // its weight among the idles
  RECORD_FIELDS(animation, probabilityCof)
};

struct AnimationWithSoundTime {
  AnimationRef animation;
  float soundTime = 0;  // seconds into the animation at which the creature's approval is heard
  RECORD_FIELDS(animation, soundTime)
};

// What a creature does in front of the wardrobe.
class DressUpAnimationsData : public Resource {
 public:
  using ByStyle = OrderedMap<ClothStyleType, std::vector<AnimationWithSoundTime>>;

  const ByStyle& TypeSpecificAnimations() const { return typeSpecificAnimations; }

  std::vector<IdleAnimationData> idleAnimations;
  std::vector<AnimationRef> idleRequiredFillAnimations;  // one of these comes between two of the weighted idles
  ByStyle typeSpecificAnimations;
  AnimationRef byeAnimation;
  SpineAni happy01, happy02, happy03, happy04;
  DESIGNER_FIELDS(DressUpAnimationsData, Resource, idleAnimations, idleRequiredFillAnimations, typeSpecificAnimations,
                  byeAnimation, happy01, happy02, happy03, happy04)
};
