#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/components/SkeletonHost.h"

// An animated skeleton in the world, at 100 pixels to a unit. While disabled it is neither drawn nor moved on.
class SkeletonAnimation : public Renderer, public SkeletonHost, public Tintable {
 public:
  void OnLoaded() override { CheckNames(); }
  void OnCloned(const Component& original) override;
  void OnEnable() override;
  void OnAnimate() override;

  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;
  std::optional<Bounds> LooseWorldBounds() const override;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  // World units from each slot to the next in front of it, so that a depth test can cut through the skeleton.
  float ZSpacing() const { return zSpacing; }
  void SetZSpacing(float value) { zSpacing = value; }

  // Where a bone is in the world, as of the last update.
  Vec3 BonePosition(std::string_view bone);
  Vec3 BonePosition(int bone);  // by its place in the rig

 private:
  Color color;
  float zSpacing = 0;
  Vec3 lastPosition{0};
  DESIGNER_FIELDS(SkeletonAnimation, Renderer, skeletonData, skin, animation, loop, timeScale, color, zSpacing)
  SHOWN_STATE(AnimationName(), SkinName())
};
