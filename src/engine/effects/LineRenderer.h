#pragma once

#include "engine/effects/RibbonRenderer.h"

// A band through given points: a string, a rope, a dotted path.
class LineRenderer : public RibbonRenderer {
 public:
  // In the object's space, or with `worldSpace` in the world's.
  const std::vector<Vec3>& Points() const { return points; }
  void SetPoints(std::vector<Vec3> value) { points = std::move(value); }
  void SetPoint(int index, Vec3 value) { points.at(static_cast<size_t>(index)) = value; }
  int PointCount() const { return static_cast<int>(points.size()); }
  void SetPointCount(int count) { points.resize(static_cast<size_t>(std::max(count, 0))); }
  void SetWorldSpace(bool value) { worldSpace = value; }

 private:
  std::vector<Vec3> WorldPoints() const override;

  std::vector<Vec3> points;
  bool worldSpace = false;
  DESIGNER_FIELDS(LineRenderer, RibbonRenderer, points, worldSpace)
};
