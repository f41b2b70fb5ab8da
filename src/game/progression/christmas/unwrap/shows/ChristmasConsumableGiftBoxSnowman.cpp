/*
 * Plays the show as one routine, started when the box opens: a wave inside the box, then a jump
 * out with the dance queued behind it. Both parts move the skeleton through two points with the
 * same helper. The jump does not begin until the first moves and the wave clip are both over.
 */
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"

// A snowman waves from the box, jumps out and dances.
class ChristmasConsumableGiftBoxSnowman : public ChristmasConsumableGiftBoxAsset {
  static constexpr const char* SHADOW_SLOT_NAME = "snowmanShadow";

  void OnGiftBoxOpened() override {
    Object().SetActive(true);
    StartRoutine(Perform());
  }

  Routine Perform() {
    const Ref<TrackEntry> wave = skeleton->Play(waveAnimation);
    co_await MoveToPoints(insideBoxMovePoint1, insideBoxMovePoint2, 0.26f, 0.45f);
    // The moves take 0.26 + 0.45 = 0.71 s; a longer wave is waited for here, a shorter one adds no
    // wait.
    co_await Until([wave] { return TrackEntry::IsDone(wave); });
    skeleton->Play(jumpAnimation);
    skeleton->State().AddAnimation(0, danceAnimation, true);
    // Fades the shadow out and back in beside the 1.1 s jump, as the tween is not awaited.
    Tween::Value(this, 1, 0, 0.5f).PingPong(1).OnUpdate(this, [this](float alpha) {
      skeleton->GetSkeleton().SetSlotColor(SHADOW_SLOT_NAME, Color::WHITE.WithAlpha(alpha));
    });
    PlaySoundAt(*this, MainRoomToysSounds::TrampolineHit, {.delay = 0.25f});
    co_await MoveToPoints(outJumpPoint1, outJumpPoint2, 0.5f, 0.6f);
  }

  // The points are taken by value, so the routine holds its own references while it is suspended.
  Routine MoveToPoints(Ref<GameObject> point1, Ref<GameObject> point2, float duration1, float duration2) {
    co_await MoveTo(skeleton, point1, duration1, EaseType::easeInOutSine);
    co_await MoveTo(skeleton, point2, duration2, EaseType::easeOutBack);
  }

  Ref<SkeletonAnimation> skeleton;
  AnimationRef jumpAnimation;
  AnimationRef danceAnimation;
  AnimationRef waveAnimation;
  Ref<GameObject> insideBoxMovePoint1;
  Ref<GameObject> insideBoxMovePoint2;
  Ref<GameObject> outJumpPoint1;
  Ref<GameObject> outJumpPoint2;
  DESIGNER_FIELDS(ChristmasConsumableGiftBoxSnowman, ChristmasConsumableGiftBoxAsset, skeleton, jumpAnimation,
                  danceAnimation, waveAnimation, insideBoxMovePoint1, insideBoxMovePoint2, outJumpPoint1, outJumpPoint2)
};

REGISTER(ChristmasConsumableGiftBoxSnowman)
