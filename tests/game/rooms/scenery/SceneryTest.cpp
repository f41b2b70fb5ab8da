/*
 * Spawns scenery from short scene texts, lets simulated time run, and checks where objects end up,
 * which way they face and which sprite or animation they show. The first three tests build their
 * own small scenes and read the result after a number of frames or seconds. The background
 * character tests share a fixture whose Show has to run first, because it fills the reference that
 * Playing and the clicks go through.
 */
#include <set>

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/scenery/characters/ParrotAnimator.h"
#include "support/EngineTest.h"

namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, ShadowsAndParallaxFollowTheirTarget) {
  const auto scene = Spawn(R"(
    children:
      - {name: Ball, position: [4, 6, 2], PutObjectOnGround: {}}
      - {name: Shade, rotation: 30, Shadow: {target: Ball, offset: 0.1}}
      - {name: Hills, position: [1, 1], HorizontalParallax: {target: Ball, rate: 0.5}}
      - {name: Sky, position: [0, 1], VerticalParallax: {target: Ball, rate: 0.5, offsetY: -1}})");
  const auto at = [&](const char* name) { return scene->Find(name)->Position(); };
  RunFrames();
  EXPECT_FLOAT_EQ(at("Ball").y, RoomBase::GetYFromZ(2));

  scene->Find("Ball")->SetPosition({6, 10, 2});
  RunFrames();
  EXPECT_EQ(at("Shade"), Vec3(6, RoomBase::GetYFromZ(2) + 0.1f, 2.01f));
  // The parallax takes half of the target's x itself, 1 + 6 * 0.5 = 4. Half of the ball's move
  // from 4 to 6 would have given 2.
  EXPECT_EQ(at("Hills"), Vec3(4, 1, 0));
  EXPECT_FLOAT_EQ(at("Sky").y, 5);

  scene->Find("Ball")->SetPosition({6, 0, 2});
  RunFrames();
  EXPECT_FLOAT_EQ(at("Sky").y, 5);
}

TEST_F(SceneryTest, AShipInSightTurnsOnlyAtItsEndsAndFacesForward) {
  Spawn("{position: [0, 0, -10], Camera: {size: 5}}");
  const auto ship = Spawn(R"(
    SpriteRenderer: rooms/scenery/life#ship
    ShipMover: {minX: -2, maxX: 1, speeds: [0.0167], switchSpeedAfterTime: [0.1]})");
  // The ship covers about one unit a second, so it is near 0.5 now. After 2.5 seconds it has gone
  // 1 to the right end and 1.5 back, which gives -0.5. A negative x scale goes with moving right.
  RunSeconds(0.5f);
  EXPECT_NEAR(ship->Position().x, 0.5f, 0.05f);
  EXPECT_LT(ship->LocalScale().x, 0);
  RunSeconds(2);
  EXPECT_NEAR(ship->Position().x, -0.5f, 0.05f);
  EXPECT_GT(ship->LocalScale().x, 0);
}

TEST_F(SceneryTest, ALightWithJustItsOnPictureBlinksBetweenThatAndNothing) {
  const auto light = Spawn<SpriteRenderer>(R"(
    template: rooms/scenery/StarLight
    BlinkingLight: {justOnSprite: true, randomOnState: false, blinkInterval: 1})");
  // Half a second of lead puts every sample in the middle of a one second interval, away from the
  // moment of switching.
  RunSeconds(0.5f);
  for (const bool on : {true, false, true, false}) {
    EXPECT_EQ(static_cast<bool>(light->GetSprite()), on);
    RunSeconds(1);
  }
}

class BackgroundCharTest : public EngineTest {
 protected:
  void Show(const std::string& path) {
    Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {size: 5}}");
    Spawn("{template: audio/players}");
    character = Spawn<BackgroundCharAnimator>("{template: rooms/scenery/" + path + "}");
    character->Init();
  }
  std::string Playing() const { return character->Object().GetComponent<SkeletonAnimation>()->AnimationName(); }

  Ref<BackgroundCharAnimator> character;
};

TEST_F(BackgroundCharTest, TheParrotChangesBetweenSleepingAndWakingOnlyThroughItsTransitions) {
  const std::set<std::string> beginsAsleep = {"doze", "dream", "wakeUp"};
  const std::set<std::string> endsAsleep = {"doze", "dream", "fallAsleep"};
  Show("parrot/Parrot");
  std::set<std::string> seen;
  // The time limit makes a missing animation fail the count below instead of looping forever.
  for (std::string before = Playing(); seen.size() < 7 && Time::Now() < 1000; before = Playing()) {
    RunSeconds(0.5f);
    if (Playing() == before) continue;
    // Both sides must agree: doze to wakeUp is true and true, while doze to fallAsleep would be
    // true and false.
    EXPECT_EQ(endsAsleep.contains(before), beginsAsleep.contains(Playing())) << before << ", " << Playing();
    seen.insert(Playing());
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST_F(BackgroundCharTest, OneReactionPlaysAtATimeAndNothingLeavesItDeaf) {
  Show("penguin/Penguin");
  character->OnPointerClick({});
  RunSeconds(0.8f);
  // Neither this click nor the second Init may restart the jump. A restarted one would be only 0.5
  // seconds old at the next check, and the jump is known to last at least 0.8.
  character->OnPointerClick({});
  character->Init();
  EXPECT_EQ(Playing(), "jump");
  RunSeconds(0.5f);
  EXPECT_EQ(Playing(), "idle");

  character->OnPointerClick({});
  // Switching the object off cuts the jump short, so its normal end is not reached. The next click
  // must still be accepted.
  character->Object().SetActive(false);
  character->Object().SetActive(true);
  character->Init();
  EXPECT_EQ(Playing(), "idle");
  character->OnPointerClick({});
  EXPECT_EQ(Playing(), "jump");
}

}  // namespace
