/*
 * Checks the list of waiting gifts and the coins that are held back until they can join one. Most
 * tests change the list through the manager, relaunch the game and compare the list as lines of
 * text. Held coins live under a saved key of their own, so the two stores have to agree across a
 * restart.
 */
#include "game/progression/gifts/GiftsDataManager.h"

#include "support/EngineTest.h"

namespace {

using enum GiftboxType;
using testing::ElementsAre;
using testing::IsEmpty;

class GiftsDataManagerTest : public EngineTest {
 protected:
  // Asked for anew at each use, so no test keeps a reference across Relaunch.
  static GiftsDataManager& Gifts() { return GiftsDataManager::Instance(); }
  static int HeldCoins() { return SavedData::GetInt("CollectedRewardCoins"); }

  // "Kind amount-or-index room area" for each gift.
  static std::vector<std::string> Listed() {
    std::vector<std::string> lines;
    for (const SharedGift& gift : Gifts().Gifts()) {
      // One number serves both kinds of gift, as the field that a kind does not use is 0 in these
      // tests.
      lines.push_back(fmt::format("{} {} {} {}", EnumName(gift->type), gift->coinAmount + gift->giftIndex,
                                  EnumName(gift->scene), EnumName(gift->area)));
    }
    return lines;
  }

  // Saves first, so that what the restarted game reads is what the manager had stored by then.
  void Relaunch() {
    SavedData::Save();
    Restart();
  }
};

TEST_F(GiftsDataManagerTest, ALoneRewardWaitsForTheNextAndLaterOnesJoinThem) {
  EXPECT_FALSE(Gifts().AddOrIncreaseCoinsGift(20).record);
  EXPECT_EQ(HeldCoins(), 20);
  EXPECT_THAT(Listed(), IsEmpty());

  // The held 20 and these 30 make one new box of 50; the next 7 join it for 57, and nothing stays
  // held.
  EXPECT_TRUE(Gifts().AddOrIncreaseCoinsGift(30).isNew);
  EXPECT_FALSE(Gifts().AddOrIncreaseCoinsGift(7, true).isNew);
  EXPECT_EQ(HeldCoins(), 0);
  EXPECT_THAT(Listed(), ElementsAre("Coins 57 Main Room"));
}

TEST_F(GiftsDataManagerTest, NoCoinIsLostOrDoubledByClosingTheGame) {
  Gifts().AddOrIncreaseCoinsGift(20);
  Relaunch();
  EXPECT_THAT(Listed(), ElementsAre("Coins 20 Main Room"));

  Gifts().TryAddMaskBonusCoins(25);
  Relaunch();
  // The bonus is paid once, even across a restart: 20 + 25 = 45, not 70.
  Gifts().TryAddMaskBonusCoins(25);
  EXPECT_THAT(Listed(), ElementsAre("Coins 45 Main Room"));

  Gifts().ClearGifts();
  Gifts().AddOrIncreaseCoinsGift(5, true);
  Relaunch();
  EXPECT_THAT(Listed(), ElementsAre("Coins 5 Main Room"));
}

TEST_F(GiftsDataManagerTest, OnlyTheMainRoomCountsItsToys) {
  Gifts().SetLevelGiftIndex(2);
  Gifts()
      .AddLevelItemGift(5, RoomID::Main)
      .AddLevelItemGift(5, RoomID::Second, RoomAreas::Kitchen)
      .AddLevelItemGift(0, RoomID::Second, RoomAreas::Beach)
      .AddLevelItemGift(3, RoomID::Second, RoomAreas::Beach)
      .AddLevelItemGift(0, RoomID::Main)
      .SaveGifts();
  Relaunch();

  // In the main room the passed 5 and 0 give way to the running index, 2 and then 3, which leaves
  // it at 4. Elsewhere the passed index is kept, and on the beach only the one above 0 turns the
  // type into Beach.
  EXPECT_THAT(Listed(), ElementsAre("ItemLevel 2 Main Room", "ItemLevel 5 Second Kitchen", "ItemLevel 0 Second Beach",
                                    "Beach 3 Second Beach", "ItemLevel 3 Main Room"));
  EXPECT_EQ(Gifts().LevelGiftIndex(), 4);
}

TEST_F(GiftsDataManagerTest, RemovesTheSameRecordThenOneOfTheSameAreaThenAnyEqualOne) {
  const GiftData kitchenToy{.type = ItemLevel, .scene = RoomID::Second, .area = RoomAreas::Kitchen};
  const SharedGift twin = std::make_shared<GiftData>(kitchenToy);
  Gifts().AddLevelItemGift(0, RoomID::Main).AddLevelItemGift(0, RoomID::Second, RoomAreas::Kitchen).AddGift(twin);

  // No gift has index 1, so nothing is removed and nothing is written.
  Gifts().RemoveGiftAndSave({.type = ItemLevel, .giftIndex = 1});
  EXPECT_FALSE(SavedData::HasKey("GiftList"));
  // This passes the very record in the list, so it goes although an equal one stands before it.
  Gifts().RemoveGiftAndSave(*twin);
  EXPECT_THAT(Gifts().Gifts(), testing::Not(testing::Contains(twin)));
  Gifts().RemoveGiftAndSave(kitchenToy);
  EXPECT_THAT(Listed(), ElementsAre("ItemLevel 0 Main Room"));
  // No kitchen toy is left, so the main room's toy goes, being equal in type and index.
  Gifts().RemoveGiftAndSave(kitchenToy);
  EXPECT_EQ(SavedData::GetJSON("GiftList"), R"({"list":[]})");
}

TEST_F(GiftsDataManagerTest, ReadsOldListsAndSurvivesBrokenOnes) {
  // An entry without coinAmount and area reads as 0 for both, while the fields it has come back
  // unchanged.
  SavedData::SetJSON("GiftList", R"({"list":[{"x":1.5,"z":-0.25,"type":6,"giftIndex":-1,"scene":1}]})");
  Gifts().SaveGifts();
  EXPECT_EQ(SavedData::GetJSON("GiftList"),
            R"({"list":[{"x":1.5,"z":-0.25,"type":6,"coinAmount":0,"giftIndex":-1,"scene":1,"area":0}]})");

  SavedData::SetJSON("GiftList", R"({"list":[{"x":)");
  Relaunch();
  EXPECT_THAT(Listed(), IsEmpty());
}

}  // namespace
