/*
 * Checks how the restaurant, flying and swipe games read and write their saved progress. The tests
 * put raw texts or numbers into SavedData, or act through a game's data manager, and then compare
 * what the manager reports and what is stored. The stored texts are compared whole, so a renamed
 * or reordered field fails here.
 */
#include "engine/render/sprites/Sprite.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/FlyingGameRewards.h"
#include "game/minigames/restaurant/FoodGameDataManager.h"
#include "game/minigames/swipe/SwipeDataManager.h"
#include "game/skins/data/ClothData.h"
#include "support/EngineTest.h"

namespace {

using MinigameProgressTest = EngineTest;
using MiniGames::Food::FoodGameDataManager;

// Each restaurant has its own key, so a text that can't be parsed empties that restaurant alone.
TEST_F(MinigameProgressTest, AnUnreadableRestaurantStartsAfreshAndSparesTheOthers) {
  SavedData::SetJSON("RestaurantLevelDataFastFood", "{oops");
  SavedData::SetJSON("RestaurantLevelDataDiner", R"({"FoodUnlockedLevels":[4],"Other":1})");
  FoodGameDataManager& food = FoodGameDataManager::Instance();
  EXPECT_TRUE(food.RestaurantLevelsData().at(RestaurantType::FastFood).FoodUnlockedLevels.empty());

  food.ModifyAndSaveRestaurantData(RestaurantType::Diner, [](auto& diner) { diner.FoodUnlockedLevels.push_back(2); });
  // Saving writes the known fields: the saved 4 stays ahead of the new 2, the missing IsUnlocked
  // is written as false, and Other is dropped.
  EXPECT_EQ(SavedData::GetJSON("RestaurantLevelDataDiner"), R"({"IsUnlocked":false,"FoodUnlockedLevels":[4,2]})");

  food.ClearRestaurantsData();
  EXPECT_EQ(SavedData::Find("RestaurantLevelDataDiner"), "");
  // Clearing makes no entry for a restaurant that had none.
  EXPECT_FALSE(SavedData::HasKey("RestaurantLevelDataRestaurant"));
}

TEST_F(MinigameProgressTest, OneFlyingHatWaitsAndIsAnnouncedOnlyWhenNew) {
  using enum LevelType;
  FlyingGameDataManager& flying = FlyingGameDataManager::Instance();
  struct Step {
    LevelType won, waiting;
    bool isShown;
  };
  // The steps run on one manager, so each depends on the one before. Winning Ocean again announces
  // nothing, Desert replaces Ocean, and Bonus leaves Desert waiting.
  for (const Step step :
       {Step{Ocean, Ocean, true}, {Ocean, Ocean, false}, {Desert, Desert, true}, {Bonus, Desert, false}}) {
    flying.UnlockHat(step.won);
    EXPECT_EQ(flying.IsHatUnlocked(), step.waiting);
    EXPECT_EQ(flying.IsHatShownInPopup, step.isShown);
  }
  EXPECT_EQ(SavedData::GetJSON("FlyingGameHatData"), R"({"IsUnlocked":1,"Type":1})");

  flying.ResetHatData();
  EXPECT_FALSE(flying.IsHatUnlocked());
}

TEST_F(MinigameProgressTest, WonClothesAreListedOnce) {
  const auto cap = Asset<ClothData>::Make();
  cap->clothType = ClothType::Hat;
  cap->SetName("cap");
  // The same cap is given twice in one call, and its name is stored once under its type.
  FlyingGameDataManager::Instance().UnlockClothes({cap, cap});
  EXPECT_EQ(SavedData::GetJSON("FlyingGameClothesData"), R"({"Hat":["cap"]})");
}

TEST_F(MinigameProgressTest, EveryFlyingAreaHasAPictureOfItsHat) {
  const auto rewards = Resources::Load<FlyingGameRewardsDataList>("minigames/flying/rewards");
  for (const LevelType area : EnumValues<LevelType>()) {
    // Relies on the order of the enum: areas up to and including Candy have a picture and those
    // after it have none. A new area placed before Candy needs one too.
    EXPECT_EQ(static_cast<bool>(rewards->TryGetUnlockedHat(area)), area <= LevelType::Candy) << EnumName(area);
  }
}

}  // namespace

namespace {

// Saved by an edit, a damaged file or an older table: the gift bar reads as empty, and a level outside the sequence
// starts it again.
TEST_F(MinigameProgressTest, TheSwipeGamesDamagedProgressReadsAsAFreshStart) {
  struct Case {
    const char* gift;
    float read;
  };
  // A full bar of 1 also reads as 0, so the values kept lie below 1.
  for (const Case each : {Case{"0.45", 0.45f}, {"NaN", 0}, {"7", 0}, {"-1", 0}, {"1", 0}, {"oops", 0}}) {
    SavedData::SetString("SwipeGiftProgress", each.gift);
    EXPECT_FLOAT_EQ(SwipeDataManager().GiftProgress(), each.read) << each.gift;
  }
  struct Level {
    int saved, played;
  };
  // For a sequence of 12 the last valid level is 11, so 12 itself starts again at 0.
  for (const Level each : {Level{5, 5}, {999, 0}, {-3, 0}, {12, 0}}) {
    SavedData::SetInt("SwipeEndlessLevelId", each.saved);
    SwipeDataManager swipe;
    EXPECT_EQ(swipe.EndlessLevelIDWithin(12), each.played) << each.saved;
    // The corrected level is written back, not just returned.
    EXPECT_EQ(SavedData::GetInt("SwipeEndlessLevelId"), each.played) << each.saved;
  }
}

}  // namespace
