/*
 * Puts creatures to bed in a furnished room, from saved data or by walking, and follows them until
 * they get up. A hammock is set up by writing its save, adding the creatures, opening the room and
 * then placing the bed, which reads its seats back. Tests end a sleep by moving the seat's timer
 * to the present instead of waiting. The last test buys an egg from a shell and compares its size
 * before and after landing.
 */
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/timers/Timer.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/creatures/beds/MermaidBed.h"
#include "game/rooms/core/RoomBase.h"
#include "support/HouseTest.h"

namespace {

using enum AnimalTypes;

class BedsTest : public HouseTest {
 protected:
  // From and until so many seconds from now.
  static BedSeatSaveData Sleep(AnimalTypes kind, double from, double until) {
    // A negative start lies in the past: Sleep(Moon, -10, 200) is a sleeper who lay down ten
    // seconds ago.
    return {.AnimalType = kind,
            .IsActive = true,
            .SleepStartTime = SavedDataHelper::DateToString(DateTime::Now().AddSeconds(from)),
            .SleepEndTime = SavedDataHelper::DateToString(DateTime::Now().AddSeconds(until))};
  }

  // The save has to be written before the bed is set up from it. Space is not among the creatures
  // added, which the test of the missing sleeper relies on.
  Ref<BedBehaviour> OpenRoomWithHammock(const std::vector<BedSeatSaveData>& saved = {}) {
    SavedDataHelper::SetAsJson("HammockData", BedData{saved});
    for (const AnimalTypes kind : {ZizuvIdidu, Moon, Coral}) AddCreature(kind);
    OpenRoom();
    // x grows before it is used, so the three stand at -12, -10 and -8, well away from the bed at
    // 2.
    for (float x = -14; const AnimalTypes kind : {ZizuvIdidu, Moon, Coral}) Stand(kind, x += 2);
    const auto bed = Place<BedBehaviour>("template: toys/beds/Hammock", 2, 2.6f);
    bed->TryInitBedWithAnimal();
    return bed;
  }

  static double SecondsLeft(const Timer& timer) { return (timer.TargetTime() - DateTime::Now()).TotalSeconds(); }
};

// The time stops growing at 300 seconds, which 18 animals already reach.
TEST_F(BedsTest, TheSavedSleepGrowsWithTheRoom) {
  for (const auto& [animals, seconds] : {std::pair{1, 10}, {4, 20}, {10, 110}, {17, 290}, {18, 300}, {36, 300}}) {
    EXPECT_EQ(BedBehaviour::GetSleepTime(animals), seconds) << animals;
  }
}

TEST_F(BedsTest, OneLeavesWhileAnotherWalksInAndAThirdFindsNoSeat) {
  // The saved list lacks the second seat.
  const auto bed = OpenRoomWithHammock({Sleep(Moon, -10, 200)});
  // The saved end, 200 seconds away, is not taken as it is: with three creatures a sleep lasts 60
  // seconds, and 10 of them have passed.
  EXPECT_NEAR(SecondsLeft(*bed->Timers()[0]), 50, 1);
  EXPECT_FALSE(bed->Hover()->CanHover());

  const Ref<AnimalBehaviour> walker = Stand(Coral, 2.8f, 0);
  walker->SetWalkstate({2.8f, 2.6f});
  ASSERT_TRUE(Within(4, walker, AnimalState::InBed));
  // Its squats keep up with its leaps.
  EXPECT_EQ(walker->animList->TrackMovement()->TimeScale(), 2);
  // Moon and Coral now hold both seats, so dropping a third creature on the bed must not put it to
  // sleep.
  const Ref<AnimalBehaviour> third = Stand(ZizuvIdidu, -8);
  bed->OnAnimalDropped(*third, bed->Object());
  EXPECT_NE(third->State(), AnimalState::InBed);

  const auto moon = bed->Object().GetComponentInChildren<AnimalBehaviour>();
  bed->Timers()[0]->SetTargetTime(DateTime::Now());
  ASSERT_TRUE(Within(2, moon, AnimalState::Walking));
  // Having got up, Moon stands on the floor at the bed's x, belongs to the room again and cannot
  // go straight back to bed.
  EXPECT_NEAR(HeightOf(moon), 0, 0.05f);
  EXPECT_NEAR(moon->Object().Position().x, 2, 0.1f);
  EXPECT_EQ(moon->Object().Parent(), Ref(&RoomBase::Instance().GameParent()));
  EXPECT_FALSE(moon->CanUseObject(bed->Object()));

  const auto saved = SavedDataHelper::GetFromJson<BedData>("HammockData").Seats;
  // One seat was saved at the start, so the list must have grown. The test stops here if it has
  // not, as saved[1] would be out of range.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_FALSE(saved[0].IsActive);
  EXPECT_TRUE(saved[1].IsActive && saved[1].IsSelfEquiped && saved[1].AnimalType == Coral);
}

TEST_F(BedsTest, AnEmptyBedThatHasRestedStillWakesItsNextSleeper) {
  const auto bed = OpenRoomWithHammock();
  // Lets the empty bed run for a while before anyone comes, so its timers are not fresh when Coral
  // lies down.
  RunSeconds(1);
  const Ref<AnimalBehaviour> walker = Stand(Coral, 2.8f, 0);
  walker->SetWalkstate({2.8f, 2.6f});
  ASSERT_TRUE(Within(4, [&] { return walker->animalBedState == AnimalBedState::Equipped; }));
  bed->Timers()[0]->SetTargetTime(DateTime::Now());
  EXPECT_TRUE(Within(2, walker, AnimalState::Walking));
}

TEST_F(BedsTest, AMissingSleeperIsSkippedAndAClockPutBackKeepsNobodyInBed) {
  const auto bed = OpenRoomWithHammock({Sleep(Space, -5, 30), Sleep(Moon, 7200, 7300)});
  EXPECT_TRUE(bed->IsSeatEmpty(0));
  EXPECT_FALSE(bed->Timers()[0]->IsShowing());
  ASSERT_FALSE(bed->IsSeatEmpty(1));
  // This sleep starts two hours from now, as if the clock had been put back. It is cut to 60
  // seconds from the present, not left to run for 7300.
  EXPECT_NEAR(SecondsLeft(*bed->Timers()[1]), 60, 1);
}

// The egg bought from the shell is one egg from its hops to its landing: it never changes size as it hatches.
TEST_F(BedsTest, TheShellsEggLandsAsBigAsTheEggItBecomes) {
  PlayerDataManager::Instance().SetIsMermaidBedOpened(true);
  PlayerDataManager::Instance().AddCoins(500, true);
  OpenRoom();
  const auto shell = Place<MermaidBed>("template: toys/beds/beach/Shell", 2, 2.4f);
  RunFrames();
  const Ref<GameObject> picture = shell->Object().Find("Body/Egg/Picture");
  Press(shell->Object().TransformPoint({0, 1.6f, 0}));
  Lift();
  ASSERT_TRUE(shell->IsOpenedAndEggUnlocked());

  // Keeps the last size seen while the picture is visible. If it never shows, the zero remains and
  // the comparison below fails.
  Vec3 flying{0};
  ASSERT_TRUE(Within(4, [&] {
    if (picture->IsActiveInHierarchy()) flying = picture->WorldScale();
    return !picture->IsActiveInHierarchy();
  }));
  const auto baby = RoomBase::Instance().GameParent().GetComponentInChildren<AnimalBabyBehaviour>();
  ASSERT_TRUE(baby);
  const Vec3 landed = baby->Object().Find("Figure/Squash/Egg")->WorldScale();
  // World scales are compared because the two eggs hang under different parents.
  EXPECT_NEAR(flying.x / landed.x, 1, 0.03f);
  EXPECT_NEAR(flying.y / landed.y, 1, 0.03f);
}

}  // namespace
