#include "engine/ui/widgets/RecyclingList.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"
#include "support/UiTest.h"

namespace {

// Its items are 20 and 60 high by turns, and name their cells.
struct Numbers : Tracked, RecyclingListSource {
  int GetItemCount() const override { return count; }
  float GetInitialContentSize() const override { return 160; }
  float SetCell(GameObject& cell, int index) override {
    cell.SetName(std::to_string(index));
    return index % 2 == 0 ? 20 : 60;
  }
  int count = 101;
};

using RecyclingListTest = UiTest;

TEST_F(RecyclingListTest, AFewCellsShowEveryItemInItsPlace) {
  AddContent("test/cell", "RectTransform: {anchor: StretchTop}");
  SpawnCanvas(R"(
    - name: List
      RectTransform: [100, 200]
      ScrollView: {content: Content}
      RecyclingList: {view: ., cell: test/cell}
      children: [{name: Content, RectTransform: {anchor: StretchTop, pivot: [0.5, 1]}}]
  )");
  RecyclingList& list = Named<RecyclingList>("List");
  RectTransform& content = list.View().Content();
  const auto placeOf = [](const char* name) { return Named<RectTransform>(name).ScreenRect(); };
  Numbers numbers;
  list.Load(&numbers);
  EXPECT_THAT(placeOf("1"), Spans({150, 170}, {250, 230}));

  // A leap to the end, past items whose heights were only guessed.
  list.View().SetNormalizedY(0);
  RunSeconds(2);
  EXPECT_EQ(content.Height(), 4020);
  EXPECT_NEAR(placeOf("100").Min().y, 50, 0.1f);
  list.View().SetNormalizedY(1);
  RunFrames();
  EXPECT_NEAR(placeOf("0").Max().y, 250, 0.1f);
  EXPECT_LE(content.Object().ChildCount(), 10);

  // Another load starts from the top, and leaves no cell of the last one.
  list.View().SetNormalizedY(0.5f);
  RunFrames();
  numbers.count = 2;
  list.Load(&numbers);
  EXPECT_EQ(content.AnchoredPosition().y, 0);
  EXPECT_EQ(content.Object().GetComponentsInChildren<RectTransform>().size(), 3u);
}

}  // namespace
