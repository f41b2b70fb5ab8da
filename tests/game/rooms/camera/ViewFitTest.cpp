#include "game/rooms/camera/ViewFit.h"

#include <gtest/gtest.h>

namespace {

// A view 12 wide (4:3) in a room that lets it stand from -40 to 40, with half a unit to spare at each side.
constexpr ViewFit FIT{.halfWidth = 6, .lowest = -40, .highest = 40, .margin = 0.5f};

TEST(ViewFitTest, StepsTheNearestWayToShowEachThingWholeOrNotAtAll) {
  const std::vector<Vec2> kitchen{{-21, -12}};
  const struct {
    float wanted;
    float placed;
  } cases[] = {
      {-2, -2},       // Nothing is near a side.
      {-6, -5.5f},    // The left side touches its end: it steps out of sight, half a unit clear.
      {-10, -5.5f},   // The left side at -16 cuts it: leaving it out is the nearer way.
      {-12, -15.5f},  // The left side at -18: showing it whole is the nearer way.
      {-16, -16},     // Shown whole already.
      {-18, -17.5f},  // Too close on the right.
  };
  for (const auto& [wanted, placed] : cases) EXPECT_FLOAT_EQ(FIT.Place(wanted, kitchen), placed) << wanted;

  // Between two things that leave no room, the nearest of the places that cut neither.
  const std::vector<Vec2> beach{{5.3f, 8.7f}, {10.6f, 14.2f}, {17.8f, 21.8f}};
  EXPECT_FLOAT_EQ(FIT.Place(12, beach), 10.8f);

  // A margin that would take the view far away is let go: the first bed and the trampoline are both whole.
  const std::vector<Vec2> nursery{{-7.9f, -4.7f}, {1, 3.8f}};
  EXPECT_FLOAT_EQ(FIT.Place(-2, nursery), -2);
  EXPECT_FLOAT_EQ(FIT.Place(-1.6f, nursery), -1.95f);
}

TEST(ViewFitTest, KeepsWhatItMustShowWholeAndLetsTheRestGo) {
  const std::vector<Vec2> kitchen{{-21, -12}};
  const Vec2 door{-10, -7};
  // The kitchen and the door do not fit together at 4:3: the door stays, and the kitchen is left out of sight.
  EXPECT_FLOAT_EQ(FIT.Place(-8.5f, kitchen, door), -5.5f);
  // At 16:9 both fit.
  const ViewFit wide{.halfWidth = 8, .lowest = -40, .highest = 40, .margin = 0.5f};
  EXPECT_FLOAT_EQ(wide.Place(-9, kitchen, door), -13.5f);

  // Between two things: without a margin, just clear of where one ends.
  EXPECT_FLOAT_EQ(FIT.Place(-8.5f, std::vector<Vec2>{{-20, -10.2f}, {-6, -1}}, door), -4.15f);
  // Two things that no place clears: the door is still whole, and the view as near as it can stand while it cuts only
  // one of them.
  EXPECT_FLOAT_EQ(FIT.Place(-8.5f, std::vector<Vec2>{{-20, -9.5f}, {-6, -1}}, door), -6.95f);
  // Asked for a place that cuts nothing, it has none there, and the same as Place where there is one.
  EXPECT_FALSE(FIT.PlaceUncut(-8.5f, std::vector<Vec2>{{-20, -9.5f}, {-6, -1}}, door));
  const auto between = FIT.PlaceUncut(-8.5f, std::vector<Vec2>{{-20, -10.2f}, {-6, -1}}, door);
  ASSERT_TRUE(between);
  EXPECT_FLOAT_EQ(*between, -4.15f);
  EXPECT_FLOAT_EQ(FIT.Place(-8.5f, std::vector<Vec2>{{-20, -9.5f}}, Vec2(-10, -7)), -8.5f);
  // A door wider than the view is shown from its middle.
  EXPECT_FLOAT_EQ(FIT.Place(0, {}, Vec2(-10, 6)), -2);
}

TEST(ViewFitTest, TellsWhetherAnyPlaceShowsWhatItMustWithNothingCut) {
  const std::vector<Vec2> counter{{-20.6f, -12.4f}};
  const struct {
    Vec2 keep;
    bool shown;
  } cases[] = {
      {{-14.9f, -5.6f}, false},  // An egg before the door at 4:3: the counter is cut whether it is shown or left out.
      {{-18.5f, -9.2f}, true},   // Further left, the counter is whole beside it.
      {{-9.5f, -0.2f}, true},    // Further right, the counter is out of sight.
      {{-12, 1}, false},         // Wider than the view.
  };
  for (const auto& [keep, shown] : cases) EXPECT_EQ(FIT.ShowsUncut(counter, keep), shown) << keep.x;
  // Nothing to cut, but beyond where the room lets the view stand.
  EXPECT_FALSE(FIT.ShowsUncut({}, Vec2(44, 50)));
}

TEST(ViewFitTest, StaysInsideTheRoomAndLetsAThingTooWideForTheViewBe) {
  const ViewFit room{.halfWidth = 6, .lowest = -10, .highest = 10, .margin = 0.5f};
  EXPECT_FLOAT_EQ(room.Place(30, {}), 10);
  // Leaving it out of sight would take the view beyond the room's end.
  EXPECT_FLOAT_EQ(room.Place(10, std::vector<Vec2>{{4, 5}}), 9.5f);
  // The pool is wider than any view.
  EXPECT_FLOAT_EQ(room.Place(0, std::vector<Vec2>{{-20, 5.5f}}), 0);
  // A room narrower than the view: as the camera's own limit.
  const ViewFit narrow{.halfWidth = 6, .lowest = 2, .highest = -2, .margin = 0.5f};
  EXPECT_FLOAT_EQ(narrow.Place(0, {}), 2);
}

}  // namespace
