#pragma once

#include "engine/render/frame/DrawList.h"
#include "engine/render/sprites/Sprite.h"

// Simple stretches the whole picture. Sliced keeps its border and stretches the middle; Tiled repeats the middle.
NAMED_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

struct SpritePlacement {
  Rect rect;  // what the untrimmed picture is to fill, in local units
  SpriteDrawMode mode = SpriteDrawMode::Simple;
  float unitsPerPixel = 1 / PIXELS_PER_UNIT;  // sizes borders and tiles; 1 in the UI
  Color color{1, 1, 1, 1};
  const Material* material = nullptr;
};

Surface SurfaceOf(const Sprite& sprite, const Material* material = nullptr);
void AddSprite(DrawList& list, const Sprite& sprite, const Mat4& toWorld, const SpritePlacement& placement);
