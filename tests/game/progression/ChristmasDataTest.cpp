/*
 * Checks the event's calendar arithmetic and its saved gifts without opening a room. Each date
 * test sets the wall clock first and then asks the shared event manager, which works in local
 * time. The consumable gifts are tested on a manager built from gifts made in memory.
 */
#include "engine/platform/clock/WallClock.h"
#include "game/progression/christmas/ChristmasConsumableGiftsDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "support/EngineTest.h"

namespace {

using enum ChristmasGiftTypes;
using testing::ElementsAre;

class ChristmasDataTest : public EngineTest {
 protected:
  static ChristmasEventDataManager& Christmas() { return ChristmasEventDataManager::Instance(); }

  // Takes local time in a zone two hours ahead of UTC. Local midnight on 1 December is 22:00 UTC
  // on 30 November, so code that read the UTC date would be a day off at the edges tested below.
  static void SetLocalTime(const DateParts& local) {
    const TimeSpan zone = TimeSpan::FromHours(2);
    WallClock::Instance().Set(DateTime(local, DateTimeKind::Utc) - zone, zone);
  }

  static Asset<ChristmasConsumableGiftData> Gift(ChristmasGiftTypes type) {
    const auto gift = Asset<ChristmasConsumableGiftData>::Make();
    gift->giftType = type;
    return gift;
  }
};

// From 1 December to 8 January is 31 + 8 = 39 days. Advent days count from 0, so day 22 opens on
// 23 December and is still shut a second before.
TEST_F(ChristmasDataTest, RunsForThirtyNineLocalDaysAndItsEggStaysOnOffer) {
  struct Case {
    DateParts now;
    bool isOn, offersEgg, isLastDayOpen;
  };
  for (const Case& test : {
           Case{{2022, 11, 30, 23, 59, 59}, false, false, false},
           Case{{2022, 12, 1}, true, true, false},
           Case{{2022, 12, 22, 23, 59, 59}, true, true, false},
           Case{{2023, 1, 8, 23, 59, 59}, true, true, true},
           Case{{2023, 1, 9}, false, true, true},
       }) {
    SetLocalTime(test.now);
    SCOPED_TRACE(DateTime::Now().ToRoundTrip());
    EXPECT_EQ(Christmas().IsChristmasEventEnabled(), test.isOn);
    EXPECT_EQ(Christmas().IsChristmasEggRewardEnabled(), test.offersEgg);
    EXPECT_EQ(Christmas().IsAdventDayAvailable(22), test.isLastDayOpen);
  }
  SetLocalTime({2022, 12, 23, 23});
  EXPECT_EQ(Christmas().GetChristmasEggHatchSeconds(), 3600);
}

TEST_F(ChristmasDataTest, ADayCountsOnlyOnceItHasComeAndTheCalendarIsUnlocked) {
  SetLocalTime({2022, 12, 3});
  SavedData::SetJSON("ChristmasGifts2022", "[1,0,1,1]");
  EXPECT_FALSE(Christmas().IsGiftUnlocked(Tree));

  Christmas().SetIsAdventCalendarUnlocked(true);
  EXPECT_EQ(SavedData::GetInt("AdventCalendarUnlocked2022"), 1);
  // On 3 December days 0 to 2 have come. Day 1 is saved as unclaimed, day 3 is claimed but still
  // ahead, and -1 and 4 lie outside the saved list, which leaves 0 and 2.
  for (const int day : {-1, 0, 1, 2, 3, 4}) EXPECT_EQ(Christmas().IsGiftUnlocked(day), day == 0 || day == 2) << day;
}

TEST_F(ChristmasDataTest, TestersCanMoveTheEvent) {
  SetLocalTime({2024, 6, 1});
  for (const char* wrong : {"12/05", "13-01", "2-3", ""}) Christmas().DebugSetInitialEventDate(wrong);
  EXPECT_EQ(Christmas().InitialEventDate(), DateTime({2022, 12, 1}));

  Christmas().DebugSetInitialEventDate("12-05");
  // From 1 June to 18 December is 200 days, not the 345 these add up to, so an oversized or
  // negative skip is not taken as given.
  for (const int days : {250, -5, 100}) Christmas().DebugSkipDays(days);
  EXPECT_EQ(Christmas().CurrentDate(), DateTime({2024, 12, 18}));
  EXPECT_TRUE(Christmas().IsChristmasEventEnabled());
}

TEST_F(ChristmasDataTest, ConsumableGiftsAreHeldOnceAndFillTheLastFreedPlace) {
  const auto balloons = Gift(ConsumableGiftBalloons), snowman = Gift(ConsumableGiftSnowman);
  const auto ball = Gift(ConsumableGiftBall);
  // The snowman is the only gift held both here and at the end, so it is the 16. The manager's
  // list thus runs opposite to the saved one.
  SavedData::SetJSON("ConsumableChristmasGifts2022", "[16,14]");
  ChristmasConsumableGiftsDataManager held({balloons, snowman, ball});

  held.UnlockGift(snowman);
  held.ConsumeGift(ConsumableGiftBall);
  EXPECT_THAT(held.GiftsData(), ElementsAre(balloons, snowman));

  // The ball takes the place the balloons left, ahead of the snowman, and is not put at the end.
  held.ConsumeGift(ConsumableGiftBalloons);
  held.UnlockGift(ball);
  EXPECT_THAT(held.GiftsData(), ElementsAre(ball, snowman));

  held.ClearGiftsData();
  // Clearing does not wipe the save: both gifts are still in it.
  EXPECT_EQ(SavedData::GetJSON("ConsumableChristmasGifts2022"), "[16,19]");
}

// The room would wait for ever for the end of a show that never comes.
TEST_F(ChristmasDataTest, APresentWithNothingToShowIsRefused) {
  const std::string onlyBalloons = R"({template: christmas/presents/Unwrapping,
    ChristmasConsumableGiftSequenceController: {loadableGiftBoxAssets: [[ConsumableGiftBalloons, christmas/presents/Balloons]]}})";
  EXPECT_THAT([&] { Spawn(onlyBalloons); },
              testing::ThrowsMessage<BadContent>(testing::HasSubstr("ConsumableGiftPluskie has no template")));
}

}  // namespace
