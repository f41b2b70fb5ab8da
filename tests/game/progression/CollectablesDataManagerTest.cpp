/*
 * Checks the collectables store from both sides, seeding or breaking its saved keys before the
 * store is first asked for, then comparing what its getters count with what ends up in the saved
 * JSON.
 */
#include "game/progression/collectables/data/CollectablesDataManager.h"

#include "game/creatures/records/AnimalDataManager.h"
#include "support/EngineTest.h"

namespace {

using CollectablesDataManagerTest = EngineTest;

TEST_F(CollectablesDataManagerTest, CountsTheStarsThatAreLeftUntilThePortalsCreatureExists) {
  SavedData::SetJSON("AvailableStars", "[0,3,4]");
  SavedData::SetJSON("AvailableDrawingStars", "[1]");
  SavedData::SetInt("CollectedJumperPortalStar", 1);
  CollectablesDataManager& collectables = CollectablesDataManager::Instance();
  // Three available stars, one drawing star and the collected jumper star: 3 + 1 + 1 = 5.
  EXPECT_EQ(collectables.GetTotalPortalStarsCount(), 5);

  collectables.SetCollectedBasketballPortalStar(true);
  // The drawing star is still open, so this holds only once that list is emptied; the three in
  // AvailableStars do not matter to it.
  EXPECT_FALSE(collectables.CollectedPortalStarsInMiniGames());
  collectables.SetAvailableDrawingPortalStars({});
  EXPECT_TRUE(collectables.CollectedPortalStarsInMiniGames());

  EXPECT_TRUE(collectables.HasPortalStars());
  AnimalDataManager::Instance().AddNewAnimalData(AnimalTypes::Black, {});
  EXPECT_FALSE(collectables.HasPortalStars());
}

TEST_F(CollectablesDataManagerTest, StickersCountOnceTheEggIsWon) {
  constexpr AnimalTypes KIND = AnimalTypes::Lemonade;
  const std::string key = "EggRewardAnimalDataLemonade";
  SavedData::SetJSON(key, "not json");
  CollectablesDataManager& collectables = CollectablesDataManager::Instance();

  collectables.SetEggRewardsStickerUnlocked(KIND, 2, 3);
  // Index 3 would fit the 5 passed here, but the list keeps the length 3 of the first call, so
  // both indexes are ignored.
  for (const int beyond : {-1, 3}) collectables.SetEggRewardsStickerUnlocked(KIND, beyond, 5);
  EXPECT_EQ(collectables.GetUnlockedStickersCount(KIND), 0);
  EXPECT_FALSE(collectables.IsEggRewardsStickerUnlocked(KIND, 3));

  collectables.SetEggRewardAnimalUnlocked(KIND);
  EXPECT_EQ(collectables.GetUnlockedStickersCount(KIND), 1);
  EXPECT_EQ(SavedData::GetJSON(key),
            R"({"IsEggUnlocked":true,"IsEggSpawned":false,"CollectedStickers":[false,false,true]})");

  collectables.ClearEggRewardsData();
  EXPECT_FALSE(collectables.IsEggRewardsStickerUnlocked(KIND, 2));
  EXPECT_EQ(SavedData::Find(key), "");
  // Clearing leaves no empty records behind for kinds that never had one.
  EXPECT_FALSE(SavedData::HasKey("EggRewardAnimalDataCupcake"));
}

}  // namespace
