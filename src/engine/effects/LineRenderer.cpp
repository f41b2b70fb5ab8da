/*
 * Gives a line's points in world space, whichever space they are kept in.
 */
#include "engine/effects/LineRenderer.h"

REGISTER(LineRenderer)

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> world = points;
  if (worldSpace) return world;
  for (Vec3& point : world) point = Object().TransformPoint(point);
  return world;
}
