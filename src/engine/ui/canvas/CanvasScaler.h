#pragma once

#include "engine/scene/Component.h"

// Makes the canvas on its object about as many units across as the reference, whatever the screen. Without one a
// canvas unit is a pixel.
class CanvasScaler : public Component {
 public:
  Vec2 ReferenceResolution() const { return reference; }
  // 0 keeps the reference's width and 1 its height. Until it is set, whichever of the two shows the whole reference.
  std::optional<float> Match() const { return match; }
  void SetMatch(float value);
  // The reference and the match at once.
  void Set(Vec2 newReference, float value);

  // Pixels to a unit.
  float ScaleFor(Vec2 pixels) const;

  void OnLoaded() override;

 private:
  Vec2 reference{2048, 1536};
  std::optional<float> match;
  DESIGNER_FIELDS(CanvasScaler, Component, reference, match)
};
