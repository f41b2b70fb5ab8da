/*
 * Checks text from its markup to its pixels: ParseRichText splits a string into styled characters,
 * Text measures and shrinks lines, and WorldText is drawn and read back from a screenshot.
 */
#include "engine/text/WorldText.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

using TextTest = UiTest;

TEST(RichTextTest, TagsStyleWhatTheyEncloseAndAnythingElseIsText) {
  const auto styled = ParseRichText("<color=red>a<color=#00FF0080><b>b</b></color>c</color><sprite=2>d");
  ASSERT_EQ(styled.size(), 5u);
  EXPECT_EQ(styled[0].color, Color::FromHex(0xFF0000));
  EXPECT_EQ(styled[1].color, Color::Parse("#00FF0080"));
  EXPECT_TRUE(styled[1].bold && !styled[2].bold);
  EXPECT_EQ(styled[2].color, styled[0].color);
  EXPECT_EQ(styled[3].sprite, 2);
  EXPECT_EQ(styled[4].color, std::nullopt);

  // A tag that cannot be read stays as text, but a stray closing one vanishes. The three-byte
  // character cut short before x becomes a single U+FFFD, and x survives.
  const std::pair<std::string, std::u32string> plain[] = {
      {"1 < 2 > 0", U"1 < 2 > 0"}, {"<color=mud><b", U"<color=mud><b"}, {"</color><>", U"<>"},
      {"é\u00A0€", U"é\u00A0€"},   {"\xE2\x82x\xFF", U"\uFFFDx\uFFFD"},
  };
  for (const auto& [text, expected] : plain) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseRichText(text)) codes += character.code;
    EXPECT_EQ(codes, expected) << text;
  }
}

TEST_F(TextTest, LinesBreakAtBlanksButNotAtANoBreakSpace) {
  const auto text = Spawn<Text>("Text: {fontSize: 10, lineHeight: 1, wrap: true}");
  // Each character is 10 wide, so a line holds five. The no-break space ties c to de, so ab stands
  // alone above four characters; abcdefg has no blank and is cut after the fifth.
  const std::pair<const char*, Vec2> cases[] = {
      {"", {0, 0}},
      {"ab cd", {50, 10}},
      {"ab c de", {40, 20}},
      {"ab c\u00A0de", {40, 20}},
      {"a b\u00A0cde", {50, 20}},
      {"abcdefg", {50, 20}},
      {"a\n\nb", {10, 30}},
  };
  for (const auto& [words, size] : cases) {
    text->SetText(std::string("<mspace=1em>") + words);
    EXPECT_THAT(text->Measure(50), IsNear(size)) << words;
  }
}

TEST_F(TextTest, ShrinksToFitButNotBelowItsSmallestSize) {
  const auto text = Spawn<Text>("Text: {text: <mspace=0.5em>1234, fontSize: 100, minSize: 20}");
  EXPECT_EQ(text->FittedFontSize({300, 200}), 100);
  // Four characters of half an em are 2 em wide, so a width of 100 allows size 50.
  EXPECT_NEAR(text->FittedFontSize({100, 200}), 50, 0.1);
  EXPECT_NEAR(text->FittedFontSize({300, 50}), 40, 0.1);
  EXPECT_EQ(text->FittedFontSize({10, 10}), 20);
}

TEST_F(TextTest, TheFirstLetterOnAPageHasNoLineBesideIt) {
  Spawn("{position: [0, 0, -10], Camera: {size: 1.5}}");
  const Ref<GameObject> letter = Spawn("WorldText: {text: I, fontSize: 0.3}");
  for (int step = 0; step < 8; ++step) {
    // Small steps put the letter's edge at several places between pixels, as a stray line may show
    // at just some of them.
    letter->SetPosition({0.0025f * step, 0, 0});
    RunFrames();
    const Bitmap picture = Graphics::Screenshot();
    for (int x = 180; x < 196; ++x) EXPECT_EQ(picture.At(x, 150).r, picture.At(0, 0).r) << step << ", " << x;
  }
}

TEST_F(TextTest, AHugeLetterHasSharpEdgesAndAnEvenOutline) {
  Spawn("{position: [0, 0, -10], Camera: {size: 1.5}}");
  Spawn("WorldText: {text: I, fontSize: 4, outline: 0.05, outlineColor: '#FF0000'}");
  RunFrames();
  const Bitmap picture = Graphics::Screenshot();
  int face = 0, outline = 0, blurred = 0;
  for (int x = 0; x < picture.Width(); ++x) {
    const Color32 pixel = picture.At(x, 150);
    if (pixel.r > 250 && pixel.g > 250) {
      ++face;
    } else if (pixel.r > 250 && pixel.g < 5) {
      ++outline;
    } else if (pixel.r > 5) {
      ++blurred;
    }
  }
  EXPECT_GT(face, 30);
  // Both sides of the letter count together, about 20 pixels each.
  EXPECT_NEAR(outline, 40, 4);
  // The row crosses four edges, two of the outline and two of the face, which leaves room for
  // little more than one mixed pixel at each.
  EXPECT_LE(blurred, 6);
}
