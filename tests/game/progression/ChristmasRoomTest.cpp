/*
 * Opens the house during the event and checks how the Christmas controller ties the parcel, the
 * calendar and the tree together. The clock, the content and the save have to be set before
 * OpenRoom, because the room is built from them. Opening the parcel unlocks the calendar, whose
 * events are heard only while the controller is enabled.
 */
#include "engine/platform/clock/WallClock.h"
#include "game/progression/christmas/ChristmasEventController.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/christmas/calendar/AdventCalendar.h"
#include "game/progression/christmas/tree/ToyChristmasGiftbox.h"
#include "game/progression/christmas/tree/ToyChristmasTree.h"
#include "game/storage/SavedData.h"
#include "support/HouseTest.h"

namespace {

using testing::IsEmpty;

class ChristmasRoomTest : public HouseTest {
 protected:
  ChristmasRoomTest() {
    // The fifth day of the event, so the room is furnished for Christmas and the first days' gifts
    // may count as claimed.
    WallClock::Instance().Set(DateTime({2022, 12, 5, 10}, DateTimeKind::Utc), TimeSpan());
    AddCreature(AnimalTypes::ZizuvIdidu);
  }
  static Ref<ChristmasEventController> Controller() { return FindComponent<ChristmasEventController>(); }
  // Inactive objects are included, so the calendar is found even while it is not shown.
  static Ref<AdventCalendar> Calendar() { return FindComponent<AdventCalendar>(Inactive::Include); }
};

TEST_F(ChristmasRoomTest, TheParcelAndTheCalendarAreListenedToOnlyWhileTheyMayBeUsed) {
  OpenRoom();
  const Ref<ToyChristmasGiftbox> parcel = FindComponent<ToyChristmasGiftbox>();
  ASSERT_TRUE(parcel);
  // Checked before raising, since an event without listeners would pass silently and the failure
  // would only show up later as a locked calendar.
  ASSERT_TRUE(parcel->OnGiftBoxClick.HasListeners());
  parcel->OnGiftBoxClick.Raise();
  EXPECT_TRUE(ChristmasEventDataManager::Instance().IsAdventCalendarUnlocked());
  EXPECT_FALSE(parcel->OnGiftBoxClick.HasListeners()) << "the parcel is opened once";

  const Ref<AdventCalendar> calendar = Calendar();
  EXPECT_TRUE(calendar->OnGiftUnlock.HasListeners() && calendar->OnCalendarClose.HasListeners());
  Controller()->SetEnabled(false);
  // Joined by "or", so one subscription left behind is enough to fail. Enabling the controller
  // again must restore both.
  EXPECT_FALSE(calendar->OnGiftUnlock.HasListeners() || calendar->OnCalendarClose.HasListeners());
  Controller()->SetEnabled(true);
  EXPECT_TRUE(calendar->OnGiftUnlock.HasListeners() && calendar->OnCalendarClose.HasListeners());
}

TEST_F(ChristmasRoomTest, ATreeOrTrimmingWhosePictureIsMissingIsNotPutUp) {
  // Gives the tree and its toys template names that do not exist, while the other decorations keep
  // theirs.
  AddContent("christmas/gifts/decorations", R"(
    type: ChristmasDecorationGiftData
    iconType: Tree
    each:
      Tree: {giftType: Tree, giftIcon: ../calendar/icons#Tree, templateName: NoSuchTree}
      TreeToys: {giftType: TreeToys, giftIcon: ../calendar/icons#TreeToys, templateName: NoSuchToys}
      Snow: {giftType: Snow, giftIcon: ../calendar/icons#Snow, templateName: Snow}
      Wreaths: {giftType: Wreaths, giftIcon: ../calendar/icons#Wreaths, templateName: Wreaths}
      TreeStar: {giftType: TreeStar, giftIcon: ../calendar/icons#TreeStar, templateName: TreeStar}
      Lights: {giftType: Lights, giftIcon: ../calendar/icons#Lights, templateName: Lights}
      CustomDecorations: {giftType: CustomDecorations, giftIcon: ../calendar/icons#CustomDecorations, templateName: Stockings}
      Garlands: {giftType: Garlands, giftIcon: ../calendar/icons#Garlands, templateName: Garlands}
      GarlandsDecorations: {giftType: GarlandsDecorations, giftIcon: ../calendar/icons#GarlandsDecorations, templateName: Trimmings})");
  SavedData::SetInt("AdventCalendarUnlocked2022", 1);
  // Two days are claimed, so there is something to put up. With none claimed the empty tree below
  // would prove nothing.
  SavedData::SetJSON("ChristmasGifts2022", "[1,1,0,0,0]");
  OpenRoom();
  // A missing picture is passed over quietly: no error is logged and the tree object itself is
  // there, only with nothing hung on it.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  const Ref<ToyChristmasTree> tree = FindComponent<ToyChristmasTree>();
  ASSERT_TRUE(tree);
  EXPECT_THAT(tree->DecorationsParent().Children(), IsEmpty());
}

}  // namespace
