/*
 * Cross-checks the economy tables, so that a change of price, recipe, egg or lock in one of them
 * cannot leave an animal out of reach or a key too dear. The fixture loads the tables shared by
 * both tests, and Entry looks up the shop record of a single kind. The first test collects every
 * way to get an animal, the second compares prices with rewards.
 */
#include "game/core/data/RewardsData.h"
#include "game/creatures/machines/MatchingSchemeData.h"
#include "game/minigames/framework/MinigamesLockData.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/eggs/EggRewardsData.h"
#include "game/progression/portal/PortalData.h"
#include "game/rooms/scenes/SecondRoom.h"
#include "game/rooms/shop/AnimalSpawnData.h"
#include "support/EngineTest.h"

namespace {

using enum AnimalTypes;

class EconomyTest : public EngineTest {
 protected:
  // The enumerator's name is the key within the shop resource, so renaming a kind means renaming
  // its record too.
  static Asset<AnimalSpawnData> Entry(AnimalTypes kind) {
    return Resources::Load<AnimalSpawnData>("economy/shop#" + EnumName(kind));
  }

  const Asset<MatchingSchemeData> recipes = Resources::Load<MatchingSchemeData>("economy/recipes");
  const Asset<PortalData> portal = Resources::Load<PortalData>("economy/portal");
  const Asset<EggRewardsData> restaurantEggs = Resources::Load<EggRewardsData>("economy/restaurant-eggs");
  const Asset<MinigamesLockData> gameLocks = Resources::Load<MinigamesLockData>("economy/game-locks");
};

TEST_F(EconomyTest, EveryKindIsHadInExactlyOneWay) {
  // Starts with the kinds that no table below supplies. None is among them because EnumValues
  // lists it as well.
  std::vector<AnimalTypes> ways{None,    ZizuvIdidu,         Ladybug,
                                Mermaid, portal->SpawnEgg(), ChristmasEventDataManager::EventAnimalType()};
  for (const auto& entry : Resources::LoadAll<AnimalSpawnData>("economy/shop")) {
    if (entry->IsSoldForCoins() || entry->IsGivenAtStart()) ways.push_back(entry->AnimalType());
  }
  for (const AnimalTypes kind : restaurantEggs->LockedAnimals().Keys()) {
    ways.push_back(kind);
  }
  for (const AnimalCombination& recipe : recipes->Combinations()) {
    EXPECT_TRUE(Entry(recipe.type1)->IsSoldForCoins() && Entry(recipe.type2)->IsSoldForCoins());
    // The pair is passed in reverse, so a recipe has to match whichever animal comes first.
    ways.push_back(recipes->TryMatch(recipe.type2, recipe.type1));
  }
  // Duplicates count in this comparison: a kind both sold and hatched fails just like a kind with
  // no way at all.
  EXPECT_THAT(ways, testing::UnorderedElementsAreArray(EnumValues<AnimalTypes>()));
}

TEST_F(EconomyTest, TheFirstHatchPaysForTheSecondEggAndEveryKeyIsCheap) {
  const Asset<RewardsData> rewards = Resources::Load<RewardsData>("progression/rewards");
  EXPECT_LE(Entry(StrawberryFluff)->Price(), rewards->eggHatchRewardCoins);

  std::vector<AnimalTypes> keys{SecondRoom::UNLOCKING_ANIMAL, portal->UnlockAfterAnimal1(),
                                portal->UnlockAfterAnimal2()};
  for (const LockedGames& lock : gameLocks->GameLocksList()) {
    if (lock.game == GamesList::Jumper) {
      // This kind has no place among the priced keys, which must all be sold for coins.
      EXPECT_EQ(lock.lockItem, ZizuvIdidu);
    } else {
      keys.push_back(lock.lockItem);
    }
  }
  for (const AnimalTypes kind : keys) {
    EXPECT_TRUE(Entry(kind)->IsSoldForCoins()) << EnumName(kind);
    EXPECT_LE(Entry(kind)->Price(), 5 * rewards->jumperFinishBonusCoins) << EnumName(kind);
  }
}

}  // namespace
