#include "engine/base/maths/Random.h"
#include "engine/physics/3d/Collider.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"
#include "game/minigames/swipe/SwipeAndShootPowerupBomb.h"
#include "support/EngineTest.h"

namespace {

// The pool's bombs, its turning obstacles and the crates' give.
class SwipeHazardsTest : public EngineTest {
 protected:
  SwipeHazardsTest() { Spawn("template: audio/players"); }

  // A level of the game's own bombs, balloons, a power-up and a crate, laid out as `collectables` says.
  SwipeAndShootLevel& Level(const std::string& collectables, const std::string& obstacles = "") {
    SwipeAndShootLevel& level = *Spawn<SwipeAndShootLevel>(
        "SwipeAndShootLevel: {collectableParent: Collectables, obstacleParent: Obstacles}\n"
        "children:\n"
        "  - name: Collectables\n"
        "    children: [" +
        collectables +
        "]\n"
        "  - name: Obstacles\n"
        "    children: [" +
        obstacles + "]\n");
    RunFrames();
    return level;
  }

  template <class T>
  Ref<T> Named(const SwipeAndShootLevel& level, const std::string& name) {
    Ref<GameObject> found = level.Object().Find("Collectables/" + name);
    if (!found) found = level.Object().Find("Obstacles/" + name);
    return found->GetComponent<T>();
  }

  Ref<GameObject> collector = Spawn("name: Her");
};

// One bomb sets off those its blast reaches, and they set off theirs: every balloon within a blast pops, while the
// power-up and the crate in it stay as they were, the crate even while it is breakable. A bomb out of reach stays.
TEST_F(SwipeHazardsTest, ABlastPopsBalloonsAndSetsOffBombsInAChain) {
  SwipeAndShootLevel& level = Level(
      "{name: First, template: minigames/swipe/Bomb, position: [0, 0, 0]},"
      "{name: Second, template: minigames/swipe/Bomb, position: [1.7, 0, 0]},"
      "{name: Third, template: minigames/swipe/Bomb, position: [3.4, 0.3, 0]},"
      "{name: Near, template: minigames/swipe/Balloon, position: [4.6, 1, 0]},"
      "{name: Boost, template: minigames/swipe/Speed, position: [1.7, 1.2, 0]},"
      "{name: Far, template: minigames/swipe/Bomb, position: [7.5, 0, 0]},"
      "{name: Beyond, template: minigames/swipe/Balloon, position: [0, -3, 0]}",
      "{name: Crate, template: minigames/swipe/Crate, position: [3.4, -1.2, 0]}");
  int balloons = 0, powerups = 0;
  for (const Ref<SwipeAndShootCollectable>& each : level.Collectables())
    each->OnCollectableCollected.Add(collector.Get(), [&](SwipeCollectableType type) {
      ++(type == SwipeCollectableType::Balloon ? balloons : powerups);
    });
  level.SetObstaclesAsDestructable(true);
  EXPECT_FALSE(level.AnyBombIsExploding());

  Named<SwipeAndShootCollectable>(level, "First")->OnCollect(*collector);
  EXPECT_TRUE(level.AnyBombIsExploding());
  for (float waited = 0; waited < 5 && level.AnyBombIsExploding(); waited += FRAME) RunFrames();
  EXPECT_FALSE(level.AnyBombIsExploding());

  for (const char* gone : {"First", "Second", "Third", "Near"})
    EXPECT_FALSE(Named<SwipeAndShootCollectable>(level, gone)->CanCollect()) << gone;
  for (const char* left : {"Far", "Beyond", "Boost"})
    EXPECT_TRUE(Named<SwipeAndShootCollectable>(level, left)->CanCollect()) << left;
  EXPECT_FALSE(Named<SwipeAndShootObstacle>(level, "Crate")->Destroyed());
  EXPECT_EQ(balloons, 1);
  EXPECT_EQ(powerups, 3);  // The three bombs.
}

// A bump pushes a crate back by an amount that grows with the bump's impulse, within limits, and it comes back to
// where it rests; it gives way once a shot.
TEST_F(SwipeHazardsTest, ACrateGivesWayToABumpOnceAShot) {
  struct Case {
    float impulse, expected;
  };
  for (const Case each : {Case{100, 0.025f}, {500, 0.05f}, {1000, 0.07f}}) {
    SwipeAndShootLevel& level = Level("", "{name: Crate, template: minigames/swipe/Crate, position: [1, 2, 0]}");
    SwipeAndShootObstacle& crate = *Named<SwipeAndShootObstacle>(level, "Crate");
    const Vec3 rest = crate.Object().Position();
    crate.TryReactToHit({0, 1, 0}, {0, -each.impulse, 0});
    float furthest = 0;
    for (int step = 0; step < 30; ++step) {
      RunFrames();
      furthest = std::max(furthest, rest.y - crate.Object().Position().y);
      EXPECT_NEAR(crate.Object().Position().x, rest.x, 1e-5f);
    }
    EXPECT_NEAR(furthest, each.expected, 0.004f) << each.impulse;
    EXPECT_FALSE(crate.ReactingToHit());
    EXPECT_NEAR(glm::distance(crate.Object().Position(), rest), 0, 1e-4f) << each.impulse;

    crate.TryReactToHit({0, 1, 0}, {0, -each.impulse, 0});
    EXPECT_FALSE(crate.ReactingToHit()) << "twice in one shot";
    level.AllowObstacleHitReactions();
    crate.TryReactToHit({0, 1, 0}, {0, -each.impulse, 0});
    EXPECT_TRUE(crate.ReactingToHit()) << "after the next shot";
    level.Object().Destroy();
    RunFrames();
  }
}

// The turnstile turns until the level stops it, and again when it starts it; while she is big its logs give way to
// the trigger round it, and once broken it stays still whatever the level says.
TEST_F(SwipeHazardsTest, ATurnstileStopsStartsAndBreaks) {
  SwipeAndShootLevel& level = Level("", "{name: Turnstile, template: minigames/swipe/Spinner}");
  SwipeAndShootObstacle& turnstile = *Named<SwipeAndShootObstacle>(level, "Turnstile");
  GameObject& turn = *turnstile.Object().Find("Turn");
  const auto angle = [&] { return turn.LocalEulerAngles().z; };

  const float start = angle();
  RunSeconds(0.5f);
  EXPECT_GT(std::abs(angle() - start), 10.f);
  level.SetMovingObstacleStatus(false);
  RunFrames(2);
  const float stopped = angle();
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(angle(), stopped);
  level.SetMovingObstacleStatus(true);
  RunSeconds(0.5f);
  EXPECT_GT(std::abs(angle() - stopped), 10.f);

  const Ref<Collider> log = turnstile.Object().Find("Turn/Log1")->GetComponent<Collider>();
  GameObject& trigger = *turnstile.Object().Find("Trigger");
  EXPECT_TRUE(log->IsEnabled());
  EXPECT_FALSE(trigger.IsActiveInHierarchy());
  level.SetObstaclesAsDestructable(true);
  EXPECT_FALSE(log->IsEnabled());
  EXPECT_TRUE(trigger.IsActiveInHierarchy());
  EXPECT_TRUE(turnstile.CanCollect());
  EXPECT_TRUE(turnstile.Object().Find("Turn/Piece3")->IsActiveInHierarchy());

  turnstile.OnCollect(*collector);
  EXPECT_TRUE(turnstile.Destroyed());
  RunFrames(2);
  const float broken = angle();
  level.SetMovingObstacleStatus(false);
  level.SetMovingObstacleStatus(true);
  level.SetObstaclesAsDestructable(false);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(angle(), broken);
  EXPECT_FALSE(log->IsEnabled());
}

}  // namespace
