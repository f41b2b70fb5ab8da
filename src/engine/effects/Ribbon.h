#pragma once

#include <span>

#include "engine/render/frame/DrawList.h"

class Sprite;

struct RibbonPoint {
  Vec3 position{0};  // In the world.
  float width = 0;
  Color color;
};

// Adds a band through the points that faces the viewer. A sprite is stretched over it, its left edge at the first
// point; without one the band is plain, with smooth edges and round ends.
void AddRibbon(DrawList& list, std::span<const RibbonPoint> points, const Material* material, const Sprite* sprite);
