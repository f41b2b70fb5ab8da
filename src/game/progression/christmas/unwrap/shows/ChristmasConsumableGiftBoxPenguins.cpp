/*
 * Runs the whole show as one routine, started when the box opens. The routine moves a shared
 * parent through three points, and its awaited moves set the pace, while both skeletons are given
 * the same clip at each stage. Tweens started without an await run beside those moves.
 */
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"

// Two penguins hop out, run to the side and dance.
class ChristmasConsumableGiftBoxPenguins : public ChristmasConsumableGiftBoxAsset {
  void OnGiftBoxOpened() override {
    Object().SetActive(true);
    StartRoutine(Perform());
    PlaySoundAt(*this, MainRoomToysSounds::SlideDown, {.volume = 0.6f, .delay = 0.2f});
  }

  Routine Perform() {
    SetPenguinsAnimation(jumpAnimation, true);
    // Local to the parent and not awaited, so the two part sideways during the parent's first 0.5
    // s move.
    Tween::MoveLocalX(penguinLeft, -1, 0.5f);
    Tween::MoveLocalX(penguinRight, 1, 0.5f);
    co_await MoveTo(penguinsParent, movePoint1, 0.5f, EaseType::easeInOutSine);
    co_await MoveTo(penguinsParent, movePoint2, 0.8f, EaseType::easeOutBack);
    SetPenguinsAnimation(idleAnimation, false);
    // The run starts about 1.8 s in: 0.5 + 0.8 for the moves, and 0.5 for this pause.
    co_await Seconds(0.5f);
    SetPenguinsAnimation(runAnimation, true);
    // The third point gives the final size as well as the place. Scaling takes 0.6 s of the 1 s
    // run, so it is done before they arrive.
    Tween::Scale(penguinsParent, movePoint3->LocalScale(), 0.6f).Ease(EaseType::easeInOutSine);
    co_await MoveTo(penguinsParent, movePoint3, 1, EaseType::easeInOutSine);
    SetPenguinsAnimation(danceAnimation, true);
  }

  void SetPenguinsAnimation(const AnimationRef& animation, bool loop) const {
    penguinLeft->Play(animation, loop);
    penguinRight->Play(animation, loop);
  }

  Ref<GameObject> penguinsParent;
  Ref<SkeletonAnimation> penguinLeft;
  Ref<SkeletonAnimation> penguinRight;
  AnimationRef idleAnimation;
  AnimationRef jumpAnimation;
  AnimationRef danceAnimation;
  AnimationRef runAnimation;
  Ref<GameObject> movePoint1;
  Ref<GameObject> movePoint2;
  Ref<GameObject> movePoint3;
  DESIGNER_FIELDS(ChristmasConsumableGiftBoxPenguins, ChristmasConsumableGiftBoxAsset, penguinsParent, penguinLeft,
                  penguinRight, idleAnimation, jumpAnimation, danceAnimation, runAnimation, movePoint1, movePoint2,
                  movePoint3)
};

REGISTER(ChristmasConsumableGiftBoxPenguins)
