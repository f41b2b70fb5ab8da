/*
 * Shows its object when the box opens, then starts the skeleton's entrance, a bounce between two
 * points and a delayed sound together, none waiting for another.
 */
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"

// A boombox drops out and plays.
class ChristmasConsumableGiftBoxBoombox : public ChristmasConsumableGiftBoxAsset {
  void OnGiftBoxOpened() override {
    Object().SetActive(true);
    skeleton->Play(showUpAnimation);
    // Queued behind the entrance on track 0, so the loop takes over when that clip ends instead of
    // cutting it off.
    skeleton->State().AddAnimation(0, playAnimation, true);
    StartRoutine(BounceOut(skeleton->Object(), movePoint1, movePoint2));
    PlaySoundAt(*this, InteractionSounds::BoxDrop, {.delay = 1.2f});
  }

  Ref<SkeletonAnimation> skeleton;
  AnimationRef showUpAnimation;
  AnimationRef playAnimation;
  Ref<GameObject> movePoint1;
  Ref<GameObject> movePoint2;
  DESIGNER_FIELDS(ChristmasConsumableGiftBoxBoombox, ChristmasConsumableGiftBoxAsset, skeleton, showUpAnimation,
                  playAnimation, movePoint1, movePoint2)
};

REGISTER(ChristmasConsumableGiftBoxBoombox)
