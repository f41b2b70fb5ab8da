#pragma once

#include "engine/skeleton/components/SkeletonHost.h"
#include "engine/ui/Graphic.h"

// An animated skeleton on a canvas: its origin is at the pivot and a pixel is a UI unit. Fingers hit its rectangle.
class SkeletonGraphic : public Graphic, public SkeletonHost {
 public:
  void OnLoaded() override;
  void OnCloned(const Component& original) override;
  void OnAnimate() override;
  void Draw(DrawList& list, Color tint) override;

 private:
  OptionalAsset<Material> material;
  bool unscaledTime = false;  // goes on while the game is paused
  DESIGNER_FIELDS(SkeletonGraphic, Graphic, skeletonData, skin, animation, loop, timeScale, material, unscaledTime)
  SHOWN_STATE(AnimationName(), SkinName())
};
