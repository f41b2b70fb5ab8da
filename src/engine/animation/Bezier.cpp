/*
 * Evaluates a cubic curve, and evens out the speed along it by measuring 32 straight pieces once
 * and looking distances up in that table.
 */
#include "engine/animation/Bezier.h"

Vec3 Bezier::At(float t) const {
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

BezierPath::BezierPath(const Bezier& curve) : curve(curve) {
  for (size_t i = 1; i <= STEPS; ++i) {
    distances[i] = distances[i - 1] + glm::distance(curve.At(float(i - 1) / STEPS), curve.At(float(i) / STEPS));
  }
}

Vec3 BezierPath::At(float share) const {
  if (share <= 0 || share >= 1) return curve.At(share);
  const float distance = share * distances.back();
  // At least 1, so that the step before it exists.
  const size_t step = std::max<size_t>(1, std::ranges::lower_bound(distances, distance) - distances.begin());
  return curve.At((float(step - 1) + Math::InverseLerp(distances[step - 1], distances[step], distance)) / STEPS);
}
