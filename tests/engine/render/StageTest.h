#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "support/GraphicsTest.h"

// A black screen of 100 x 100 pixels that shows the world from (-5, -5) to (5, 5).
class StageTest : public GraphicsTest {
 protected:
  static constexpr Color RED{1, 0, 0, 1};
  static constexpr Color GREEN{0, 1, 0, 1};
  static constexpr Color BLUE{0, 0, 1, 1};

  StageTest() { Screen::SetSize(100, 100); }

  // Gives each SpriteRenderer of the tree a white square of two units.
  Ref<GameObject> Squares(const std::string& yaml) {
    const Ref<GameObject> root = Spawn(yaml);
    for (const auto& renderer : root->GetComponentsInChildren<SpriteRenderer>()) renderer->SetSprite(square);
    return root;
  }

  Color32 SeenAt(float x, float y) const {
    const Vec2i pixel(camera->WorldToScreen({x, y, 0}));
    return Graphics::Screenshot().At(pixel.x, pixel.y);
  }

  Asset<Sprite> square = SolidSprite(Color::WHITE, Vec2(2));
  Ref<Camera> camera = Spawn<Camera>("{position: [0, 0, -10], Camera: {size: 5}}");
};
