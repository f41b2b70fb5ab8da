/*
 * Records the object's path as ageing marks, and gives them to the base class as a band from the
 * newest to the oldest.
 */
#include "engine/effects/TrailRenderer.h"

REGISTER(TrailRenderer)

void TrailRenderer::SetEmitting(bool value) {
  if (value && !emitting) Clear();
  emitting = value;
}

void TrailRenderer::OnDisable() {
  RibbonRenderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  // Marks are added at the back and age alike, so the oldest is in front and checking that one is
  // enough.
  for (Mark& mark : marks) mark.age += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  while (!marks.empty() && marks.front().age >= time) marks.pop_front();

  const Vec3 position = Object().Position();
  if (emitting && (marks.empty() || glm::distance(marks.back().position, position) > minDistance * Unit())) {
    marks.push_back({position});
  }
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> points;
  // The newest mark may lie up to `minDistance` back, so the object's own position closes the gap.
  if (emitting && !marks.empty()) points.push_back(Object().Position());
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) points.push_back(mark->position);
  return points;
}
