#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/skeleton/tracks/TrackEntry.h"
#include "game/bridges/DeviceInfoManager.h"
#include "game/config/GameSettings.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/minigames/swipe/SwipeAndShootChar.h"
#include "game/minigames/swipe/SwipeAndShootController.h"
#include "game/minigames/swipe/SwipeAndShootPowerupBomb.h"
#include "game/minigames/swipe/SwipeAndShootPowerupMagnet.h"
#include "game/minigames/swipe/SwipeAndShootPowerupPortal.h"
#include "game/minigames/swipe/SwipeAndShootSlowingObstacle.h"
#include "game/minigames/swipe/SwipeDataManager.h"
#include "game/minigames/swipe/SwipeFloatingFx.h"
#include "game/toys/pool/WaterPool.h"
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
    // A level with pictures of its own may take a little longer to come up.
    for (float waited = 0; waited < 5 && SceneTransitionController::Instance().RaycastBlockActive(); waited += FRAME)
      RunFrames();
    pool = FindComponent<SwipeAndShootController>();
  }

  bool Ended() const { return pool->Won() || pool->Lost(); }

  // The first level of the sequence that holds a T.
  template <class T>
  Ref<T> OpenLevelWith() {
    Open(0);
    for (int level = 0; level < pool->LevelCount(); ++level) {
      Open(level);
      if (const Ref<T> found = pool->ActiveLevel().Object().GetComponentInChildren<T>()) return found;
    }
    ADD_FAILURE() << "no level holds one";
    return nullptr;
  }
  SwipeAndShootChar& Her() const { return const_cast<SwipeAndShootChar&>(pool->Player()); }
  float Speed() const { return pool->Player().Body().Speed(); }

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
    // A whirlpool in plain view whose other end has a balloon in plain view.
    for (const auto& collectable : pool->ActiveLevel().Collectables())
      if (const Ref<SwipeAndShootPowerupPortal> portal = collectable.As<SwipeAndShootPowerupPortal>())
        for (const Vec3& b : balloons)
          if (portal->CanTeleport() && Clear(from, portal->Object().Position()) &&
              Clear(portal->LinkedPortal().Object().Position(), b))
            return portal->Object().Position();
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

  // A pair of whirlpools in the open water of the first level, low on the left and on the right.
  std::pair<Ref<SwipeAndShootPowerupPortal>, Ref<SwipeAndShootPowerupPortal>> OpenPair() {
    Open(0);
    const Ref<GameObject> pair = Spawn(R"(
      name: Pair
      children:
        - {name: In, template: minigames/swipe/Portal, position: [-3.5, -1.5, 0], SwipeAndShootPowerupPortal: {linkedPortal: Out}}
        - {name: Out, template: minigames/swipe/Portal, position: [3.5, -1.5, 0], SwipeAndShootPowerupPortal: {linkedPortal: In}})",
                                       {.position = Field()});
    RunFrames(2);
    return {pair->Find("In")->GetComponent<SwipeAndShootPowerupPortal>(),
            pair->Find("Out")->GetComponent<SwipeAndShootPowerupPortal>()};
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
        // Hard enough to carry her a little past it; as hard as she can where lily pads would slow her.
        const bool leaves =
            static_cast<bool>(pool->ActiveLevel().Object().GetComponentInChildren<SwipeAndShootSlowingObstacle>());
        Shoot(aim, leaves ? 3.f
                          : std::clamp((glm::distance(aim, pool->Player().Object().Position()) + 1.5f) / 4, 0.8f, 3.f));
      }
      EXPECT_TRUE(pool->Won()) << "level " << level << " seed " << seed << ": "
                               << pool->ActiveLevel().CountOf(SwipeCollectableType::Balloon) << " balloons, "
                               << pool->RemainingMoves() << " shots left";
    }
  }
}

// On a weak device the pool shows no water surface, and nothing on it casts a shadow or bobs, the lily pads neither;
// the level is won as ever. From the middle class up all of it stays.
TEST_F(SwipeRunTest, AWeakDeviceHasNoWaterShadowsOrBobbing) {
  int leafLevel = -1;
  for (const auto& [memoryMb, weak] : {std::pair{1024, true}, {2000, true}, {3000, false}}) {
    GameSettings::Current().memoryMb = memoryMb;
    DeviceInfoManager::Instance();
    DeviceInfoManager::Renew();
    Random::Seed(3);
    if (leafLevel < 0) {
      OpenLevelWith<SwipeAndShootSlowingObstacle>();
      leafLevel = pool->LevelIndex();
    } else {
      Open(leafLevel);
    }
    ASSERT_TRUE(WaterPool::Current());
    EXPECT_EQ(WaterPool::Current()->Object().IsActiveInHierarchy(), !weak) << memoryMb;

    std::vector<std::pair<Ref<GameObject>, Vec3>> bobbers;
    int balloons = 0;
    for (const Ref<SwipeAndShootCollectable>& collectable : pool->ActiveLevel().Collectables()) {
      if (const Ref<GameObject> shadow = collectable->Object().Find("Shadow"))
        EXPECT_EQ(shadow->IsActiveInHierarchy(), !weak) << memoryMb << " " << collectable->Object().Name();
      for (const Ref<SwipeFloatingFx>& fx : collectable->Object().GetComponentsInChildren<SwipeFloatingFx>()) {
        EXPECT_EQ(fx->IsEnabled(), !weak) << memoryMb << " " << fx->Object().Name();
        bobbers.emplace_back(fx->Object(), fx->Object().LocalPosition());
      }
      balloons += collectable->CollectableType() == SwipeCollectableType::Balloon;
    }
    ASSERT_GT(balloons, 0);
    ASSERT_GT(bobbers.size(), static_cast<size_t>(balloons)) << "balloons and lily pads";
    RunSeconds(2);
    for (const auto& [bobber, rest] : bobbers)
      EXPECT_EQ(bobber->LocalPosition() == rest, weak) << memoryMb << " " << bobber->Name();

    if (!weak) continue;
    while (AwaitReady()) Shoot(Aim(), 3);
    EXPECT_TRUE(pool->Won()) << memoryMb;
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

// On her last shot the magnet holds the end of the move while it still pulls: a balloon that it brings in after she
// has come to rest still pops, and wins, and the level is not lost first.
TEST_F(SwipeRunTest, TheMagnetHoldsTheLastMoveWhileItPulls) {
  const Ref<SwipeAndShootPowerupMagnet> magnet = OpenLevelWith<SwipeAndShootPowerupMagnet>();
  ASSERT_TRUE(magnet);
  std::vector<Ref<SwipeAndShootCollectable>> balloons;
  for (const auto& collectable : pool->ActiveLevel().Collectables())
    if (collectable->CollectableType() == SwipeCollectableType::Balloon) balloons.push_back(collectable);
  ASSERT_GE(balloons.size(), 2u);
  // All but one balloon are brought to her, and all but one shot is spent gently into the bottom rim.
  for (size_t i = 1; i < balloons.size(); ++i) {
    balloons[i]->Object().SetPosition(pool->Player().Object().Position());
    RunFrames(3);
  }
  ASSERT_FALSE(Ended());
  while (pool->RemainingMoves() > 1 && AwaitReady()) Shoot(pool->Player().Object().Position() + Vec3(0, -1, 0), 0.5f);
  ASSERT_TRUE(AwaitReady());
  balloons[0]->Object().SetPosition(pool->Player().Object().Position() + Vec3(-6, 0, 0));
  const Vec3 ahead = pool->Player().Object().Position() + Vec3(0, 1.3f, 0);
  magnet->Object().SetPosition(ahead);
  RunFrames(2);
  Shoot(ahead, 0.6f);
  ASSERT_EQ(pool->RemainingMoves(), 0);
  for (float waited = 0; waited < 5 && !(magnet->IsActive() && Speed() < 0.05f); waited += FRAME) RunFrames();
  ASSERT_TRUE(magnet->IsActive());
  ASSERT_FALSE(Ended());
  // A balloon far off in the ring, pulled on while her move would end, then let come.
  for (float held = 0; held < 2 && !Ended(); held += FRAME) {
    balloons[0]->Object().SetPosition(magnet->Object().Position() + Vec3(magnet->AttractionRadius() + 0.3f, 0, 0.4f));
    RunFrames();
  }
  EXPECT_FALSE(Ended()) << "the move ended while the magnet pulled";
  for (float waited = 0; waited < 5 && !Ended(); waited += FRAME) RunFrames();
  EXPECT_TRUE(pool->Won());
  EXPECT_FALSE(pool->Lost());
}

// The whirlpools let her out at her own speed, or at 5 when she came in slower than 4, along her right when she all
// but stood still; and always at the other one.
TEST_F(SwipeRunTest, AWhirlpoolLetsHerOutTheWaySheCameIn) {
  const auto [in, out] = OpenPair();
  const Ref<GameObject> swimmer = Spawn(R"(
    name: Swimmer
    Rigidbody: {useGravity: false, freezePosition: Z}
    children: [{name: Picture}])",
                                        {.position = Field() + Vec3(0, 1, 0)});
  struct Case {
    Vec2 in, right, out;
  };
  for (const Case& each : {Case{{10, 0}, {1, 0}, {10, 0}}, {{0, 3}, {1, 0}, {0, 5}}, {{0.05f, 0}, {0, 1}, {0, 5}}}) {
    in->SetEnterVelocity(each.in, each.right);
    in->TeleportChar(*swimmer);
    const Vec3 velocity = swimmer->GetComponent<Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.x, each.out.x, 1e-4f) << each.in.x << "," << each.in.y;
    EXPECT_NEAR(velocity.y, each.out.y, 1e-4f) << each.in.x << "," << each.in.y;
    EXPECT_NEAR(swimmer->Position().x, out->Object().Position().x, 1e-4f);
    swimmer->GetComponent<Rigidbody>()->SetVelocity(Vec3(0));
    RunSeconds(0.5f);
  }
}

// The way out stays shut for a moment behind whatever came through. She swims over it then, at her own speed, and
// afterwards the whirlpools still take her.
TEST_F(SwipeRunTest, AWayOutStillShutIsSwumOver) {
  const auto [in, out] = OpenPair();
  ASSERT_TRUE(AwaitReady());
  // Something without a collider goes through first, and shuts the way out behind it.
  const Ref<GameObject> other = Spawn("{name: Other, children: [{name: Picture}]}", {.position = Field()});
  in->OnCollect(*other);
  for (float waited = 0; waited < 1 && in->IsActive(); waited += FRAME) RunFrames();
  ASSERT_FALSE(out->CanTeleport());
  // She is shot across it, up and to the right.
  const Vec3 exit = out->Object().Position();
  Her().Object().SetPosition(exit + Vec3(-1, -0.7f, 0));
  RunFrames(2);
  Shoot(exit + Vec3(1, 0.7f, 0), 1.5f);
  float nearest = 10, speedThere = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    const float distance = glm::distance(Vec2(Her().Object().Position()), Vec2(exit));
    if (distance < nearest) nearest = distance, speedThere = Speed();
  }
  EXPECT_LT(nearest, 0.6f);
  EXPECT_GT(speedThere, 2) << "stopped dead over the shut way out";
  EXPECT_TRUE(Her().ActiveEffects().empty());
  // Once it has opened again, a whirlpool takes her as before.
  RunSeconds(1);
  ASSERT_TRUE(AwaitReady());
  const Vec3 from = Her().Object().Position();
  const bool nearerOut = glm::distance(from, exit) < glm::distance(from, in->Object().Position());
  const Ref<SwipeAndShootPowerupPortal> into = nearerOut ? out : in;
  Shoot(into->Object().Position(), 1.5f);
  const Vec3 there = into->LinkedPortal().Object().Position();
  for (float waited = 0; waited < 3 && glm::distance(Vec2(Her().Object().Position()), Vec2(there)) > 1; waited += FRAME)
    RunFrames();
  EXPECT_LT(glm::distance(Vec2(Her().Object().Position()), Vec2(there)), 1) << "the whirlpool let her by";
}

// In the lily pads she keeps about a third of her speed and her shots are weak; leaving them she speeds up again.
TEST_F(SwipeRunTest, TheLeavesSlowHerAndLetHerGo) {
  const Ref<SwipeAndShootSlowingObstacle> leaves = OpenLevelWith<SwipeAndShootSlowingObstacle>();
  ASSERT_TRUE(leaves);
  ASSERT_TRUE(AwaitReady());
  Shoot(leaves->Object().Position() + Vec3(0, 3, 0), 3);
  float before = 0;
  for (int frame = 0; frame < 60 && !leaves->IsActive(); ++frame) {
    before = Speed();
    RunFrames();
  }
  ASSERT_TRUE(leaves->IsActive());
  EXPECT_EQ(Her().ShootForceMost(), SwipeAndShootSlowingObstacle::OBSTACLE_MAX_SHOOT_FORCE);
  EXPECT_NEAR(Speed() / before, 0.36f, 0.06f);
  for (int frame = 0; frame < 120 && leaves->IsActive(); ++frame) {
    before = Speed();
    RunFrames();
  }
  ASSERT_FALSE(leaves->IsActive());
  EXPECT_EQ(Her().ShootForceMost(), SwipeAndShootChar::DEFAULT_MAX_SHOOT_FORCE);
  EXPECT_NEAR(Speed() / before, 1.3f, 0.15f);
}

// What she takes shows on her: a bomb and a magnet light her up, the lily pads make her wince.
TEST_F(SwipeRunTest, SheReactsToWhatSheTakes) {
  // Brought to her where she rests; her animation once it has been taken.
  const auto reaction = [&](GameObject& taken, const auto& isTaken) {
    if (!AwaitReady()) return std::string("ended");
    taken.SetPosition(Her().Object().Position() + Vec3(0, 0, taken.Position().z));
    for (int frame = 0; frame < 10 && !isTaken(); ++frame) RunFrames();
    return isTaken() ? Her().CharSkeleton().State().Current(0)->Clip()->name : std::string("not taken");
  };
  const Ref<SwipeAndShootPowerupBomb> bomb = OpenLevelWith<SwipeAndShootPowerupBomb>();
  ASSERT_TRUE(bomb);
  EXPECT_EQ(reaction(bomb->Object(), [&] { return bomb->IsExploding(); }), "ringPowerUp") << "a bomb";
  const Ref<SwipeAndShootPowerupMagnet> magnet = OpenLevelWith<SwipeAndShootPowerupMagnet>();
  ASSERT_TRUE(magnet);
  EXPECT_EQ(reaction(magnet->Object(), [&] { return magnet->IsActive(); }), "ringPowerUp") << "a magnet";
  const Ref<SwipeAndShootSlowingObstacle> leaves = OpenLevelWith<SwipeAndShootSlowingObstacle>();
  ASSERT_TRUE(leaves);
  EXPECT_EQ(reaction(leaves->Object(), [&] { return leaves->IsActive(); }), "ringHitLight") << "the lily pads";
}

// Under a whirlpool her wake is gone, so that none is drawn from the way in to the way out; it comes back with her.
TEST_F(SwipeRunTest, AWhirlpoolTakesHerWakeAway) {
  const auto [in, out] = OpenPair();
  const Ref<TrailRenderer> wake = Her().Object().GetComponentInChildren<TrailRenderer>();
  ASSERT_TRUE(wake);
  ASSERT_TRUE(AwaitReady());
  Shoot(in->Object().Position(), 3);
  bool wakeSeen = false;
  for (int frame = 0; frame < 120 && !in->IsActive(); ++frame) {
    RunFrames();
    wakeSeen = wakeSeen || wake->PointCount() > 1;
  }
  ASSERT_TRUE(in->IsActive());
  EXPECT_TRUE(wakeSeen) << "she went too slowly to leave a wake";
  for (int frame = 0; frame < 60 && in->IsActive(); ++frame) {
    EXPECT_FALSE(wake->IsEnabled());
    EXPECT_EQ(wake->PointCount(), 0);
    RunFrames();
  }
  ASSERT_FALSE(in->IsActive());
  EXPECT_TRUE(wake->IsEnabled());
  RunFrames(10);
  // It lies only along her way on from the way out.
  ASSERT_GT(wake->PointCount(), 0);
  const float gone = glm::distance(Vec2(Her().Object().Position()), Vec2(out->Object().Position()));
  for (int i = 0; i < wake->PointCount(); ++i)
    EXPECT_LT(glm::distance(Vec2(wake->Point(i)), Vec2(out->Object().Position())), gone + 0.3f)
        << "a wake from the way in";
}

}  // namespace
