/*
 * Checks what the player's progress looks like as saved text and how it is read back, including
 * damaged text and ambiguous dates. Tests either call setters and inspect SavedData, or plant raw
 * text in SavedData and ask the getters. The planted text has to be in place before the value is
 * first read, because a timer that has been loaded is not read again.
 */
#include "game/core/data/PlayerDataManager.h"

#include "game/core/data/TempDataManager.h"
#include "support/ServicesTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

class PlayerDataManagerTest : public ServicesTest {
 protected:
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
};

TEST_F(PlayerDataManagerTest, ProgressIsStoredInItsFormsAndComesBack) {
  Launch();
  Player().SetPortalState(PortalStates::SpawnStar);
  Player().SetPortalMinigameLevel(4);
  Player().SetIsMermaidBedOpened(true);
  Player().SetPictureLock(7, false);
  Player().SetMatchingAnimalType(1, AnimalTypes::Mermaid);
  Player().SetSmoothieMakerColor({1, 0.5f, 0});
  Player().UnlockCloth(ClothType::Hat, "Crown");
  // Unlocking the same item twice must leave a single "Crown" in the stored list.
  Player().UnlockCloth(ClothType::Hat, "Crown");
  Player().SetAnimalClothing(AnimalTypes::FireFox, {{ClothType::Hat, "Crown"}});
  Player().SetAnimalClothing(AnimalTypes::Moon, {{ClothType::Bow, "Red"}});
  // An empty set of clothes removes the animal's entry, so the stored text names FireFox and not
  // Moon.
  Player().SetAnimalClothing(AnimalTypes::Moon, {});
  Player().AddRoomExtension(RoomID::Second, {-12.5f, 8});
  Player().SetLastTime(DateTime::Now());
  Quit();

  const std::pair<const char*, const char*> stored[] = {{"Portal", "3"},
                                                        {"MinigameLevel", "0"},
                                                        {"MermaidBedState", "1"},
                                                        {"PictureLocks7", "0"},
                                                        {"MatchingAnimalType1", "25"},
                                                        {"SmoothieMakerColor", "RGBA(1.000, 0.500, 0.000, 1.000)"},
                                                        {"UnlockedClothes", R"({"Hat":["Crown"]})"},
                                                        {"AnimalClothes", R"({"FireFox":{"Hat":"Crown"}})"},
                                                        {"PermanentRoomExtensions", R"({"1":{"x":-12.5,"y":8.0}})"},
                                                        {"LastTime", "2024-06-01T12:00:00.0000000+00:00"}};
  // The raw texts are compared because a changed key or format would make existing saves
  // unreadable, even if setters and getters still agreed with one another.
  for (const auto& [key, text] : stored) EXPECT_EQ(SavedData::GetString(key), text) << key;

  EXPECT_EQ(Player().GetCurrentPresetJumperLevel(JumperPresetTypes::Normal), 4);
  EXPECT_TRUE(Player().IsMermaidBedOpened() && Player().GetPictureLock(6) && !Player().GetPictureLock(7));
  EXPECT_EQ(Player().SmoothieMakerColor(), (Color{1, 0.5f, 0}));
  EXPECT_TRUE(Player().IsClothUnlocked(ClothType::Hat, "Crown"));
  EXPECT_EQ(Player().GetAnimalClothing(AnimalTypes::FireFox).GetOr(ClothType::Hat), "Crown");
  EXPECT_EQ(Player().GetRoomExtension(RoomID::Second, {-1, 1}).x, -12.5f);
  // No extension was added for Main, so the fallback passed in comes back; for Second the stored
  // -12.5 wins over it.
  EXPECT_EQ(Player().GetRoomExtension(RoomID::Main, {-1, 1}).x, -1);
  EXPECT_EQ(Player().LastTime(), NOON);
}

TEST_F(PlayerDataManagerTest, OnlyEarnedCoinsCountForTheScene) {
  Player().AddCoins(20);
  Player().AddCoins(5, true);
  // The total may fall below zero: 20 + 5 - 35 = -10. The scene's gain stays at 20, since neither
  // the amount added with true nor the negative one counts towards it.
  Player().AddCoins(-35);
  EXPECT_EQ(SavedData::GetInt("Coins"), -10);
  EXPECT_EQ(TempDataManager::Instance().CoinsGainedInScene, 20);
}

TEST_F(PlayerDataManagerTest, ADamagedValueCostsOnlyItself) {
  SavedData::SetString("AnimalClothes", R"({"FireFox":{"Hat")");
  SavedData::SetString("UnlockedClothes", "  ");
  SavedData::SetString("AnimalAges", R"({"Moon":2})");
  EXPECT_THAT(Player().GetAnimalsClothing(), IsEmpty());
  EXPECT_EQ(Player().GetAnimalAge(AnimalTypes::Moon), 2);
  // The cut-off JSON reads as empty and is logged. The blank text is not reported, and AnimalAges
  // still loads, so one bad key does not spoil its neighbours.
  EXPECT_THAT(Logged("The saved value "), ElementsAre(StartsWith("\"AnimalClothes\"")));
}

// A date such as 3/5/2024 can be read month first or day first. The reading is chosen by comparing
// the timer with the last known time, noon on 1 June 2024, and with its expected length of 1800
// seconds. Take the third case: month first it runs from 5 March to 5 April, but day first from 3
// May 23:50 to 4 May 00:20, which is exactly 1800 seconds, so the day comes first.
TEST_F(PlayerDataManagerTest, ATimerInACountrysOwnFormIsRepaired) {
  struct Case {
    const char* start;
    const char* end;
    DateParts repairedStart;
  };
  const Case cases[] = {{"3/6/2024 10:00", "3/6/2024 10:30", {2024, 3, 6, 10}},      // plausible as it is
                        {"6/2/2024 10:00", "6/2/2024 10:30", {2024, 2, 6, 10}},      // begins tomorrow
                        {"3/5/2024 23:50", "4/5/2024 00:20", {2024, 5, 3, 23, 50}},  // lasts a month
                        {"5/3/2024 10:00", "5/3/2024 10:30", {2024, 3, 5, 10}},      // the other reading ends sooner
                        {"5/13/2024 10:00", "6/1/2024 10:30", {2024, 5, 13, 10}},    // there is no 13th month
                        {"2024-06-02T10:00:00.0000000", "2024-06-02T10:30:00.0000000", {2024, 6, 2, 10}}};
  Player().SetLastTime(NOON);
  for (const Case& each : cases) {
    // The start text doubles as its own key, so no case can pick up a start that belongs to
    // another.
    SavedData::SetString(each.start, each.start);
    SavedData::SetString("end", each.end);
    EXPECT_EQ(Player().LoadAndFixDate(each.start, "end", 1800).value().start, DateTime(each.repairedStart))
        << each.start;
  }
}

TEST_F(PlayerDataManagerTest, ATimerIsLoadedOnceAndWrittenBackExactly) {
  SavedData::SetString("LastTime", "1/6/2024 09:00");
  SavedData::SetString("WashingMachineStartTime", "1/6/2024 23:50");
  SavedData::SetString("WashingMachineWorkEnd", "2/6/2024 00:20");
  // The result is midnight of 1 June; the 09:00 in the text is not kept.
  EXPECT_EQ(Player().LastTime(), NOON.Date());
  // Until the timer is loaded, its end reads as MinValue, whatever the saved text says.
  EXPECT_EQ(Player().WashingMachineEndTime(), DateTime::MinValue());

  Player().LoadAndTryFixWashingMachineTimes(1800);
  // The repaired end is written back year first, so a later launch has nothing left to guess.
  EXPECT_EQ(SavedData::GetString("WashingMachineWorkEnd"), "2024-06-02T00:20:00.0000000");
  SavedData::SetString("WashingMachineWorkEnd", "1/1/2001");
  // The second call must not read the text planted above: the end stays at 00:20 on 2 June.
  Player().LoadAndTryFixWashingMachineTimes(1800);
  EXPECT_EQ(Player().WashingMachineEndTime(), DateTime({2024, 6, 2, 0, 20}));
}

}  // namespace
