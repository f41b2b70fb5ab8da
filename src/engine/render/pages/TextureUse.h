#pragma once

#include "engine/render/frame/DrawList.h"

// How a batch's triangles sample their texture.
struct TextureUse {
  // Texels to a pixel.
  float leastDensity = Math::INFINITE;
  float mostDensity = 0;
  // Otherwise it would never notice what lies beside the texture.
  bool reachesEdge = false;
  // All of it lies outside the box that it is cut to, as what a scrolled list holds beyond its view does.
  bool cutAway = false;

  // Without `densities`, only whether it reaches the edge: the densities stay as they are above.
  static TextureUse Of(const DrawList& list, const DrawList::Batch& batch, Vec2 textureSize, bool densities = true);
};

// What a batch shows, if no shader of its material's own has a say in it.
const Texture* PlainTextureOf(const DrawList::State& state);
bool IsOrthographic(const View& view);
