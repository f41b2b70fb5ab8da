/*
 * Fills the real main room with toys, gift boxes and pictures and checks what stands where. Each
 * test writes the saved data or files first and then enters the room, which reads them as it
 * starts. Toys come either straight from the saved data or out of a box that is touched, and both
 * ways must leave a single toy. The room's edges serve as a second witness, since it widens to
 * hold what is placed in it.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/clock/WallClock.h"
#include "engine/render/textures/Bitmap.h"
#include "game/progression/gifts/GiftboxBase.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/items/Painting.h"
#include "game/toys/framework/UnlockableItem.h"
#include "support/EngineTest.h"

namespace {

// Counts how often a skin is put on, so that a test can tell one dressing from two.
class DressableItem : public UnlockableItem, public ICustomizableToy {
 public:
  void ApplyCustomSkin() override { ++timesDressed; }

  int timesDressed = 0;
  DESIGNER_FIELDS(DressableItem, UnlockableItem)
};
REGISTER(DressableItem)

// The real main room, with two more toys of types that it has no use for: level toy 19, and a kitchen.
class RoomItemsTest : public EngineTest {
 protected:
  static constexpr SpecialUnlockableItems KITCHEN = SpecialUnlockableItems::Kitchen;

  RoomItemsTest() {
    // A day in June keeps the season's rules out of all tests but the one that sets its own date.
    WallClock::Instance().Set(DateTime({2024, 6, 1}));
    AddContent("spare/toy", "DressableItem:");
    AddContent("spare/level", R"(
      {type: JumperUnlockableToyData, toyType: DemaskingMachine, loadPath: spare/toy, toyPosition: [40, 1, 2],
       positionOffset: [2, 0, 0]})");
    AddContent("spare/kitchen", R"(
      {type: SpecialUnlockableToyData, toyType: Kitchen, loadPath: spare/toy, toyPosition: [-30, 1, 2], giftXOffset: 1})");
  }

  // Saved data and pictures have to be in place before this call.
  void EnterRoom() {
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
    SceneManager::Instance().Load("MainRoom");
    RunFrames(3);
  }

  static ItemsDisplayBase& Toys() { return RoomBase::Instance().ItemsDisplay(); }
  static std::vector<Ref<GiftboxBase>> Boxes() { return FindComponents<GiftboxBase>(); }

  static void SavePicture(int index, int width, int height) {
    const std::vector<uint8_t> png = Bitmap(width, height, {255, 0, 0, 255}).ToPng();
    FileSystem::Current()->Write(Painting::PicturePath(index), std::string(png.begin(), png.end()));
  }
  // Reads the file back from the disk, so it shows whether the shrunk picture was written and not
  // just displayed.
  static int SavedPictureWidth(int index) {
    const std::string file = FileSystem::Current()->Read(Painting::PicturePath(index));
    return Bitmap::FromPng(std::vector<uint8_t>(file.begin(), file.end()))->Width();
  }
};

TEST_F(RoomItemsTest, AnOldSavesToyIsPlacedOnceWidensTheRoomAndNeedsNoBox) {
  SavedData::SetInt("ItemUnlocked19", 1);
  SavedData::SetJSON("GiftList", R"({"list":[{"type":1,"giftIndex":19}]})");
  EnterRoom();
  Toys().DisplayItems();
  // Asking again for 19 must not place a second toy, and -1 and 20, which have no toy, must leave
  // no trace.
  for (const int level : {-1, 19, 20}) Toys().UnlockAreaUnlockableItem(level, RoomAreas::Room);

  EXPECT_EQ(Toys().GetItems<DressableItem>().size(), 1u);
  EXPECT_EQ(RoomBase::Instance().RoomEdgeRight(), 46);
  // The unlocking recorded under the old key is carried over to the new one.
  EXPECT_EQ(SavedData::GetInt("SortedItemUnlocked19"), 1);
  EXPECT_FALSE(SavedData::HasKey("SortedItemUnlocked20"));
  // The listed gift is for a toy that is already out, so it gets no box.
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(ItemsDataManager::IsItemSavedAsUnlocked(UnlockedItemTypesKeys::MergeUnlockedItem, 19));

  ItemsDataManager::ClearData();
  EXPECT_FALSE(ItemsDataManager::IsItemSavedAsUnlocked(UnlockedItemTypesKeys::SortedItemUnlocked, 19));
  EXPECT_FALSE(SavedData::HasKey("ItemUnlocked0"));
}

TEST_F(RoomItemsTest, AtChristmasTheBoxAndItsToyMakeWay) {
  WallClock::Instance().Set(DateTime({2022, 12, 5}));
  // A beach box, for which there is no look of its own.
  SavedData::SetJSON("GiftList", R"({"list":[{"type":7,"giftIndex":19}]})");
  EnterRoom();
  ASSERT_EQ(Boxes().size(), 1u);
  // The toy's place at 40 plus its positionOffset of 2; the toy that comes out below has to stand
  // at the same spot.
  EXPECT_EQ(Boxes()[0]->Object().Position().x, 42);

  Boxes()[0]->OnTouch(nullptr);
  EXPECT_EQ(Toys().GetItem<DressableItem>()->Object().Position().x, 42);
}

TEST_F(RoomItemsTest, ABeachBoxWithIndexZeroTakesAnOrdinaryLook) {
  EnterRoom();
  const auto box = Spawn<GiftboxBase>("template: progression/gifts/Giftbox\nGiftbox: {beachGiftBoxes: [Royal]}");
  // The index is left at 0, which must not be taken as the first entry of beachGiftBoxes.
  box->SetGift(std::make_shared<GiftData>(GiftData{.type = GiftboxType::Beach}));
  RunFrames();
  EXPECT_NE(box->GetComponentInChildren<Animator>()->Object().Name(), "Royal");
}

TEST_F(RoomItemsTest, ASpecialToyComesInOneBoxAndTakesTheSkinThatWaitedForIt) {
  EnterRoom();
  // The toy does not exist yet, so the skin has to be remembered until it comes out of its box.
  Toys().ApplyCustomSkinToSpecialItems({KITCHEN});
  // The second call is refused, as the first box is still waiting.
  for (const bool isGiven : {true, false}) {
    GiftsManager& gifts = RoomBase::Instance().GiftsManager();
    EXPECT_EQ(gifts.TrySpawnGift(GiftboxType::Kitchen, *Toys().TryGetSpecialItemData(KITCHEN), RoomAreas::Room),
              isGiven);
  }
  RunFrames();
  ASSERT_EQ(Boxes().size(), 1u);
  // The room has made space already, while the toy is still in its box.
  EXPECT_EQ(RoomBase::Instance().RoomEdgeLeft(), -35);

  Boxes()[0]->OnTouch(nullptr);
  // Displaying again must neither add another kitchen nor dress this one twice.
  Toys().DisplayItems();
  const Ref<DressableItem> kitchen = Toys().GetSpecialItem<DressableItem>(KITCHEN);
  EXPECT_EQ(kitchen->timesDressed, 1);
  EXPECT_TRUE(GiftsDataManager::Instance().Gifts().empty());

  Toys().UnloadSpecialItem(KITCHEN);
  RunFrames();
  // The reference reads as empty once the toy is destroyed, and its data can be found again for
  // another load.
  EXPECT_FALSE(kitchen);
  EXPECT_TRUE(Toys().TryGetUnloadedSpecialItemData(KITCHEN));
}

TEST_F(RoomItemsTest, OnlyFramesWithAReadablePictureHangAndAnOversizedFileIsShrunk) {
  // Wider than the limit, so its file is rewritten at a width of 400; the one of 900 by 900 is
  // left as it is.
  SavePicture(1, 1200, 900);
  SavePicture(8, 900, 900);
  // Not an image: its frame stays away without keeping the others from being hung.
  FileSystem::Current()->Write(Painting::PicturePath(2), "half a picture");
  EnterRoom();

  std::vector<int> hung;
  for (const Ref<Painting>& frame : FindComponents<Painting>()) hung.push_back(frame->PictureIndex());
  EXPECT_THAT(hung, testing::ElementsAre(1, 8));
  EXPECT_GT(RoomBase::Instance().RoomEdgeRight(), 29);
  EXPECT_EQ(SavedPictureWidth(1), 400);
  EXPECT_EQ(SavedPictureWidth(8), 900);
}

}  // namespace
