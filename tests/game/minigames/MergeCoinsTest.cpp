#include <algorithm>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/minigames/MergeSceneTest.h"

namespace MiniGames::Merge {
namespace {

// The merge game's own scene, at a level past the tutorial. The tower is built and loaded through the board's own
// operations, as the controller does it, so that more eggs sink in one rise than there are free clouds, as often as the
// test needs: a child meets that only now and then.
class MergeCoinsTest : public MergeSceneTest {
 protected:
  void Open(int seed) {
    OpenLevel(3, seed);
    ASSERT_EQ(Board().PlatformsWithAnimal().size(), 1u) << "the first egg";
    Board().OnCameraHeightIncrease.Add(&game->MainCamera(), [this](int sinking) { sunk = sinking; });
  }

  static bool IsSettled(const MergePlatform& platform) {
    return platform.Object().IsActiveSelf() && !platform.IsMoving() && !platform.IsCollapsing();
  }

  static bool IsTopUp(const MergePlatform& platform) {
    return platform.State() == PlatformState::CoinSpawned || platform.State() == PlatformState::Blocked;
  }

  std::set<const MergePlatform*> TopUps() const {
    std::set<const MergePlatform*> found;
    for (const Ref<MergePlatform>& platform : Board().SpawnedPlatforms()) {
      if (IsTopUp(*platform)) found.insert(platform.Get());
    }
    return found;
  }

  // The tower rises a step, as when the next egg needs a cloud of its own; the sunk eggs and creatures.
  int Rise() {
    sunk = -1;
    Board().FindOrSpawnNewPlatform(
        [](const MergePlatform& p) { return p.HasEmptySpot() && !p.Object().IsActiveSelf(); }, true,
        PlatformState::Empty);
    EXPECT_GE(sunk, 0) << "the tower did not rise";
    return sunk;
  }

  // An egg on every settled free cloud but the highest `spared`.
  void FillAllBut(int spared) {
    std::vector<Ref<MergePlatform>> free;
    for (const Ref<MergePlatform>& platform : Board().SpawnedPlatforms()) {
      if (IsSettled(*platform) && platform->HasEmptySpot()) free.push_back(platform);
    }
    std::ranges::sort(free, std::greater{}, [](const Ref<MergePlatform>& p) { return p->MovePosition().y; });
    for (size_t i = static_cast<size_t>(spared); i < free.size(); ++i)
      Board().SpawnEggOnEmptyPlatform(*free[i], AnimalTypes::ZizuvIdidu, 0);
  }

  // Climbs with an egg on every settled cloud but the highest `spared`, until a rise sinks some; the eggs sunk by that
  // rise, the free clouds at it, and the clouds that came with it.
  struct Sinking {
    int sunk = 0;
    int free = 0;
    std::set<const MergePlatform*> came;
  };
  Sinking ClimbUntilSinking(int spared) {
    for (int rise = 0; rise < 12; ++rise) {
      FillAllBut(spared);
      const int free = Board().GetEmptyPlatformsCount();
      const std::set<const MergePlatform*> before = TopUps();
      const int sinking = Rise();
      std::set<const MergePlatform*> came;
      for (const MergePlatform* platform : TopUps()) {
        if (!before.contains(platform)) came.insert(platform);
      }
      if (sinking > 0) return {sinking, free, came};
      EXPECT_TRUE(came.empty()) << "clouds came after a rise that sank nothing";
      RunSeconds(1.2f);
    }
    ADD_FAILURE() << "no egg sank in 12 rises";
    return {};
  }

  void Finger(FingerEvent::Action action, Vec3 place) {
    Input::Push(FingerEvent{action, 0, Vec2(game->MainCamera().WorldToScreen(place))});
    RunFrames();
  }

  Ref<MergePlatform> FindCoin() const {
    for (const Ref<MergePlatform>& platform : Board().SpawnedPlatforms()) {
      if (platform->State() == PlatformState::CoinSpawned) return platform;
    }
    return nullptr;
  }

  void Tap(Vec3 place) {
    Finger(FingerEvent::Action::Down, place);
    Finger(FingerEvent::Action::Up, place);
  }

  // A tower topped up with a coin, settled, under the first seed that brings a coin rather than a sweet. With
  // `hatched`, the first egg is hatched by taps, and its creature stands on the cloud that sinks.
  Ref<MergePlatform> TopUpWithCoin(bool hatched) {
    for (int seed = 1; seed <= 8; ++seed) {
      Open(seed);
      if (hatched) {
        const Ref<MergePlatform> first = Board().PlatformsWithAnimal().front();
        for (int tap = 0; tap <= MergeEgg::TAP_TO_HATCH_COUNT && first->HasEgg(); ++tap)
          Tap(first->Egg().Object().Position() + Vec3(0, 0.7f, 0));
        RunSeconds(1.2f);
        EXPECT_TRUE(first->HasAdultAnimal()) << "the first egg did not hatch";
      }
      ClimbUntilSinking(0);
      if (FindCoin()) break;
    }
    RunSeconds(1.2f);
    return FindCoin();
  }

  int sunk = -1;
};

TEST_F(MergeCoinsTest, ARiseThatSinksMoreEggsThanThereAreFreeCloudsBringsTheDifferenceAsCoinsOrSweets) {
  for (const int free : {0, 1, 2}) {
    SCOPED_TRACE("free clouds: " + std::to_string(free));
    Open(1);
    const Sinking rise = ClimbUntilSinking(free);
    ASSERT_GE(rise.sunk, 1);
    ASSERT_EQ(rise.free, free);
    EXPECT_EQ(static_cast<int>(rise.came.size()), std::max(0, rise.sunk - free));
    // They fly in from below, and only count as free once they have settled.
    for (const MergePlatform* platform : rise.came) EXPECT_TRUE(platform->IsMoving());
  }
}

TEST_F(MergeCoinsTest, NearlyHalfOfTheCloudsThatTopTheTowerUpCarrySweets) {
  int coins = 0;
  int sweets = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    Open(seed);
    for (const MergePlatform* platform : ClimbUntilSinking(0).came)
      ++(platform->State() == PlatformState::Blocked ? sweets : coins);
  }
  ASSERT_GE(coins + sweets, 40);
  const float share = static_cast<float>(sweets) / static_cast<float>(coins + sweets);
  EXPECT_GT(share, 0.25f) << sweets << " sweets of " << coins + sweets;
  EXPECT_LT(share, 0.65f) << sweets << " sweets of " << coins + sweets;
}

TEST_F(MergeCoinsTest, ATapOnACoinPaysTwoWithTheCoinSound) {
  const Ref<MergePlatform> coin = TopUpWithCoin(false);
  ASSERT_TRUE(coin) << "no seed brought a coin";
  const int before = PlayerDataManager::Instance().Coins();
  heard.clear();
  Tap(coin->Coin().Object().Position());
  RunFrames(2);
  EXPECT_EQ(coin->State(), PlatformState::Empty);
  EXPECT_FALSE(coin->Coin().Object().IsActiveSelf());
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), before + 2);
  EXPECT_THAT(heard, testing::Contains(testing::HasSubstr("CoinPickUp")));
}

// The creature of the first egg is saved from its sinking cloud onto the coin's.
TEST_F(MergeCoinsTest, ACreatureCarriedOntoACoinTakesIt) {
  const Ref<MergePlatform> coin = TopUpWithCoin(true);
  ASSERT_TRUE(coin) << "no seed brought a coin";
  Ref<MergePlatform> from;
  for (const Ref<MergePlatform>& platform : Board().PlatformsWithAnimal()) {
    if (platform->HasAdultAnimal() && platform->IsCollapsing()) from = platform;
  }
  ASSERT_TRUE(from && from->Animal().IsDraggable()) << "no creature on a sinking cloud";
  const AnimalTypes kind = from->Animal().AnimalType();

  const int before = PlayerDataManager::Instance().Coins();
  heard.clear();
  const Vec3 start = from->Animal().Object().Position() + Vec3(0, 0.8f, 0);
  const Vec3 end = coin->Object().Position() + Vec3(0, 0.6f, 0);
  Finger(FingerEvent::Action::Down, start);
  for (int step = 1; step <= 20; ++step)
    Finger(FingerEvent::Action::Move, start + (end - start) * (static_cast<float>(step) / 20));
  Finger(FingerEvent::Action::Up, end);
  RunFrames(2);
  EXPECT_TRUE(coin->HasAdultAnimal());
  EXPECT_EQ(coin->Animal().AnimalType(), kind);
  EXPECT_FALSE(coin->Coin().Object().IsActiveSelf());
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), before + 2);
  EXPECT_THAT(heard, testing::Contains(testing::HasSubstr("CoinPickUp")));
}

}  // namespace
}  // namespace MiniGames::Merge
