/*
 * Reads a range from content and draws birth points for particles.
 */
#include "engine/effects/ParticleSettings.h"

void FloatRange::Read(const Node& node) {
  const Vec2 ends = ReadAs<Vec2>(node);
  *this = {ends.x, ends.y};
}

Vec2 EmitterShape::DrawPoint(float bearing, RandomStream& chance) const {
  const Vec2 inBox{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)};
  // The root spreads points evenly: a quarter of the disc's area lies within half its radius.
  const Vec2 inCircle = Math::Direction(bearing) * (onEdge ? 1 : std::sqrt(chance.Range(0.f, 1.f)));
  return (inBox * box + inCircle * radius) * scale;
}
