/*
 * Checks the file of glyph pictures made ahead of time: that the baked one matches what the face
 * renders, that a font takes pictures from such a file and renders the rest, and that damaged
 * files are refused. Bytes go from ReadyGlyphs::Write into a ReadyGlyphs, whose Find gives a
 * picture or nothing.
 */
#include <fstream>

#include "bake/Bakery.h"
#include "engine/assets/Content.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "engine/text/Font.h"
#include "engine/text/ReadyGlyphs.h"
#include "support/EngineTest.h"

namespace {

using ReadyGlyphsTest = EngineTest;

FontFace::Picture Square(int side, uint8_t value) {
  return {.field = {side, side, std::vector<uint8_t>(size_t(side) * side, value)}, .topLeft = {0.25f, -0.125f}};
}

// The game's own font, as the bake made it: what the game would make of a letter on the spot.
TEST_F(ReadyGlyphsTest, TheBakedGlyphsAreThoseTheGameWouldMake) {
  const FontFace face(Content::Instance().ReadDataFile("fonts/main.ttf"));
  const ReadyGlyphs ready(Content::Instance().ReadDataFile("fonts/main.glyphs"));
  // The printable letters, and the bullet and named characters of the game's pages.
  const std::u32string_view beyondAscii = U"\u2022\u2039\u203A\u00A9\u2014\u2013\u2026";
  EXPECT_EQ(ready.Count(), 95u + beyondAscii.size());
  for (char32_t character = U' '; character <= U'~'; ++character) EXPECT_TRUE(ready.Find(character)) << char(character);
  for (const char32_t character : beyondAscii) EXPECT_TRUE(ready.Find(character)) << uint32_t(character);
  // A few, as making each takes long under the sanitizers: a stale bake differs in all of them.
  for (const char32_t character : std::u32string_view(U"!09@AMgjQW{~\u2022\u2014")) {
    const std::optional<FontFace::Picture> baked = ready.Find(character);
    ASSERT_TRUE(baked) << uint32_t(character);
    const FontFace::Picture made = face.Render(character);
    EXPECT_EQ(baked->field.width, made.field.width) << uint32_t(character);
    EXPECT_EQ(baked->field.height, made.field.height) << uint32_t(character);
    EXPECT_TRUE(baked->field.pixels == made.field.pixels) << uint32_t(character);
    EXPECT_EQ(baked->topLeft, made.topLeft) << uint32_t(character);
  }
  // The space is in the file but has no pixels, unlike é below, which is not in it at all.
  EXPECT_TRUE(ready.Find(U' ')->field.pixels.empty());
  EXPECT_FALSE(ready.Find(U'é'));
}

TEST_F(ReadyGlyphsTest, TheFontPastesReadyGlyphsAndMakesTheOthersWhenFirstDrawn) {
  const TemporaryFolder sources;
  const TemporaryFolder baked;
  ASSERT_THAT(Bakery({sources.Path()}, baked.Path() / "content").Run(), testing::IsEmpty());
  // Written into the bake's output before that is mounted, since the font finds it there by its
  // name.
  std::ofstream(baked.Path() / "content/few.glyphs", std::ios::binary)
      << ReadyGlyphs::Write({{U'A', Square(3, 200)}, {U'B', {}}});
  Content::Instance().Mount(baked.Path() / "content");
  AddContent("test/font", "{type: Font, file: fonts/main.ttf, glyphFile: few.glyphs}");
  const Asset<Font> font = Resources::Load<Font>("test/font");

  const Font::Glyph& a = font->GlyphOf(U'A');
  // topLeft is the upper corner and the rect starts at the lower one, so y goes down by the height
  // of 3 pixels, at 64 pixels an em.
  EXPECT_EQ(a.rect, Rect(0.25f, -0.125f - 3 / 64.f, 3 / 64.f, 3 / 64.f));
  ASSERT_TRUE(a.surface.texture);
  // The file's B is empty while the real letter has ink: no texture here shows that the file wins
  // over the face.
  EXPECT_FALSE(font->GlyphOf(U'B').surface.texture);
  // Not in the file: made from the face, as by the default font.
  const Font::Glyph& c = font->GlyphOf(U'C');
  const Font::Glyph& expected = Font::Default()->GlyphOf(U'C');
  EXPECT_EQ(c.rect, expected.rect);
}

TEST(ReadyGlyphsFileTest, DamagedFilesAreRefusedAndOnesOfOtherSettingsGiveNothing) {
  const std::string good = ReadyGlyphs::Write({{U'A', Square(3, 200)}, {U' ', {}}, {U'B', Square(2, 7)}});
  const ReadyGlyphs ready(good);
  EXPECT_EQ(ready.Count(), 3u);
  EXPECT_EQ(ready.Find(U'B')->field.pixels, std::vector<uint8_t>(4, 7));
  EXPECT_EQ(ready.Find(U'A')->topLeft, Vec2(0.25f, -0.125f));

  std::string hugeSide = good;
  // 8 bytes of magic, 12 of settings and count and A's 4-byte code come before the width, which
  // this turns from 3 into 0x40000003.
  hugeSide[8 + 12 + 4 + 3] = char(0x40);  // A's width's high byte
  std::string manyGlyphs = good;
  manyGlyphs[8 + 8 + 3] = char(0x7F);
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"other magic", "glyphs 2" + good.substr(8)},
      {"cut in a header", good.substr(0, 30)},
      {"cut in pixels", good.substr(0, good.size() - 1)},
      {"bytes after the end", good + "x"},
      {"a huge side", hugeSide},
      {"too many glyphs", manyGlyphs},
  };
  // Sizes must be checked before memory is asked for them: a std::bad_alloc is no
  // std::runtime_error and would fail the test.
  for (const auto& [what, bytes] : damaged) EXPECT_THROW(ReadyGlyphs{bytes}, std::runtime_error) << what;

  std::string otherSize = good;
  otherSize[8] = char(FontFace::PIXELS_PER_EM + 1);
  // A sound file made for another size is no error: it merely has nothing to give, and a font then
  // renders the letters itself.
  EXPECT_EQ(ReadyGlyphs(otherSize).Count(), 0u);
}

}  // namespace
