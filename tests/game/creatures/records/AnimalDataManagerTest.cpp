/*
 * Checks how creature records reach the saved data and come back: the JSON of a record, the
 * separate position keys, the conversion of an older save and the reading of egg times. Tests
 * change records through one shared manager, and Quit() ends the running game, so what is read
 * after it comes from the store and not from memory.
 */
#include "game/creatures/records/AnimalDataManager.h"

#include "game/storage/SavedData.h"
#include "support/ServicesTest.h"

namespace {

using testing::ElementsAre, testing::HasSubstr;
using enum AnimalTypes;
using Stage = AnimalLifeTypes;

class AnimalDataManagerTest : public ServicesTest {
 protected:
  static AnimalDataManager& Records() { return AnimalDataManager::Instance(); }

  // Leaves a game that is closed, with these pairs saved.
  void Stash(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Launch();
    for (const auto& [key, value] : pairs) SavedData::SetString(key, value);
    // With the flag gone the next use of the records takes these pairs for an unconverted save. It
    // is deleted after the launch, which may have set it.
    SavedData::DeleteKey("IsAnimalDataConverted");
    Quit();
  }
};

TEST_F(AnimalDataManagerTest, RecordsAndPositionsAreStoredInTheirFormsAndComeBackByKind) {
  Launch();
  Records().AddNewAnimalData(Moon, AnimalData::NewEgg(27, Moon));
  Records().AddNewAnimalData(FireFox, AnimalData::NewEgg(1, FireFox));
  Records().AddNewAnimalData(Coral, AnimalData::NewEgg(2, Coral));
  Records().SetTapToHatchCounter(Moon, 2);
  Records().SetEggEndHatchTime(Moon, DateTime({2024, 6, 2}));
  // Positions are stored to two decimals and without height: -3.456 comes back as -3.46, and a y
  // of 1.2 as 0.
  Records().SaveAnimalPosition(Moon, {-3.456f, 1.2f, 0.5f});
  Records().SaveAnimalPosition(Coral, {1, 0, 1});
  Records().RemoveAnimal(Coral);
  // Before a reload the kinds come in the order they were added; after it they follow their enum
  // values, so FireFox (5) precedes Moon (28).
  EXPECT_THAT(Records().GetAnimalsOfLifeType(Stage::Egg), ElementsAre(Moon, FireFox));
  Quit();

  EXPECT_EQ(SavedData::GetJSON("MoonData"),
            R"({"SpawnId":27,"Type":28,"LifeType":0,"BabyLifeType":-1,"HatchCounter":2,"FeedToGrowCounter":0,)"
            R"("BabyState":1,"BabyStatus":1,"IsEggPlaced":false,"HasAdultAppeared":false,"EggStartTime":null,)"
            R"("EggHatchTime":"2024-06-02T00:00:00.0000000","SkipMinutes":0})");
  EXPECT_THAT(Records().GetAnimalsOfLifeType(Stage::Egg), ElementsAre(FireFox, Moon));
  EXPECT_EQ(Records().TryGetSavedAnimalPosition(Moon), Vec3(-3.46f, 0, 0.5f));
  for (const char* key : {"CoralData", "Coralx", "Coralz", "CoralRoomID"}) EXPECT_FALSE(SavedData::HasKey(key)) << key;
}

TEST_F(AnimalDataManagerTest, AnOlderSaveIsConvertedOnce) {
  // FireFoxNumber links a kind to its numbered keys: the 4 there makes babyType4, Egg4 and the
  // others FireFox's. The position has a decimal comma, and "-3,50" must still read as -3.5.
  Stash({{"ZizuvIdidu", "3"},
         {"ZizuvIdidux", "-3,50"},
         {"FireFox", "1"},
         {"FireFoxNumber", "4"},
         {"babyType4", "Newborn"},
         {"EggHatching4", "1"},
         {"animalId 4_first_time_appear", "1"},
         {"tapToHatchCounter4", "3"},
         {"feedToGrowCounter4", "2"},
         {"babyState4", "2"},
         {"babyStatus4", "0"},
         {"EggStart4", "2024-05-30T10:00:00.0000000"},
         {"Egg4", "2024-05-30T11:00:00.0000000"},
         {"EggSkipMinutes4", "7"}});

  EXPECT_TRUE(Records().AnimalExists(ZizuvIdidu, Stage::Adult));
  EXPECT_EQ(Records().TryGetSavedAnimalPosition(ZizuvIdidu), Vec3(-3.5f, 0, 0));
  EXPECT_EQ(SavedData::GetJSON("FireFoxData"),
            R"({"SpawnId":4,"Type":5,"LifeType":1,"BabyLifeType":1,"HatchCounter":3,"FeedToGrowCounter":2,)"
            R"("BabyState":2,"BabyStatus":0,"IsEggPlaced":true,"HasAdultAppeared":true,)"
            R"("EggStartTime":"2024-05-30T10:00:00.0000000","EggHatchTime":"2024-05-30T11:00:00.0000000",)"
            R"("SkipMinutes":7})");

  // A second conversion would read "FireFox" = "1" again and turn the adult back into a baby,
  // leaving a count of 1.
  Records().SetAnimalLifeType(FireFox, Stage::Adult);
  Quit();
  EXPECT_EQ(Records().GetAnimalsCount(Stage::Adult), 2);
}

TEST_F(AnimalDataManagerTest, AKindWithoutARecordIsReportedAndLeftAlone) {
  Launch();
  Records().SetAnimalLifeType(Moon, Stage::Adult);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Animal data was not found! AnimalType: Moon")));
  EXPECT_EQ(Records().GetAnimalLifeType(Moon), Stage::None);
  // None is what a lookup answers for a missing record, so asking for that stage must not count as
  // a match.
  EXPECT_FALSE(Records().AnimalExists(Moon, Stage::None));
  EXPECT_FALSE(SavedData::HasKey("MoonData"));
}

TEST_F(AnimalDataManagerTest, EggTimesInACountrysOwnFormAreNotTrusted) {
  Launch();
  AnimalData egg = AnimalData::NewEgg(0, Moon);
  // "03/04/2022" can mean March or April, so one such time voids the pair, though the other is in
  // round-trip form.
  egg.SetSavedTime("03/04/2022 10:00:00", "2022-04-03T11:00:00.0000000", 0);
  Records().AddNewAnimalData(Moon, egg);
  EXPECT_FALSE(Records().TryGetAnimalStartAndEndEggTimes(Moon));

  Records().GetAnimalData(Moon)->EggStartTime = "2022-04-03T10:00:00.0000000";
  EXPECT_EQ(Records().TryGetAnimalStartAndEndEggTimes(Moon)->end, DateTime({2022, 4, 3, 11}));
  // Skipping moves the end to the earliest possible time, so the egg is due at whatever hour the
  // clock shows.
  Records().SkipAllHatching();
  EXPECT_EQ(Records().TryGetAnimalStartAndEndEggTimes(Moon)->end, DateTime::MinValue());
}

}  // namespace
