#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/skeleton/tracks/TrackEntry.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"
#include "game/minigames/swipe/SwipeCharAnimator.h"
#include "game/minigames/swipe/SwipeGameFloater.h"
#include "support/EngineTest.h"

namespace {

using SwipeLooksTest = EngineTest;

// A cheer for a balloon never cuts another short, while a bump does; each reaction ends in the idle one.
TEST_F(SwipeLooksTest, BalloonCheersWaitForEachOtherButBumpsCutIn) {
  SwipeCharAnimator& animator = *Spawn<SwipeCharAnimator>(R"(
SkeletonAnimation: {skeletonData: creatures/adult/Adult, skin: Mermaid}
SwipeCharAnimator:
  charSkeleton: .
  idleAnimRef: creatures/adult/Adult#ringIdle
  lightHitAnimRef: creatures/adult/Adult#ringHitLight
  heavyHitAnimRef: creatures/adult/Adult#ringHitHeavy
  balloonCollectAnimRefs: [creatures/adult/Adult#ringCheer]
  powerupCollectAnimRef: creatures/adult/Adult#ringPowerUp)");
  RunFrames();
  AnimationState& state = animator.CharSkeleton().State();
  const auto name = [&] { return state.Current(0)->Clip()->name; };
  EXPECT_EQ(name(), "ringIdle");

  animator.PlayBalloonCollectedAnim();
  RunSeconds(0.3f);
  const Ref<TrackEntry> cheer = state.Current(0);
  EXPECT_EQ(name(), "ringCheer");
  animator.PlayBalloonCollectedAnim();  // A second balloon while she cheers.
  RunFrames();
  EXPECT_EQ(state.Current(0), cheer);
  EXPECT_GT(cheer->TrackTime(), 0.25f);

  animator.PlayCharBumpAnim(true);
  RunFrames();
  EXPECT_EQ(name(), "ringHitHeavy");
  animator.PlayBalloonCollectedAnim();  // The bump forgot the cheer: this one plays.
  RunFrames();
  EXPECT_EQ(name(), "ringCheer");
  RunSeconds(1.5f);
  EXPECT_EQ(name(), "ringIdle");
  EXPECT_TRUE(state.Current(0)->Loops());
}

// The ring's stretch lies over its bump at the weight it is given; a bump plays once and leaves its track empty.
TEST_F(SwipeLooksTest, TheRingStretchesByItsWeightAndBumpsBack) {
  SwipeGameFloater& ring = *Spawn<SwipeGameFloater>(R"(
SkeletonAnimation: {skeletonData: minigames/swipe/RingSkeleton}
SwipeGameFloater: {bumpAnimRef: minigames/swipe/RingSkeleton#bump, stretchAnimRef: minigames/swipe/RingSkeleton#stretch,
                   floaterSkeleton: .})");
  AnimationState& state = ring.Object().GetComponent<SkeletonAnimation>()->State();
  const auto bump = [&] {
    const Ref<TrackEntry> entry = state.Current(SwipeGameFloater::BUMP_TRACK);
    return entry && entry->Clip() ? entry->Clip()->name : "";
  };
  RunFrames();
  const Ref<TrackEntry> stretch = state.Current(SwipeGameFloater::STRETCH_TRACK);
  ASSERT_TRUE(stretch);
  EXPECT_EQ(stretch->Clip()->name, "stretch");
  EXPECT_EQ(stretch->Weight(), 0);
  ring.UpdateStretch(0.4f);
  EXPECT_FLOAT_EQ(stretch->Weight(), 0.4f);
  EXPECT_EQ(bump(), "");
  ring.PlayBumpAnim();
  RunSeconds(0.1f);
  EXPECT_EQ(bump(), "bump");
  RunSeconds(0.6f);
  EXPECT_EQ(bump(), "");
  EXPECT_EQ(state.Current(SwipeGameFloater::STRETCH_TRACK), stretch);
}

// A balloon bursts into bits of the colour that goes with the picture the level drew for it, and its shadow goes with
// it.
TEST_F(SwipeLooksTest, APoppedBalloonsBitsTakeItsColour) {
  const Ref<GameObject> level = Spawn(R"(
SwipeAndShootLevel:
  collectableParent: Collectables
  balloonSprites: [minigames/swipe/pictures#balloon-rose, minigames/swipe/pictures#balloon-sky, minigames/swipe/pictures#balloon-sun]
  balloonColors: ["#FF0000", "#00FF00", "#0000FF"]
children:
  - {name: Collectables, children: [{name: Balloon1, template: minigames/swipe/Balloon}]})");
  RunFrames();
  const Ref<SwipeAndShootBalloon> balloon = level->GetComponentInChildren<SwipeAndShootBalloon>();
  const std::string drawn = balloon->SpriteRenderer()->GetSprite()->Name();
  const Color expected = drawn.ends_with("rose")  ? Color(1, 0, 0)
                         : drawn.ends_with("sky") ? Color(0, 1, 0)
                                                  : Color(0, 0, 1);
  const Ref<GameObject> she = Spawn("name: Her");
  balloon->OnCollect(*she);
  EXPECT_FALSE(balloon->Object().Find("Shadow")->IsActiveSelf());
  const Ref<ParticleSystem> bits = FindComponent<ParticleSystem>();
  ASSERT_TRUE(bits);
  EXPECT_EQ(bits->Object().Name(), "BalloonPop");
  EXPECT_EQ(bits->color.Evaluate(0.5f), expected) << drawn;
}

// A power-up's twinkles stay where it waited when it is taken, or taken while one of its kind acts, and run out nine
// times as fast.
TEST_F(SwipeLooksTest, ATakenPowerUpLeavesItsTwinklesToRunOut) {
  for (const bool fake : {false, true}) {
    const Ref<SwipeAndShootEffect> boost =
        Spawn("template: minigames/swipe/Speed", {.position = Vec3(2, 1, 0)})->GetComponent<SwipeAndShootEffect>();
    RunFrames();
    const Ref<ParticleSystem> twinkles = boost->Object().Find("Sparkles")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(twinkles->IsPlaying());
    const Ref<GameObject> she = Spawn("name: Her", {.position = Vec3(1, 1, 0)});
    if (fake)
      boost->SetFakeCollected(*she);
    else
      boost->OnCollect(*she);
    EXPECT_EQ(boost->IsActive(), !fake);
    EXPECT_FALSE(boost->Object().Find("Sparkles")) << fake;
    EXPECT_NEAR(twinkles->Object().Position().x, 2, 1e-4) << fake;
    EXPECT_EQ(twinkles->simulationSpeed, 9) << fake;
    EXPECT_FALSE(twinkles->IsPlaying()) << fake;
  }
}

}  // namespace
