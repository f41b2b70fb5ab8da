#include <gmock/gmock.h>

#include "engine/scene/SceneManager.h"
#include "game/activities/masks/MaskGrid.h"
#include "game/activities/masks/MasksUIManager.h"
#include "support/EngineTest.h"

namespace {

TEST(MaskGridTest, FirstTwelveFillRowsThenLaterOnesFillColumns) {
  // Fifteen adults: the top row holds 0 to 3, the fifth column 12, 13, 14 from the top.
  const int expected[3][5] = {{0, 1, 2, 3, 12}, {4, 5, 6, 7, 13}, {8, 9, 10, 11, 14}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) EXPECT_EQ(MaskGrid::GridIndex(column, row), expected[row][column]);
  }
  EXPECT_EQ(MaskGrid::GridIndex(11, 2), 35);  // the last of 36
}

TEST(MaskGridTest, ScrollsOnlyWithMoreThanTwelve) {
  EXPECT_EQ(MaskGrid::ColumnCount(0), 0);
  EXPECT_EQ(MaskGrid::ColumnCount(12), 0);
  EXPECT_EQ(MaskGrid::ColumnCount(13), 5);
  EXPECT_EQ(MaskGrid::ColumnCount(36), 12);
}

TEST(MaskGridTest, GlidesToTheNearestWholeColumn) {
  const float W = MaskGrid::COLUMN_WIDTH;
  EXPECT_FALSE(MaskGrid::SnapTarget(0, 0, -2));  // twelve or fewer: no glide at all
  ASSERT_TRUE(MaskGrid::SnapTarget(5, 0, -2));
  EXPECT_FLOAT_EQ(*MaskGrid::SnapTarget(5, 0, -2), -W);
  EXPECT_FLOAT_EQ(*MaskGrid::SnapTarget(5, 0, -0.5f), 0);
  EXPECT_FLOAT_EQ(*MaskGrid::SnapTarget(12, 0, -5.4f * W), -5 * W);
  EXPECT_FLOAT_EQ(*MaskGrid::SnapTarget(12, 0, -5.6f * W), -6 * W);
  EXPECT_FALSE(MaskGrid::SnapTarget(12, 0, -9 * W));  // past the last column's place
}

TEST(StickerButtonTest, PullsOnlyStraightUpAndTapsOnlyInPlace) {
  struct Case {
    Vec2 moved;
    bool pull;
    bool tap;
  };
  const Case cases[] = {
      {{0.05f, 0.16f}, true, false},   // up and a little aside: pulled out
      {{0.25f, 0.16f}, false, false},  // too far aside: the list scrolls
      {{0.16f, 0.1f}, false, false},   // more aside than up
      {{0, -0.3f}, false, false},      // down
      {{0.05f, 0.05f}, false, true},   // a tap
      {{0.1f, 0}, false, false},       // slid a little: no tap either
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StickerButton::IsPull(c.moved), c.pull) << c.moved.x << "," << c.moved.y;
    EXPECT_EQ(StickerButton::IsTap(c.moved), c.tap) << c.moved.x << "," << c.moved.y;
  }
}

using MasksContentTest = EngineTest;

// A ring of four leaves a hole where the fifth column should come in; cells listed out of place show creatures twice.
TEST_F(MasksContentTest, TheCheckRefusesARingTooSmallAndCellsOutOfPlace) {
  Spawn("template: audio/players");
  const auto faultsWith = [this](const std::string& scene, const std::string& override) {
    AddContent("test/" + scene, "{type: SceneTemplate, name: " + scene +
                                    ", template: masks/Masks, override: {Selection: " + override + "}}");
    SceneManager& scenes = SceneManager::Instance();
    scenes.Load(scene);
    while (scenes.IsBusy()) RunFrames();
    return TakeErrors();
  };
  EXPECT_THAT(faultsWith("MasksAsTheyAre", "{}"), testing::IsEmpty());
  EXPECT_THAT(faultsWith("MasksWithFourColumns",
                         "{MaskAnimalSelectionController: {columns: [Scroll/Column0, Scroll/Column1, "
                         "Scroll/Column2, Scroll/Column3]}}"),
              testing::ElementsAre(testing::HasSubstr("at least 5 columns")));
  EXPECT_THAT(faultsWith("MasksWithCellsOutOfPlace",
                         "{MaskAnimalSelectionController: {selectionAnimals: [Scroll/Column0/Cell1, "
                         "Scroll/Column0/Cell0, Scroll/Column2/Cell0, Scroll/Column3/Cell0, Scroll/Column0/Cell1, "
                         "Scroll/Column1/Cell1, Scroll/Column2/Cell1, Scroll/Column3/Cell1, Scroll/Column0/Cell2, "
                         "Scroll/Column1/Cell2, Scroll/Column2/Cell2, Scroll/Column3/Cell2, Scroll/Column4/Cell0, "
                         "Scroll/Column4/Cell1, Scroll/Column4/Cell2]}}"),
              testing::ElementsAre(testing::HasSubstr("out of their places")));
}

}  // namespace
