/*
 * Gives tests an offscreen window to draw in, sprites of one colour, and a matcher that compares
 * pixels with some slack.
 */
#include "support/GraphicsTest.h"

GraphicsTest::GraphicsTest() {
  Graphics::AttachContext([this] { window.emplace(WindowSettings{.offscreen = true}); });
}

// The window is a member and outlives this body, so the context is detached while it still exists.
GraphicsTest::~GraphicsTest() { Graphics::DetachContext(); }

Asset<Sprite> GraphicsTest::SolidSprite(Color color, Vec2 unitSize) {
  constexpr float TEXELS_PER_UNIT = 10;
  // One unit becomes 10 texels, so 1.5 units give 15.
  const Vec2i texels(glm::round(unitSize * TEXELS_PER_UNIT));
  return Sprite::Create(Texture::Create(texels.x, texels.y, Color32(color)), {.pixelsPerUnit = TEXELS_PER_UNIT});
}

testing::Matcher<Color32> LooksLike(Color expected) {
  constexpr int SLACK = 3;
  const Color32 bytes(expected);
  const auto near = [&](const char* name, uint8_t Color32::*channel) {
    // Compares as int, since a bound may leave the range of a byte: a channel of 1 accepts -2 to
    // 4.
    return testing::Field(name, channel,
                          testing::MatcherCast<uint8_t>(testing::Matcher<int>(testing::AllOf(
                              testing::Ge(bytes.*channel - SLACK), testing::Le(bytes.*channel + SLACK)))));
  };
  return testing::AllOf(near("r", &Color32::r), near("g", &Color32::g), near("b", &Color32::b), near("a", &Color32::a));
}

// GoogleTest finds this by its name and prints colours as hex when a match fails.
void PrintTo(const Color32& color, std::ostream* out) { *out << color.ToColor().ToHex(); }
