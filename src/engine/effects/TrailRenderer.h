#pragma once

#include <deque>

#include "engine/effects/RibbonRenderer.h"

// A band that its object leaves behind in the world. It starts at the object and, unless told otherwise, tapers to
// nothing. Switching it off clears it.
class TrailRenderer : public RibbonRenderer {
 public:
  TrailRenderer() { widthOverLength = {{0, 1}, {1, 0}}; }

  // While it is not emitting, what is there runs out. Emitting again begins a new trail.
  bool IsEmitting() const { return emitting; }
  void SetEmitting(bool value);
  // How long a point lasts.
  float Lifetime() const { return time; }
  void SetLifetime(float value) { time = value; }
  void Clear() { marks.clear(); }

  // In the world, oldest first.
  int PointCount() const { return static_cast<int>(marks.size()); }
  Vec3 Point(int index) const { return marks.at(static_cast<size_t>(index)).position; }
  void SetPoint(int index, Vec3 value) { marks.at(static_cast<size_t>(index)).position = value; }

  // After whatever moves its object in a late update.
  static constexpr int EXECUTION_ORDER = 100;

 private:
  struct Mark {
    Vec3 position;
    float age = 0;
  };

  void OnDisable() override;
  void OnLateUpdate() override;
  std::vector<Vec3> WorldPoints() const override;

  float time = 0.4f;
  float minDistance = 0.05f;  // Between two points, in the object's own lengths.
  bool emitting = true;
  bool ignoreTimeScale = false;
  std::deque<Mark> marks;
  DESIGNER_FIELDS(TrailRenderer, RibbonRenderer, time, minDistance, emitting, ignoreTimeScale)
};
