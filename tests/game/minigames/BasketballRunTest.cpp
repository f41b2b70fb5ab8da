#include "engine/base/maths/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/basketball/BasketballAnimals.h"
#include "game/minigames/basketball/BasketballCannon.h"
#include "game/minigames/basketball/BasketballGameController.h"
#include "game/storage/SavedData.h"
#include "support/EngineTest.h"

namespace {

using State = BasketballGameState;

class BasketballRunTest : public EngineTest {
 protected:
  static constexpr float FINGER_REACH = 3;
  static constexpr float SETTLED = 0.35f;
  static constexpr float RELEASE_LEAD = 2 * FRAME;  // The lift, and the frame in which the cannon sees it.

  BasketballRunTest() {
    Screen::SetSize(1280, 720);
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
  }

  static void Grow(AnimalTypes kind) {
    AnimalDataManager::Instance().AddNewAnimalData(kind, {});
    AnimalDataManager::Instance().SetAnimalLifeType(kind, AnimalLifeTypes::Adult);
  }

  void Open() {
    SceneManager::Instance().Load("Basketball");
    RunSeconds(2);
    court = FindComponent<BasketballGameController>();
  }

  // True once the cannon is loaded for play; false when the run has ended first.
  bool AwaitLoaded(float seconds = 20) {
    for (float waited = 0; waited < seconds; waited += FRAME) {
      if (court->State() == State::Win || court->State() == State::Lose) return false;
      if (court->State() == State::Gameplay && court->Cannon().State() == ToyState::Equipped) return true;
      RunFrames();
    }
    ADD_FAILURE() << "neither a loaded cannon nor an end within " << seconds << " s, at level "
                  << court->CurrentLevel();
    return false;
  }

  void Finger(FingerEvent::Action action, Vec3 place) {
    Input::Push(FingerEvent{action, 0, Vec2(court->MainCamera().WorldToScreen(place))});
    RunFrames();
  }

  // Turns the barrel by a drag from the cannon and lets go. With no angle it aims into the basket, as the dots
  // show it, for as long as it takes the barrel to come round.
  void Shoot(std::optional<float> angle = std::nullopt) {
    const BasketballCannon& cannon = court->Cannon();
    Finger(FingerEvent::Action::Down, cannon.Muzzle());
    std::optional<float> chosen;
    for (float held = 0; held < 6; held += FRAME) {
      float barrel = cannon.BarrelAngle();
      if (barrel > 180) barrel -= 360;
      // The steepest way in first, then the one nearest to it as the basket moves, so that the aim holds still.
      const std::optional<float> goal = angle ? angle : court->AimIntoBasket(RELEASE_LEAD, chosen);
      if (goal) chosen = goal;
      // With no way in just now, the barrel holds still until the basket comes round.
      const float target = goal.value_or(barrel);
      Finger(FingerEvent::Action::Move, cannon.Pivot() + BasketballCannon::UpAt(target) * FINGER_REACH);
      barrel = cannon.BarrelAngle();
      if (barrel > 180) barrel -= 360;
      if (goal && std::abs(barrel - target) < SETTLED) {
        break;
      }
    }
    Finger(FingerEvent::Action::Up, cannon.Pivot() + BasketballCannon::UpAt(angle.value_or(-30)) * FINGER_REACH);
  }

  Ref<BasketballPlayer> PlayerIn(BasketballAnimalState state, float seconds = 6) {
    for (float waited = 0; waited < seconds; waited += FRAME) {
      for (const Ref<BasketballPlayer>& player : FindComponents<BasketballPlayer>())
        if (player->State() == state) return player;
      RunFrames();
    }
    return nullptr;
  }

  // Where nothing holds it up and nothing moves it: lying on a ledge, as far as the game can tell.
  static void HoldStill(BasketballPlayer& player, Vec3 place) {
    player.RigidBody().SetKinematic(true);
    player.RigidBody().SetUseGravity(false);
    player.Object().SetPosition(place);
  }

  Ref<BasketballGameController> court;
};

TEST(BasketballCannonTest, TheBarrelStaysWithinSixtyDegreesOfUpright) {
  struct Case {
    float angle, expected;
  };
  for (const Case& each : {Case{30, 30}, Case{75, 60}, Case{-30, 330}, Case{-90, 300}, Case{200, 300}, Case{0, 0}}) {
    EXPECT_FLOAT_EQ(BasketballCannon::ClampAngle(each.angle, -60, 60), each.expected) << each.angle;
  }
}

TEST(BasketballCannonTest, TheDotsLieOnTheFliersPath) {
  const Vec3 up = BasketballCannon::UpAt(-40);
  const std::vector<Vec3> dots = BasketballCannon::Trajectory(Vec3(0), up, 10, {0, -7, 0});
  ASSERT_EQ(dots.size(), 18u);  // Steps 6, 9, ... 57.
  // A body stepped as physics steps one: the speed first, then the place.
  Vec3 place = up * 0.6f;
  Vec3 velocity = up * 10.f;
  for (int step = 0; step <= 6; ++step) {
    velocity += Vec3(0, -7, 0) * Time::FIXED_DELTA;
    place += velocity * Time::FIXED_DELTA;
  }
  EXPECT_NEAR(dots.front().x, place.x, 1e-4);
  EXPECT_NEAR(dots.front().y, place.y, 1e-4);
}

TEST(BasketballSkinsTest, KindsAreHandedOutFromThoseThatHaveGrown) {
  using enum AnimalTypes;
  const auto pick = [](std::vector<AnimalTypes> available) {
    return BasketballGameController::PickRandomSkins(available, FluffyDeer, 3, 3);
  };
  EXPECT_TRUE(pick({}).empty());
  EXPECT_EQ(pick({FluffyDeer, Moon}), (std::vector{FluffyDeer, StrawberryFluff}));
  const std::vector<AnimalTypes> many =
      pick({Moon, FluffyDeer, Parrot, Coral, SunnyBear, Mermaid, PolarBear, DragonFluff});
  ASSERT_EQ(many.size(), 7u);
  EXPECT_EQ(many.front(), FluffyDeer);
  for (size_t i = 0; i < many.size(); ++i)
    EXPECT_EQ(std::count(many.begin(), many.end(), many[i]), 1) << EnumName(many[i]);
}

// Every level of the table, on three basket places each: the dots show a way in, and one of the three creatures that
// take it scores.
TEST_F(BasketballRunTest, EveryLevelCanBeScoredByAnAimTheDotsShow) {
  Open();
  for (int level = 0; level < court->LevelCount(); ++level) {
    for (int seed = 1; seed <= 3; ++seed) {
      Random::Seed(seed * 100 + level);
      court->DebugPlayLevel(level);
      bool scored = false;
      for (int attempt = 0; attempt < 3 && !scored && AwaitLoaded(); ++attempt) {
        bool seen = false;
        for (float waited = 0; waited < 3 && !(seen = court->AimIntoBasket().has_value()); waited += FRAME) RunFrames();
        ASSERT_TRUE(seen) << "no aim into the basket at level " << level;
        Shoot();
        for (float waited = 0; waited < 8 && !scored; waited += FRAME) {
          RunFrames();
          scored = court->CurrentLevel() != level || court->State() == State::Win;
        }
      }
      EXPECT_TRUE(scored) << "level " << level << " seed " << seed;
      if (court->State() != State::Gameplay && court->State() != State::LevelTransition) Open();
    }
  }
}

// Shots in every direction: each run goes on loading the cannon until it ends in a popup.
TEST_F(BasketballRunTest, RandomAimsAlwaysLoadTheCannonAgainOrEndTheRun) {
  for (int seed = 1; seed <= 6; ++seed) {
    Random::Seed(seed);
    Open();
    court->DebugPlayLevel(static_cast<int>(Random::Range(0, court->LevelCount())));
    int shots = 0;
    while (AwaitLoaded() && shots < 40) {
      Shoot(Random::Range(-60.f, 60.f));
      ++shots;
    }
    EXPECT_TRUE(court->State() == State::Win || court->State() == State::Lose) << "seed " << seed;
    EXPECT_GE(shots, 3) << "seed " << seed;
  }
}

TEST_F(BasketballRunTest, AScorerCaughtAboveTheFloorStillMovesTheLevelOn) {
  Open();
  ASSERT_TRUE(AwaitLoaded());
  Shoot();
  const Ref<BasketballPlayer> scorer = PlayerIn(BasketballAnimalState::AddToRow);
  ASSERT_TRUE(scorer);
  HoldStill(*scorer, scorer->Object().Position() + Vec3(0, 1, 0));
  RunSeconds(2.5f);
  EXPECT_EQ(court->CurrentLevel(), 1);
  EXPECT_TRUE(AwaitLoaded());
}

TEST_F(BasketballRunTest, AShotThatComesToRestAboveTheFloorCountsAsLanded) {
  Open();
  ASSERT_TRUE(AwaitLoaded());
  Shoot(-10);
  const Ref<BasketballPlayer> flier = PlayerIn(BasketballAnimalState::InAir);
  ASSERT_TRUE(flier);
  RunSeconds(0.3f);
  HoldStill(*flier, flier->Object().Position());
  RunSeconds(2.5f);
  EXPECT_NE(flier->State(), BasketballAnimalState::InAir);
  EXPECT_EQ(court->InQueue(), 2);
  EXPECT_TRUE(AwaitLoaded());
}

// An edited save: no kind that may play has grown up, and the count of trophies is below zero.
TEST_F(BasketballRunTest, BadSavedValuesPlayOn) {
  Grow(AnimalTypes::FluffyDragonfly);
  PlayerDataManager::Instance().SetTrophieLevel(-1);
  SavedData::SetString(BasketballGameController::HIGHSCORE_FLAG, "lots");
  Open();
  for (const Ref<BasketballPlayer>& player : FindComponents<BasketballPlayer>())
    EXPECT_EQ(player->Type(), AnimalTypes::StrawberryFluff);
  EXPECT_TRUE(court->UiManager().Progress().IsActive());
  court->DebugEndLevel();
  RunFrames();
  EXPECT_EQ(court->State(), State::Win);
  EXPECT_EQ(PlayerDataManager::Instance().TrophieLevel(), 1);
  EXPECT_TRUE(BasketballGameController::IsTrophyOwned(3));
  EXPECT_EQ(SavedData::GetInt(BasketballGameController::HIGHSCORE_FLAG), 3);
}

}  // namespace
