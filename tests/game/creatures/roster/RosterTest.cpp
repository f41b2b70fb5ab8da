/*
 * Checks which creatures stand in a room and where, by loading the main room and comparing three
 * sources: the saved records, the balancer's list of kinds and the roster's spawned objects.
 * Records are added before OpenMainRoom() because the room is filled from them as it loads. With
 * thirty adults there are more kinds than places, so a newcomer has to push another one out, and
 * the tests check who goes and that the count stays at the room's capacity.
 */
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/adult/body/AnimalWalker.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/shop/ShopController.h"
#include "support/ServicesTest.h"

namespace {

using testing::Contains, testing::Not, testing::UnorderedElementsAreArray;
using enum AnimalTypes;

class RosterTest : public ServicesTest {
 protected:
  // The launch comes first, since the two spawned templates need a running game; both are in place
  // before a test loads a scene.
  RosterTest() {
    Launch();
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
  }

  static AnimalDataManager& Records() { return AnimalDataManager::Instance(); }
  static AnimalBalancer& Balancer() { return AnimalBalancer::Instance(); }
  static AnimalsManager& Roster() { return RoomBase::Instance().AnimalsManager(); }
  static int Cap() { return RoomBase::Instance().MaxRoomAnimalCapacity(); }

  // The first so many kinds.
  static void AddAdults(int count) {
    // Counts from 1 because 0 is no creature. A count of 1 gives ZizuvIdidu alone, and 30 reaches
    // Moon, whose value is 28.
    for (int value = 1; value <= count; ++value) {
      const auto kind = static_cast<AnimalTypes>(value);
      Records().AddNewAnimalData(kind, {.Type = kind, .LifeType = AnimalLifeTypes::Adult, .HasAdultAppeared = true});
    }
  }
  void OpenMainRoom() {
    SceneManager::Instance().Load("MainRoom");
    while (SceneManager::Instance().IsBusy()) RunFrames();
    // Loading being over does not mean the creatures have started; two more frames let them settle
    // before a test looks at them.
    RunFrames(2);
  }
  static std::vector<AnimalTypes> Present() {
    std::vector<AnimalTypes> kinds;
    for (const auto& adult : Roster().Animals()) kinds.push_back(adult->AnimalType());
    return kinds;
  }
};

TEST_F(RosterTest, TheFillSparesTheWashAndPrefersThoseLastSeenHere) {
  AddAdults(30);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The wash runs from noon for 600 seconds, so ZizuvIdidu is busy throughout the test and must
  // stay out of the room.
  player.SetWashingAnimal(ZizuvIdidu);
  player.SetWashingDuration(600);
  player.SetWashingMachineStartTime(NOON);
  player.SetWashingMachineEndTime(NOON.AddSeconds(600));
  OpenMainRoom();
  EXPECT_EQ(std::ssize(Present()), Cap());
  EXPECT_THAT(Present(), UnorderedElementsAreArray(Balancer().AnimalsInRoom()));

  // Sends the available kinds to another room, then brings two back to Main. Of those two only
  // Moon is free, so it has to lead the list even though its enum value is high.
  for (const AnimalTypes kind : Balancer().AvailableAnimals()) Records().SetAnimalRoomID(kind, RoomID::Second);
  Records().SetAnimalRoomID(ZizuvIdidu, RoomID::Main);
  Records().SetAnimalRoomID(Moon, RoomID::Main);
  Balancer().FirstTimeAnimalsInit(false);
  EXPECT_THAT(std::vector(Balancer().AnimalsInRoom().begin(), Balancer().AnimalsInRoom().begin() + 2),
              testing::ElementsAre(Moon, StrawberryFluff));
  // The flag changes who follows the kinds last seen here: the second place goes to Parrot instead
  // of StrawberryFluff.
  Balancer().FirstTimeAnimalsInit(true);
  EXPECT_EQ(Balancer().AnimalsInRoom().at(1), Parrot);

  // The draw is random, so one round proves little. In each of thirty, the kind that is passed in
  // must appear exactly once and the washing one not at all.
  for (int round = 0; round < 30; ++round) {
    Balancer().RandomiseDerivozo(1, Moon);
    ASSERT_THAT(Balancer().AnimalsInRoom(), testing::AllOf(Contains(Moon).Times(1), Not(Contains(ZizuvIdidu))));
  }
  EXPECT_EQ(Balancer().AnimalCountInRoom(), Cap());
}

// A game ended at any moment saves each creature where it was, thrown or falling, and it comes back on its feet.
TEST_F(RosterTest, ACreatureComesBackOnTheFloorFromWhereverItWasSaved) {
  AddAdults(1);
  // Each position breaks one limit: too near, too far, beyond the right edge and beyond the left.
  // The creature has to be brought inside the floor, with its height worked out again from the
  // depth it ends up at.
  for (const Vec3& saved : {Vec3(-3, 0, -40), Vec3(2, 0, 60), Vec3(900, 0, -2), Vec3(-900, 0, 2)}) {
    Records().SaveAnimalPosition(ZizuvIdidu, saved);
    OpenMainRoom();
    const Ref<AnimalBehaviour> adult = Roster().FindAnimalByType(ZizuvIdidu);
    ASSERT_TRUE(adult) << saved.x << " " << saved.z;
    const Vec3 place = adult->Object().Position();
    EXPECT_GE(place.z, AnimalWalker::NEAREST_Z) << saved.x << " " << saved.z;
    EXPECT_LE(place.z, AnimalWalker::FURTHEST_Z) << saved.x << " " << saved.z;
    EXPECT_NEAR(place.y, RoomBase::GetYFromZ(place.z), 0.01f) << saved.x << " " << saved.z;
    EXPECT_GT(place.x, RoomBase::Instance().RoomEdgeLeft()) << saved.x;
    EXPECT_LT(place.x, RoomBase::Instance().RoomEdgeRight()) << saved.x;
    EXPECT_EQ(adult->State(), AnimalState::Waiting);
  }
}

TEST_F(RosterTest, TheCreatureOfAnActivityGetsAPlaceInAFullRoom) {
  AddAdults(30);
  OpenMainRoom();
  const AnimalTypes waiting = Balancer().FindAvailableAnimalNotInRoom();
  // The choice must be set before the move is announced, because the balancer reads it while it
  // refills the room. The chosen kind takes the first place and the total stays at the capacity,
  // so another kind gives way.
  TempDataManager::Instance().SelectedAnimalForActivity = waiting;
  Balancer().OnMovedToNewRoom();
  EXPECT_EQ(Balancer().AnimalsInRoom().front(), waiting);
  EXPECT_EQ(Balancer().AnimalCountInRoom(), Cap());
}

TEST_F(RosterTest, AFetchedCreatureTakesThePlaceOfTheLeastUsed) {
  AddAdults(30);
  OpenMainRoom();
  const AnimalTypes neglected = Present().back();
  // Marking the use of the others leaves one kind as the least used, which makes the creature to
  // be replaced predictable.
  for (const AnimalTypes kind : Present()) {
    if (kind != neglected) Balancer().UpdateAnimalUse(kind);
  }
  const AnimalTypes waiting = Balancer().FindAvailableAnimalNotInRoom();
  ASSERT_TRUE(Roster().MoveAnimalOnscreen(waiting, true));
  RunFrames(2);
  EXPECT_THAT(Present(), testing::AllOf(Contains(waiting), Not(Contains(neglected)), testing::SizeIs(Cap())));
  // The creature that gave way is not lost: its record now names the room it was sent to.
  EXPECT_EQ(Records().GetAnimalRoomID(neglected), RoomID::CatRoom);
}

TEST_F(RosterTest, AnUnseenCreatureMakesWayEveryTwoMinutes) {
  AddAdults(30);
  OpenMainRoom();
  // Stops one second before the replacement is due. Creatures walk about, so they are placed only
  // now, with little time left to wander into or out of view.
  RunSeconds(AnimalsManager::REDUZU_AUTO_REPLACEMENT_TIME - 1);
  const AnimalTypes waiting = Balancer().FindAvailableAnimalNotInRoom();
  const AnimalTypes unseen = Balancer().GetSortedByUsageAnimalsInRoom().back();
  RoomBase::Instance().SetCameraX(0);
  float inView = -4;
  for (const AnimalTypes kind : Present()) {
    // The unseen one goes near the left edge, away from the camera at 0. The others stand two
    // units apart from -2 on: -2, 0, 2 and so forth.
    const float x = kind == unseen ? RoomBase::Instance().RoomEdgeLeft() + 2 : (inView += 2);
    Roster().MoveAnimalOnscreen(kind, {x, 0, 0}, false);
  }
  RunSeconds(1.1f);
  EXPECT_THAT(Present(), testing::AllOf(Contains(waiting), Not(Contains(unseen)), testing::SizeIs(Cap())));
}

TEST_F(RosterTest, EntryTrashFollowsTheTimeAwayWithinItsLimits) {
  AddAdults(2);
  OpenMainRoom();
  const DateTime now = DateTime::Now();
  // One second short of five minutes brings nothing, eleven minutes bring 4 pieces and two hours
  // reach the limit of 8. The extreme dates must not overflow: the earliest counts as a long
  // absence, and one in the future as none.
  const std::pair<DateTime, int> cases[] = {{now.AddSeconds(-299), 0},
                                            {now.AddMinutes(-11), 4},
                                            {now.AddHours(-2), 8},
                                            {DateTime::MinValue(), 8},
                                            {DateTime::MaxValue(), 0}};
  for (const auto& [lastTime, pieces] : cases) {
    PlayerDataManager::Instance().SetLastTime(lastTime);
    EXPECT_EQ(Roster().GetTrashCount(), pieces) << lastTime.ToRoundTrip();
  }
}

TEST_F(RosterTest, EggsGetTheirIdsTimesAndPlaces) {
  OpenMainRoom();
  Roster().SpawnNewAnimal(Moon, true, CameraMoveTypesOnSpawn::None);
  Roster().SpawnNewAnimal(FireFox, false, CameraMoveTypesOnSpawn::None);
  EXPECT_EQ(Records().GetAnimalData(ZizuvIdidu)->SpawnId, 0);
  // Moon is spawned with true and gets 27, one less than its enum value. That does not disturb the
  // running numbers: ZizuvIdidu has 0 and FireFox, spawned after Moon, still gets 1.
  EXPECT_EQ(Records().GetAnimalData(Moon)->SpawnId, 27);
  EXPECT_EQ(Records().GetAnimalData(FireFox)->SpawnId, 1);
  const auto x = [](AnimalTypes kind) { return Roster().FindBabyAnimalByType(kind)->Object().Position().x; };
  // Eggs must not lie on top of each other, so Moon's nearest neighbour is at least one unit away.
  EXPECT_GE(std::min(std::abs(x(Moon) - x(FireFox)), std::abs(x(Moon) - x(ZizuvIdidu))), 1);

  // A Parrot egg has no hatch time until the purchase is saved. For FireFox, ids outside the
  // table, below or above, fall back to the longest time.
  EXPECT_EQ(Roster().GetHatchTime(Parrot, 3), 0);
  SavedDataHelper::SetBool(ShopController::BOUGHT_PARROT_KEY, true);
  EXPECT_GT(Roster().GetHatchTime(Parrot, 3), 0);
  for (const int id : {-1, 1000}) EXPECT_EQ(Roster().GetHatchTime(FireFox, id), AnimalsManager::LONGEST_HATCH_TIME);
}

TEST_F(RosterTest, NeitherForcingNorBuyingMakesACreatureThatShouldNotBe) {
  PlayerDataManager::Instance().AddCoins(1000);
  OpenMainRoom();
  // Moon has no record, so even a forced spawn must do nothing. ZizuvIdidu is still a baby and
  // cannot be fetched as an adult, which leaves it as the one creature in the room.
  Roster().SpawnExistingAnimal(Moon, {.forceSpawn = true});
  EXPECT_FALSE(Roster().MoveAnimalOnscreen(Moon, true));
  EXPECT_FALSE(Roster().MoveAnimalOnscreen(ZizuvIdidu, true));
  EXPECT_EQ(Roster().SpawnedBabyAnimalsCount() + Roster().SpawnedAnimalCount(), 1);

  Records().AddNewAnimalData(Moon, {.Type = Moon, .LifeType = AnimalLifeTypes::Adult});
  // Buying a kind that is already owned must neither turn the adult back into an egg nor take
  // coins.
  RoomBase::Instance().ShopController().OnBuy(Moon);
  EXPECT_TRUE(Records().AnimalExists(Moon, AnimalLifeTypes::Adult));
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 1000);
}

}  // namespace
