#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"

class SkeletonAnimation;
class TrackEntry;

// What the creature in the ring shows: she idles, winces at a bump or reels at a hard one, cheers for a balloon and
// glows for a power-up. Every reaction goes back to the idle one by itself.
class SwipeCharAnimator : public Component {
 public:
  SkeletonAnimation& CharSkeleton() const { return *charSkeleton; }

  void PlayCharBumpAnim(bool heavy);
  void PlayPowerupCollectAnim();
  // Once, then idle again. It cuts a balloon cheer short.
  void PlayOneShotAnim(const AnimationRef& animation);
  // One of the cheers, unless one is still playing: they never cut each other short.
  void PlayBalloonCollectedAnim();

 private:
  void OnStart() override;

  Ref<SkeletonAnimation> charSkeleton;
  AnimationRef idleAnimRef;
  AnimationRef lightHitAnimRef;
  AnimationRef heavyHitAnimRef;
  std::vector<AnimationRef> balloonCollectAnimRefs;
  AnimationRef powerupCollectAnimRef;
  Ref<TrackEntry> activeCollectableReactionEntry;
  DESIGNER_FIELDS(SwipeCharAnimator, Component, charSkeleton, idleAnimRef, lightHitAnimRef, heavyHitAnimRef,
                  balloonCollectAnimRefs, powerupCollectAnimRef)
};
