#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/swipe/SwipeAndShootChar.h"
#include "game/minigames/swipe/SwipeAndShootController.h"
#include "game/minigames/swipe/SwipeDataManager.h"
#include "support/EngineTest.h"

namespace {

// Every level of the sequence, played to its end by a finger on the creature.
class SwipeRunTest : public EngineTest {
 protected:
  // Where her ring's middle turns back from the rim, about the field's middle, and how near a rock it passes.
  static constexpr float LEFT = -4.9f, RIGHT = 4.9f, TOP = 2.0f;
  static constexpr float ROCK_REACH = 0.62f + 0.5f + 0.08f;
  static constexpr float TURNSTILE_REACH = 1.2f + 0.5f + 0.1f;

  SwipeRunTest() {
    Screen::SetSize(1280, 720);
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
  }

  void Open(int level) {
    SwipeDataManager::Instance().SetEndlessLevelID(level);
    SceneManager::Instance().Load("SwipeAndShootGame");
    RunSeconds(1);
    pool = FindComponent<SwipeAndShootController>();
  }

  bool Ended() const { return pool->Won() || pool->Lost(); }

  // True once she may be shot and has all but stopped; false when the level has ended first.
  bool AwaitReady(float seconds = 20) {
    for (float waited = 0; waited < seconds; waited += FRAME) {
      if (Ended()) return false;
      if (pool->CanControlChar() && pool->Player().Body().Speed() < 0.4f) return true;
      RunFrames();
    }
    ADD_FAILURE() << "neither a shot nor an end within " << seconds << " s, at level " << pool->LevelIndex();
    return false;
  }

  void Finger(FingerEvent::Action action, Vec3 place) {
    Input::Push(FingerEvent{action, 0, Vec2(pool->MainCamera().WorldToScreen(place))});
    RunFrames();
  }

  // Puts a finger on her, draws it `length` towards `toward` in a fifth of a second, and lets go.
  void Shoot(Vec3 toward, float length) {
    const Vec3 from = pool->Player().Object().Position();
    Vec3 way = toward - from;
    way.z = 0;
    const Vec3 to = from + glm::normalize(way) * length;
    Finger(FingerEvent::Action::Down, from);
    for (int step = 1; step <= 12; ++step) Finger(FingerEvent::Action::Move, glm::mix(from, to, step / 12.f));
    Finger(FingerEvent::Action::Up, to);
  }

  Vec3 Field() const { return pool->ActiveLevel().Object().Position(); }

  struct Rock {
    Vec3 place;
    float reach;
  };
  std::vector<Rock> Rocks(bool cratesSolid = false) const {
    std::vector<Rock> rocks;
    if (const Ref<GameObject> parent = pool->ActiveLevel().Object().Find("Obstacles"))
      for (const Ref<GameObject>& rock : parent->Children()) {
        // A crate gives way while she is big, and a broken one is gone; a turnstile's logs sweep round it.
        const Ref<SwipeAndShootObstacle> crate = rock->GetComponent<SwipeAndShootObstacle>();
        if (!crate || ((cratesSolid || !crate->CanCollect()) && !crate->Destroyed()))
          rocks.push_back({rock->Position(), crate.As<SwipeAndShootObstacleSpinning>() ? TURNSTILE_REACH : ROCK_REACH});
      }
    return rocks;
  }

  bool Clear(Vec3 a, Vec3 b, bool cratesSolid = false) const {
    for (const Rock& rock : Rocks(cratesSolid)) {
      const Vec2 ab = Vec2(b - a), ar = Vec2(rock.place - a);
      const float t = std::clamp(glm::dot(ar, ab) / std::max(glm::dot(ab, ab), 1e-4f), 0.f, 1.f);
      if (glm::length(ar - ab * t) < rock.reach) return false;
    }
    return true;
  }

  // A child who looks before shooting: while she is big, a balloon that only crates hide; then a power-up in plain
  // view, then the nearest balloon in plain view, or else one off the rim.
  Vec3 Aim() const {
    const Vec3 from = pool->Player().Object().Position();
    if (std::ranges::any_of(pool->Player().ActiveEffects(),
                            [](const auto& effect) { return effect->Type() == SwipeAndShootEffectType::ScaleUp; }))
      for (const auto& collectable : pool->ActiveLevel().Collectables())
        if (collectable->CanCollect() && collectable->CollectableType() == SwipeCollectableType::Balloon &&
            Clear(from, collectable->Object().Position()) && !Clear(from, collectable->Object().Position(), true))
          return collectable->Object().Position();
    std::vector<Vec3> balloons;
    for (const auto& collectable : pool->ActiveLevel().Collectables())
      if (collectable->CanCollect() && collectable->CollectableType() == SwipeCollectableType::Powerup &&
          Clear(from, collectable->Object().Position()))
        return collectable->Object().Position();
    for (const auto& collectable : pool->ActiveLevel().Collectables())
      if (collectable->CanCollect() && collectable->CollectableType() == SwipeCollectableType::Balloon)
        balloons.push_back(collectable->Object().Position());
    std::ranges::sort(balloons, {}, [&](Vec3 b) { return glm::distance(b, from); });
    for (const Vec3& b : balloons)
      if (Clear(from, b)) return b;
    const Vec3 o = Field();
    for (const Vec3& b : balloons) {
      for (const Vec3& mirror : {Vec3(2 * (o.x + LEFT) - b.x, b.y, 0), Vec3(2 * (o.x + RIGHT) - b.x, b.y, 0),
                                 Vec3(b.x, 2 * (o.y + TOP) - b.y, 0)}) {
        // Where the way to the mirrored balloon meets the rim.
        const Vec3 way = mirror - from;
        float t = 1;
        if (mirror.x != b.x) t = ((mirror.x < b.x ? o.x + LEFT : o.x + RIGHT) - from.x) / way.x;
        if (mirror.y != b.y) t = (o.y + TOP - from.y) / way.y;
        const Vec3 bank = from + way * t;
        if (t > 0 && t < 1 && Clear(from, bank) && Clear(bank, b)) return mirror;
      }
    }
    return balloons.empty() ? from + Vec3(0, 1, 0) : balloons.front();
  }

  Ref<SwipeAndShootController> pool;
};

// Each level is won, with no rewind, by a child who aims at the balloons: the moves suffice.
TEST_F(SwipeRunTest, EveryLevelCanBeWonWithItsMoves) {
  Open(0);
  const int count = pool->LevelCount();
  for (int level = 0; level < count; ++level) {
    for (int seed = 1; seed <= 5; ++seed) {
      Random::Seed(seed * 100 + level);
      Open(level);
      while (AwaitReady()) {
        const Vec3 aim = Aim();
        // Hard enough to carry her a little past it.
        Shoot(aim, std::clamp((glm::distance(aim, pool->Player().Object().Position()) + 1.5f) / 4, 0.8f, 3.f));
      }
      EXPECT_TRUE(pool->Won()) << "level " << level << " seed " << seed << ": "
                               << pool->ActiveLevel().CountOf(SwipeCollectableType::Balloon) << " balloons, "
                               << pool->RemainingMoves() << " shots left";
    }
  }
}

// The end of the last move waits for the blasts still spreading: the level is lost only once they are over, and a
// blast that pops the last balloon wins it at once. Her move is told to end while the chain runs.
TEST_F(SwipeRunTest, TheLastMoveWaitsForTheBlasts) {
  for (const bool cornerFirst : {false, true}) {
    Random::Seed(7);
    Open(5);
    ASSERT_TRUE(pool->ActiveLevel().Object().Find("Collectables/Bomb2")) << "the bombs' level";
    const auto taken = [&](const char* name) {
      return pool->ActiveLevel()
          .Object()
          .Find(std::string("Collectables/") + name)
          ->GetComponent<SwipeAndShootCollectable>();
    };
    // Gentle shots down at the rim, away from the bombs, until none is left.
    for (int shot = 0; shot < 20 && pool->RemainingMoves() > 0; ++shot) {
      ASSERT_TRUE(AwaitReady());
      Shoot(pool->Player().Object().Position() + Vec3(0, -1, 0), 0.6f);
    }
    ASSERT_EQ(pool->RemainingMoves(), 0);
    ASSERT_TRUE(taken("Bomb2")->CanCollect());
    if (cornerFirst) taken("Balloon4")->OnCollect(pool->Object());
    taken("Bomb2")->OnCollect(pool->Object());
    pool->Player().OnMoveComplete.Raise();
    bool wonWhileExploding = false;
    while (pool->ActiveLevel().AnyBombIsExploding()) {
      EXPECT_FALSE(pool->Lost()) << "while a blast spreads";
      wonWhileExploding = wonWhileExploding || pool->Won();
      RunFrames();
    }
    RunFrames();
    EXPECT_EQ(pool->Won(), cornerFirst);
    EXPECT_EQ(wonWhileExploding, cornerFirst);
    EXPECT_EQ(pool->Lost(), !cornerFirst);
    EXPECT_EQ(pool->ActiveLevel().CountOf(SwipeCollectableType::Balloon) - (cornerFirst ? 0 : 1),
              std::ranges::count_if(pool->ActiveLevel().Collectables(), [](const auto& each) {
                return each->CollectableType() == SwipeCollectableType::Balloon && !each->CanCollect();
              }));
  }
}

// Shots of every strength in every direction: each level comes to its end, won or lost, once the shots run out.
TEST_F(SwipeRunTest, RandomShotsAlwaysEndTheLevel) {
  Open(0);
  const int count = pool->LevelCount();
  for (int seed = 1; seed <= 8; ++seed) {
    for (int level = 0; level < count; ++level) {
      Random::Seed(seed * 10 + level);
      Open(level);
      int shots = 0;
      while (AwaitReady() && shots < 30) {
        const float angle = Random::Range(0.f, 360.f);
        Shoot(pool->Player().Object().Position() + Vec3(std::cos(angle), std::sin(angle), 0),
              Random::Range(0.5f, 3.5f));
        ++shots;
      }
      for (float waited = 0; waited < 10 && !Ended(); waited += FRAME) RunFrames();
      EXPECT_TRUE(Ended()) << "level " << level << " seed " << seed << " after " << shots << " shots";
    }
  }
}

}  // namespace
