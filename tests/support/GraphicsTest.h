#pragma once

#include <ostream>

#include "engine/platform/window/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/sprites/Sprite.h"
#include "support/EngineTest.h"

// An engine that can rasterise, for tests that look at pixels: `Graphics::Screenshot().At(x, y)`.
class GraphicsTest : public EngineTest {
 protected:
  GraphicsTest();
  ~GraphicsTest() override;

  // One colour all over, with its pivot in the middle.
  static Asset<Sprite> SolidSprite(Color color = Color::WHITE, Vec2 unitSize = Vec2(1));

 private:
  std::optional<Window> window;
};

// Allows for the rasteriser's rounding.
testing::Matcher<Color32> LooksLike(Color expected);

void PrintTo(const Color32& color, std::ostream* out);
