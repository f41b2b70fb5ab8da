/*
 * Moves each point halfway to the next, once per pass.
 */
#include "game/core/visuals/SmoothTrail.h"

#include "engine/effects/TrailRenderer.h"

REGISTER(SmoothTrail)

namespace {

constexpr int MIN_POINTS = 6;

}  // namespace

void SmoothTrail::OnLateUpdate() {
  TrailRenderer& trail = *trailRenderer;
  if (trail.PointCount() < MIN_POINTS) return;
  for (int pass = 0; pass < smoothItterations; ++pass) {
    // The next point is still unchanged when read, and the last stays put: 0, 4, 8 become 2, 6, 8.
    for (int i = 0; i + 1 < trail.PointCount(); ++i) trail.SetPoint(i, (trail.Point(i) + trail.Point(i + 1)) / 2.f);
  }
}
