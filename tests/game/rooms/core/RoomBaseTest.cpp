/*
 * Opens real rooms through the loading screen and checks what a room does on arrival and on the
 * way out. Its edges and walls follow saved extensions, an absence or a first adult creature
 * brings gifts, and an exit moves on to the next scene. The tests share state with the room
 * through the saved data and the player, gift and temporary data managers, so they prepare these
 * before Open, which is when the room reads them.
 */
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/items/ToyTypes.h"
#include "game/rooms/scenes/SecondRoom.h"
#include "support/ServicesTest.h"

namespace {

constexpr RoomDestination MAIN{RoomID::Main, RoomAreas::Room};
constexpr RoomDestination KITCHEN{RoomID::Second, RoomAreas::Kitchen};
constexpr RoomDestination BEACH{RoomID::Second, RoomAreas::Beach};

class RoomBaseTest : public ServicesTest {
 protected:
  RoomBaseTest() {
    Launch();
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
  }

  static RoomBase& Room() { return RoomBase::Instance(); }
  // The left edge is in x and the right one in y.
  static Vec2 Edges() { return {Room().RoomEdgeLeft(), Room().RoomEdgeRight()}; }
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  // Looks at the first box only; coins that are still held back count as 0.
  static int CoinsWaiting() {
    const auto gifts = GiftsDataManager::Instance().GetGiftDataOfType(GiftboxType::Coins);
    return gifts.empty() ? 0 : gifts.front()->coinAmount;
  }

  // It has started, and the loading screen has yet to open.
  void Open(RoomDestination place) {
    // The selection has to be set first, because the scene to load is worked out from it.
    TempDataManager::Instance().SelectedRoom = place;
    SceneTransitionController::Instance().SetFadeActive(true);
    SceneManager::Instance().Load(static_cast<int>(SceneTransitionController::GetSelectedRoomScene()));
    while (SceneManager::Instance().IsBusy()) RunFrames();
    RunFrames(2);
  }
  // Written as an exit time before NOON, so the next Open sees an absence of that length.
  void AwayFor(int seconds) { SavedData::SetInt("appExitTime", static_cast<int>(NOON.UnixSeconds()) - seconds); }
};

TEST_F(RoomBaseTest, TheRoomWidensInWholeUnitsUpToItsLimits) {
  Open(MAIN);
  EXPECT_EQ(Edges(), Vec2(-18, 14));
  // The wall stands one unit inside the edge at 14, as the left one does further down, at -35 for
  // an edge at -36.
  EXPECT_EQ(Room().RightWall().Position(), Vec3(13, 2.1f, 5));
  EXPECT_EQ(Room().MaxRoomAnimalCapacity(), 4);

  Player().AddRoomExtension(RoomID::Main, {-500, 20.9f});
  Room().ExtendRoom(true);
  // The left side stops at its limit of -96 instead of following -500. On the right 20.9 counts as
  // 20, and the edge lies 6 beyond it, as -36 lies 6 beyond -30 below.
  EXPECT_EQ(Edges(), Vec2(-96, 26));
  EXPECT_EQ(Room().RoomEdgeRightWithoutExt(), 14);

  // This sets the width anew instead of adding to it: the left edge comes in from -96 and the
  // right one returns to 14.
  Room().ExtendRoomWidth(-30);
  EXPECT_EQ(Edges(), Vec2(-36, 14));
  EXPECT_EQ(Room().LeftWall().Position().x, -35);
}

// Creatures are spread from the walkable left end, which is never right of 0, so no wall may stand right of it.
TEST_F(RoomBaseTest, TheSecondRoomsWalkablePartLiesBetweenItsEdges) {
  Open(BEACH);
  EXPECT_FALSE(Room().RoomDoor());
  EXPECT_GE(Room().RoomEdgeLeftWithoutExt(), Room().RoomEdgeLeft());

  // The door's state is read when the room opens, so the beach has to be opened again.
  Player().SetKitchenDoorState(RoomDoorState::Open);
  Open(BEACH);
  ASSERT_TRUE(Room().RoomDoor());
  EXPECT_EQ(Room().RoomEdgeLeft(), -17);  // The last reward egg lies a little beyond the door.
}

TEST_F(RoomBaseTest, AStripHoldsItsEndsEvenWhileItIsInactive) {
  Open(BEACH);
  const RestricedArea& kitchen = dynamic_cast<SecondRoom&>(Room()).KitchenArea();
  ASSERT_FALSE(kitchen.IsActive());
  const float end = kitchen.AreaBounds().y;
  const float back = kitchen.YRangeInArea().y;
  // The strip is found by x alone, with its end included: a height of 9 makes no difference.
  EXPECT_EQ(Room().IsInRestrictedArea({end, 9, 0}), &kitchen);
  EXPECT_TRUE(Room().IsInValidPosition({end, back, 0}));
  EXPECT_FALSE(Room().IsInValidPosition({end, back + 0.1f, 0}));
  // The same height is valid just past the end, since the strip's depth limit applies only within
  // it.
  EXPECT_TRUE(Room().IsInValidPosition({end + 0.1f, back + 0.1f, 0}));
}

TEST_F(RoomBaseTest, AnHourAwayBringsOneBoxOfCoins) {
  // A lone reward would be held back until the next.
  GiftsDataManager::Instance().AddOrIncreaseCoinsGift(1);
  Open(MAIN);
  // Ten seconds short of the hour.
  AwayFor(3590);
  Open(MAIN);
  EXPECT_EQ(CoinsWaiting(), 0);

  AwayFor(3600);
  Open(MAIN);
  const int gift = CoinsWaiting();
  EXPECT_GT(gift, 0);
  // Opening the room moves the exit time up, so the same hour is not paid twice.
  EXPECT_GE(SavedData::GetDouble("appExitTime"), NOON.UnixSeconds());

  AwayFor(7200);
  Open(MAIN);
  // While the first box waits, a longer absence neither adds a second one nor fills it further.
  EXPECT_EQ(CoinsWaiting(), gift);
  EXPECT_EQ(SavedData::GetInt("CoinGiftActive"), 1);
}

TEST_F(RoomBaseTest, TheFirstExitWinsEvenWhileTheLoadingScreenIsStillOpening) {
  Open(MAIN);
  Room().ToRoomScene(BEACH);
  Room().ToRoomScene(KITCHEN);
  Room().OnBack();
  // Long enough for the fade and the load, after which the later calls would have shown their
  // effect.
  RunSeconds(6);
  EXPECT_EQ(Room().RoomID(), RoomID::Second);
  EXPECT_EQ(TempDataManager::Instance().SelectedRoom, BEACH);
  // Going from room to room does not end the head start, so nothing is saved for it.
  EXPECT_FALSE(SavedData::HasKey(RoomBase::TUTORIAL_MODE));
}

TEST_F(RoomBaseTest, LeavingForAnythingButARoomEndsTheHeadStartAndCountsAsAGame) {
  TempDataManager::Instance().TutorialMode = true;
  Open(MAIN);
  Room().ToScene(Scenes::IntroScene);
  RunSeconds(6);
  EXPECT_FALSE(RoomBase::Current());
  EXPECT_TRUE(RoomBase::ReturnedFromMinigame());
  EXPECT_EQ(SavedData::GetInt(RoomBase::TUTORIAL_MODE), 1);
  EXPECT_FALSE(TempDataManager::Instance().TutorialMode);

  Open(MAIN);
  // The mark lasts for one return: opening a room from elsewhere than a game clears it.
  EXPECT_FALSE(RoomBase::ReturnedFromMinigame());
}

TEST_F(RoomBaseTest, ANewPictureWhoseFileIsMissingIsPassedOver) {
  TempDataManager::Instance().NewPaintingIndex = 3;
  Open(MAIN);
  // The index is reset to -1 although nothing was hung, so the picture is not tried again at the
  // next visit.
  EXPECT_EQ(TempDataManager::Instance().NewPaintingIndex, -1);
  EXPECT_FALSE(Room().IsAnyPaintingUnlocked());
}

TEST_F(RoomBaseTest, AFirstAdultOnTheBeachEarnsTheMainRoomsToys) {
  AnimalDataManager::Instance().AddNewAnimalData(AnimalTypes::ZizuvIdidu,
                                                 {.Type = AnimalTypes::ZizuvIdidu, .LifeType = AnimalLifeTypes::Adult});
  Open(BEACH);
  RunSeconds(1);
  const auto toys = GiftsDataManager::Instance().GetGiftDataOfType(GiftboxType::ItemLevel);
  ASSERT_EQ(toys.size(), 2u);
  // The gifts belong to the main room although the beach is the room that is open.
  for (const SharedGift& toy : toys) EXPECT_EQ(toy->Destination(), MAIN);
  EXPECT_EQ(toys.back()->giftIndex, static_cast<int>(UnlockableItemType::Trampoline));
  EXPECT_EQ(SavedData::GetInt(RoomBase::GAMES_UNLOCKED), 1);
  EXPECT_TRUE(GiftsDataManager::Instance().IsFirstCoinsGiftGiven());
}

}  // namespace
