/*
 * Checks where layouts put the children of a panel, what size they ask for and when they act. The
 * fixture appends the YAML of the layout under test to one panel, where A, B and C take part while
 * an inactive child and one that ignores the layout must not. Places are read as screen
 * rectangles, so B's different pivot must make no difference.
 */
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "support/UiTest.h"

class LayoutTest : public UiTest {
 protected:
  // A panel from (100, 100) to (300, 200).
  Ref<GameObject> SpawnPanel(const std::string& layout) {
    return SpawnCanvas(R"(
      - name: Panel
        RectTransform: [200, 100]
        children:
          - {name: A, RectTransform: 20}
          - {name: Hidden, active: false, RectTransform: 20}
          - {name: Loose, RectTransform: {size: 20, ignoreLayout: true}}
          - {name: B, RectTransform: {size: [40, 30], pivot: 0}}
          - {name: C, RectTransform: 20}
        )" + layout);
  }
  static Rect RectOf(const char* name) { return Named<RectTransform>(name).ScreenRect(); }
};

TEST_F(LayoutTest, PlacesTheActiveChildren) {
  // The widths are 20, 40 and 20. A centred row with gaps of 10 is 100 wide and starts at 150, so
  // B begins at 150 + 20 + 10 = 180. Padding runs left, bottom, right, top. Spread shares the
  // spare 120 as 40 per child, which puts B at 160. With rows given, the grid fills downwards, so
  // B lies under A.
  const struct {
    const char* layout;
    Vec2 cornerOfB, sizeOfB, preferred;
  } cases[] = {
      {"RowLayout: {spacing: 10}", {180, 135}, {40, 30}, {100, 30}},
      {"RowLayout: {align: TopLeft, padding: [1, 2, 3, 4]}", {121, 166}, {40, 30}, {84, 36}},
      {"RowLayout: {align: Left, spread: true, stretch: true}", {160, 100}, {40, 100}, {80, 100}},
      {"ColumnLayout: {align: TopRight, spacing: 5}", {260, 145}, {40, 30}, {40, 80}},
      {"GridLayout: {align: TopLeft, cellSize: [95, 40], spacing: 10}", {205, 160}, {95, 40}, {200, 90}},
      {"GridLayout: {align: TopLeft, cellSize: 30, rows: 2}", {100, 140}, {30, 30}, {60, 60}},
      {"GridLayout: {cellSize: 30, columns: 5}", {185, 135}, {30, 30}, {90, 30}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.layout);
    const Ref<GameObject> canvas = SpawnPanel(one.layout);
    EXPECT_THAT(RectOf("B"), Spans(one.cornerOfB, one.cornerOfB + one.sizeOfB));
    EXPECT_THAT(Named<Layout>("Panel").PreferredSize(), IsNear(one.preferred));
    EXPECT_THAT(RectOf("Loose").Center(), IsNear({200, 150}));
    canvas->DestroyNow();
  }
}

TEST_F(LayoutTest, LeavesAMovedChildUntilSomethingChanges) {
  SpawnPanel("RowLayout: {align: Left}");
  Layout& layout = Named<Layout>("Panel");
  const std::function<void()> changes[] = {
      [&] { layout.Rebuild(); },
      [&] {
        layout.SetEnabled(false);
        layout.SetEnabled(true);
      },
      [&] {
        // Hidden comes after A in the row, so A's place at the left end stays (110, 150).
        Named("Hidden").SetActive(true);
        RunFrames();
      },
  };
  for (const auto& change : changes) {
    Named("A").SetPosition({5, 5, 0});
    RunFrames(2);
    EXPECT_THAT(RectOf("A").Center(), IsNear({5, 5}));
    change();
    EXPECT_THAT(RectOf("A").Center(), IsNear({110, 150}));
  }
}

TEST_F(LayoutTest, NestedContentIsFittedInOneRebuild) {
  SpawnCanvas(R"(
    - name: Column
      ColumnLayout: {fit: Both, padding: 5}
      children:
        - RowLayout: {fit: Both}
          children: [{RectTransform: 10}, {name: Label, Text: {text: a, fontSize: 20, fit: Both}}]
        - RectTransform: 10)");
  // Two letters of 20 make the label 40 wide, the row 50 and the padded column 60. One rebuild
  // gets there only if sizes are worked out from the label outwards.
  Named<Text>("Label").SetText("<mspace=1em>ab\ncd");
  Named<Layout>("Column").Rebuild();
  EXPECT_THAT(RectOf("Column").Size(), IsNear({60, 70}));
}
