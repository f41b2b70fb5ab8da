#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LineRenderer;

NAMED_ENUM(LocalDirections, XAxis, YAxis, ZAxis)

// Makes the line on its object a string that dangles from it: each point lags behind the one before.
class ManualTrail : public Component {
 private:
  struct Link {
    Vec3 position{0};
    Vec3 velocity{0};
  };

  void OnLoaded() override;
  void OnStart() override;
  void OnUpdate() override;
  // From one point to the next, at rest.
  Vec3 Spacing() const;
  float CurrentLagTime();

  int trailResolution = 10;  // The number of points.
  float offset = -0.1f;      // Between two of them, along `localDirectionToUse`.
  LocalDirections localDirectionToUse = LocalDirections::YAxis;
  float lagTime = 0.03f;
  bool dynamicLagTime = false;  // Keeps up with a leap at once, and sways a little more lazily at rest.

  Ref<LineRenderer> lineRenderer;
  std::vector<Link> links;
  float stillTime = 0;
  DESIGNER_FIELDS(ManualTrail, Component, trailResolution, offset, localDirectionToUse, lagTime, dynamicLagTime)
};
