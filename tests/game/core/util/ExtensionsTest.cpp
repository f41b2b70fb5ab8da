/*
 * Calls the small helpers for collections, colours, arcs and transforms with plain values, and one
 * text component through a frame, with the stress on odd input such as missing keys, broken texts
 * and times past the end.
 */
#include "engine/ui/Text.h"
#include "game/core/util/CollectionExtensions.h"
#include "game/core/util/MathHelper.h"
#include "game/core/util/StringExtensions.h"
#include "game/core/util/TransformExtensions.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf, testing::ElementsAre, testing::Gt, testing::Key, testing::Lt, testing::Pair;
using namespace CollectionExtensions;
using ExtensionsTest = EngineTest;

// With 1 left out, the list picks among the different values, so 2 comes up about 500 times in
// 1000. The array picks among the places 2, 2, 2, 3, which gives about 750. If nothing is left to
// pick, the result is 0.
TEST_F(ExtensionsTest, OnlyThePickFromAnArrayWeighsRepeats) {
  const std::vector items{1, 2, 2, 2, 3};
  std::map<int, int> fromList, fromArray;
  for (int i = 0; i < 1000; ++i) {
    ++fromList[GetRandomItemFromList(items, 1)];
    ++fromArray[GetRandomItemFromArray(items, 1)];
  }
  EXPECT_THAT(fromList, ElementsAre(Pair(2, AllOf(Gt(430), Lt(570))), Key(3)));
  EXPECT_THAT(fromArray, ElementsAre(Pair(2, AllOf(Gt(680), Lt(820))), Key(3)));
  EXPECT_EQ(GetRandomItemFromList(items, std::vector{1, 2, 3}), 0);
}

// The order is that of the keys asked for, not that of the map, and the unknown key x is passed
// over.
TEST_F(ExtensionsTest, ListsAreAppendedInTheOrderOfTheKeys) {
  const OrderedMap<char, std::vector<int>> lists{{'a', {1}}, {'b', {2, 3}}};
  EXPECT_THAT(AppendItemsFromDictionary(std::vector{0}, lists, {'b', 'x', 'a'}), ElementsAre(0, 2, 3, 1));
}

// Missing numbers count as 0 and surplus ones are ignored; magenta is for text without a readable
// number.
TEST_F(ExtensionsTest, AColourTextThatIsBrokenIsMagenta) {
  EXPECT_EQ(StringExtensions::ToColor("RGBA(1,0.5)"), (Color{1, 0.5f, 0, 0}));
  EXPECT_EQ(StringExtensions::ToColor("RGBA(0, 1, 0, 1, 7)"), (Color{0, 1, 0, 1}));
  for (const char* text : {"", "orange", "RGBA(", "RGBA(red)"})
    EXPECT_EQ(StringExtensions::ToColor(text), (Color{1, 0, 1})) << text;
}

// Halfway, the height is the middle of the line, 1, plus the full arc of 3. At 1.5, x and z stay
// at the end, but the arc term 4 * 3 * 1.5 * (1 - 1.5) = -9 still counts, and 2 - 9 = -7.
TEST_F(ExtensionsTest, AnArcStopsAtItsEndButKeepsFalling) {
  EXPECT_EQ(MathHelper::Parabola({0, 0, 0}, {4, 2, 2}, 3, 0.5f), Vec3(2, 4, 1));
  EXPECT_EQ(MathHelper::Parabola({0, 0, 0}, {4, 2, 2}, 3, 1.5f), Vec3(4, -7, 2));
}

// The child starts at world (2, 3, 4). Setting world y gives 0 there, while local z 0 leaves it at
// its parent's depth, 3.
TEST_F(ExtensionsTest, OneWorldCoordinateChangesUnderAMovedParent) {
  GameObject& child = Spawn("{position: [1, 2, 3], children: [{name: Child, position: [1, 1, 1]}]}")->Child(0);
  TransformExtensions::SetPosY(child, 0);
  TransformExtensions::SetLocalPosZ(child, 0);
  EXPECT_EQ(child.Position(), Vec3(2, 0, 3));
}

TEST_F(ExtensionsTest, ATextIsKeptFromBreaking) {
  const Ref<Text> text = Spawn<Text>("{Text: a b c, NotBreakableText: }");
  RunFrames();
  EXPECT_EQ(text->GetText(), "a\u00A0b\u00A0c");
}

}  // namespace
