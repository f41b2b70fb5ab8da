/*
 * Bakes small SVG sheets written by each test and checks the resulting nodes, pages and pixels.
 * Bake goes the whole way through the baker to files, while BuildAtlas stops at the pages in
 * memory, where single pixels can be read. Both work on toys/toy.svg, so a test writes that file
 * first.
 */
#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/art/Atlas.h"
#include "engine/platform/files/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Alpha is the top byte, then red, green and blue.
constexpr uint32_t RED = 0xffff0000;
constexpr uint32_t BLUE = 0xff0000ff;

class SheetBakerTest : public testing::Test {
 protected:
  // Sheets take their colours from this palette: a shape of class fur-flat, with --fur set to
  // blue, comes out in --blue-base.
  SheetBakerTest() {
    Write("art/_palette.svg", R"(<style>
      :root { --red-base: #f00; --blue-base: #00f }
      .hue-flat { fill: var(--hue) }
    </style>)");
  }

  void Write(const std::string& file, const std::string& body, const std::string& rootAttributes = "") {
    BakeJob::WriteFile(content.Path() / file, "<svg " + rootAttributes + ">\n" + body + "</svg>");
  }

  Node Bake() { return Baker::For(job.Source())->bake(job).At("each"); }

  Art::Atlas BuildAtlas() { return Art::BuildAtlas(library, library.Open(job.Source())); }

  // Takes a point in the picture's own coordinates, with the pivot at 0,0. Subtracting the ink's
  // corner gives the offset from the picture's place on its page.
  static uint32_t PixelAt(const Art::Atlas& atlas, size_t index, float x, float y) {
    const Art::Atlas::Picture& picture = atlas.pictures.at(index);
    return atlas.pages[picture.page].bitmap.At(picture.x + int(x - picture.raster.ink.left),
                                               picture.y + int(y - picture.raster.ink.top));
  }

  TemporaryFolder content;
  TemporaryFolder baked;
  // Uses the paths of both folders, so it must be declared after them.
  BakeJob job{"toys/toy.svg", {content.Path()}, baked.Path()};
  // Reads through the job, which is how included files get among the job's inputs.
  Art::SheetLibrary library{[this](const std::string& file) { return job.Read(file); }};
};

TEST_F(SheetBakerTest, TrimsAPictureAroundItsPivotWhateverTheResolution) {
  Write("toys/toy.svg", R"svg(
    <g id="box" transform="translate(500 300)" data-scale="2" data-rect="-50 -50 100 100" data-page="own">
      <rect x="10" y="-30" width="20" height="10"/>
    </g>
    <g id="other"><circle r="5"/></g>)svg");
  const Node sheet = Bake();
  const Node& box = sheet.At("box");
  // The rectangle spans y from -30 to -20, which is 20 to 30 with y pointing up. At scale 2, half
  // a unit on each side is one pixel of margin, so 20 by 10 becomes 21 by 11. The translation by
  // 500 and 300 drops out, as the pivot moves with the group.
  EXPECT_EQ(box.At("ink").ToString(), "[9.5, 19.5, 21, 11]");
  EXPECT_EQ(box.At("rect").ToString(), "[-50, -50, 100, 100]");
  // The width in pixels: 21 units at scale 2.
  EXPECT_EQ(box.At("region").Items()[2].Int(), 42);
  EXPECT_EQ(box.At("texture").Text(), "toys/toy#own.page");
  EXPECT_EQ(sheet.At("other").At("texture").Text(), "toys/toy#main.page");
  EXPECT_TRUE(std::filesystem::exists(baked.Path() / sheet.At("own.page").At("file").Text()));
}

TEST_F(SheetBakerTest, PremultipliesAndSmearsEdgesSoThatTilesShowNoSeam) {
  Write("toys/toy.svg",
        R"(<g id="tile" data-rect="0 0 8 8"><rect width="8" height="8" fill="#f00" opacity=".2"/></g>)");
  const Art::Atlas atlas = BuildAtlas();
  // An opacity of .2 gives an alpha of 0.2 * 255 = 51, or 0x33, and full red multiplied by it is
  // 0x33 too.
  EXPECT_EQ(PixelAt(atlas, 0, 4, 4), 0x33330000u);
  // This point lies outside the 8 by 8 tile, where the edge colour has been carried on.
  EXPECT_EQ(PixelAt(atlas, 0, -3, 10), 0x33330000u);
}

TEST_F(SheetBakerTest, OverflowsOntoFurtherPages) {
  Write("toys/toy.svg", R"(<g id="a"><rect width="1100" height="1100"/></g><g id="b"><use href="#a"/></g>
                           <g id="wide"><rect width="3000" height="9"/></g>)");
  std::vector<std::string> names;
  for (const Art::Atlas::Page& page : BuildAtlas().pages) names.push_back(page.name);
  // The two squares of 1100 do not share a page, so a second main page follows. The wide strip
  // gets a page under its own name.
  EXPECT_THAT(names, ElementsAre("wide", "main", "main-2"));
}

TEST_F(SheetBakerTest, ASheetRecoloursAndMarksTheBodyThatItIncludes) {
  Write("toys/_body.svg", R"(
    <defs><g id="marks"/></defs>
    <g id="body"><circle r="20" class="fur-flat"><use href="#marks"/></circle></g>)",
        R"(style="--fur: red")");
  Write("toys/toy.svg", R"(
    <include href="_body.svg"/>
    <defs><rect id="marks" x="10" y="-20" width="20" height="40" class="fur-flat" style="--fur: red" data-mirror="true"/></defs>)",
        R"(style="--fur: blue")");
  const Art::Atlas atlas = BuildAtlas();
  // The sheet's blue wins over the red that the included body sets for itself.
  EXPECT_EQ(PixelAt(atlas, 0, 0, 0), BLUE);
  EXPECT_EQ(PixelAt(atlas, 0, 15, 0), RED);
  // The marks cover x from 10 to 30; data-mirror repeats them from -30 to -10.
  EXPECT_EQ(PixelAt(atlas, 0, -15, 0), RED);
  // The point is inside the marks, but about 25.5 from the centre of a circle of radius 20.
  EXPECT_EQ(PixelAt(atlas, 0, 18, 18), 0u) << "markings end at the outline";
  EXPECT_THAT(job.Inputs(), testing::Contains("toys/_body.svg"));
}

TEST_F(SheetBakerTest, NamesTheLineOfAFault) {
  // Markup that contains )" needs the longer svg delimiter, since those two characters would end a
  // plain raw string.
  const std::pair<const char*, const char*> faults[] = {
      {R"(<g id="b"><circle r="5" class="green-flat"/></g>)", "no class 'green-flat'"},
      {R"svg(<g id="b"><circle r="5" fill="var(--fur)"/></g>)svg", "no variable --fur"},
      {R"(<g id="b"><use href="#nothing"/></g>)", "no '#nothing'"},
      {R"(<g id="b"><use href="#b"/></g>)", "contains itself"},
      {R"(<g id="b" data-scael="2"><circle r="5"/></g>)", "no setting data-scael"},
      {R"(<g id="b"><circle r="5000"/></g>)", "over 4096"},
      {R"(<g id="b"/>)", "shows nothing"},
      {R"(<g id="a"/>)", "used twice"},
      {R"(<g id="b"><circle></g>)", "circle"},
      {R"(<include href="_missing.svg"/>)", "no file '_missing.svg'"},
  };
  for (const auto& [markup, reason] : faults) {
    Write("toys/toy.svg", std::string("<g id='a'><circle r='5'/></g>\n") + markup + "\n");
    EXPECT_THAT([&] { Bake(); },
                testing::ThrowsMessage<BadContent>(testing::AllOf(HasSubstr("toys/toy.svg:3"), HasSubstr(reason))));
  }
}

}  // namespace
