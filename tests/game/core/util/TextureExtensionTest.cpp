/*
 * Paints tiny pictures written as rows of characters, runs a fill or a scaling on them, and
 * compares the result pixel by pixel with another such picture. The fills change the texture they
 * are given; ScaleTexture returns a new one, and TextureScaler works in place, with a graphics
 * context and without.
 */
#include "game/core/util/TextureExtension.h"

#include "game/core/util/TextureScaler.h"
#include "support/GraphicsTest.h"

namespace {

using namespace TextureExtension;
using TextureExtensionTest = GraphicsTest;

constexpr Color FILL{1, 0, 0, 1};
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
const std::map<char, Color> INKS{{'.', Color::WHITE}, {'#', Color::BLACK}, {'+', GREY}, {'o', FILL}};

// Rows from the bottom up.
Asset<Texture> Picture(const std::vector<std::string>& rows) {
  const auto texture = Texture::Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < texture->Height(); ++y) {
    for (int x = 0; x < texture->Width(); ++x) texture->SetPixel(x, y, INKS.at(rows[y][x]));
  }
  return texture;
}

void ExpectPicture(const Asset<Texture>& texture, const std::vector<std::string>& rows) {
  EXPECT_THAT(texture->Pixels().Pixels(), testing::ElementsAreArray(Picture(rows)->EditPixels().Pixels()));
}

// Black walls part a left, a middle and a right room. The left one joins the middle one along the
// top row, and a grey pixel lies in the middle.
const std::vector<std::string> ROOMS{".#.#.", ".#+#.", "...#."};

// The grey pixel differs from the white start, so it stops the fill, and the white one below it
// stays. The second call starts on a pixel that already has the fill colour and must end without a
// change.
TEST_F(TextureExtensionTest, FillsAnAreaOfOneColour) {
  const auto texture = Picture(ROOMS);
  FloodFillArea(*texture, 0, 0, FILL);
  ExpectPicture(texture, {"o#.#.", "o#+#.", "ooo#."});
  FloodFillArea(*texture, 0, 0, FILL);
  ExpectPicture(texture, {"o#.#.", "o#+#.", "ooo#."});
  EXPECT_THROW(FloodFillBorder(*texture, 5, 0, FILL, GREY), std::out_of_range);
}

// Here only the border colour stops the fill, so grey is painted over. With grey as the border,
// the black walls are painted too.
TEST_F(TextureExtensionTest, FillsUpToABorder) {
  const struct {
    Point start;
    Color border;
    std::vector<std::string> expected;
  } cases[] = {{{0, 0}, Color::BLACK, {"o#o#.", "o#o#.", "ooo#."}},
               {{3, 2}, Color::BLACK, {"o#o#.", "o#o#.", "ooo#."}},  // from the border it goes on to the left
               {{0, 0}, GREY, {"ooooo", "oo+oo", "ooooo"}}};
  for (const auto& one : cases) {
    const auto texture = Picture(ROOMS);
    FloodFillBorder(*texture, one.start.x, one.start.y, FILL, one.border);
    ExpectPicture(texture, one.expected);
  }
}

// A start on a pixel darker than the limit fills nothing: the mask stays clear, and the corners
// keep their reversed start values, by which a caller can tell. Grey, 0.5, is above the limit of
// 0.4 and is filled like white.
TEST_F(TextureExtensionTest, FillsLightPixelsAndTellsWhere) {
  const auto texture = Picture({"#....", "#+###", "#.+#."});
  Corners corners;
  std::vector<Color> mask = FloodFillBorderGrayScale(*texture, 0, 1, FILL, 0.4f, corners);
  EXPECT_THAT(mask, testing::Each(Color::CLEAR));
  EXPECT_EQ(corners.lower, Vec2(10000));
  EXPECT_EQ(corners.upper, Vec2(-10000));

  mask = FloodFillBorderGrayScale(*texture, 2, 2, FILL, 0.4f, corners);
  ExpectPicture(texture, {"#oooo", "#o###", "#oo#."});
  // Four pixels in the bottom row, one in the middle and two at the top. The light pixel at the
  // top right is walled off and not counted.
  EXPECT_EQ(std::ranges::count(mask, Color::WHITE), 7);
  EXPECT_EQ(corners.lower, Vec2(1, 0));
  EXPECT_EQ(corners.upper, Vec2(4, 2));
}

// Target pixel i reads the source at i / 2, so at 0, 0.5, 1 and 1.5: black, the half-way grey,
// white, and white again past the last pixel.
TEST_F(TextureExtensionTest, ScaleTextureSamplesWithoutAHalfPixelOffset) {
  ExpectPicture(ScaleTexture(*Picture({"#."}), 4, 1), {"#+.."});
}

TEST_F(TextureExtensionTest, ScalesInPlaceUprightAndKeepsAlpha) {
  const Color glass{0, 0, 1, 0.5f};
  for (const bool onTheDevice : {true, false}) {
    // The context stays detached from here on, which is why the run on the device comes first.
    if (!onTheDevice) Graphics::DetachContext();
    const auto texture = Texture::Create(32, 32, Color32(glass));
    // Red fills the lower left quarter. Scaled to 8 by 16 it ends at x 4 and y 8, so (1, 2) is red
    // and (1, 13) is not; an upside-down result would swap them.
    texture->EditPixels().Paste(Bitmap(16, 16, Color32(FILL)), 0, 0);
    TextureScaler::Scale(*texture, 8, 16);
    ASSERT_EQ(texture->Size(), Vec2(8, 16));
    EXPECT_THAT(texture->Pixels().At(1, 2), LooksLike(FILL));
    EXPECT_THAT(texture->Pixels().At(1, 13), LooksLike(glass));
  }
}

}  // namespace
