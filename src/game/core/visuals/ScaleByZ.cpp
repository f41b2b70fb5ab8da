/*
 * Sets the object's scale afresh in every frame from its depth and the multiplier.
 */
#include "game/core/visuals/ScaleByZ.h"

#include "engine/base/Singleton.h"

REGISTER(ScaleByZ)

namespace {

constexpr float DEPTH_OFFSET = 0.0001f;

struct DepthOffsets : Singleton<DepthOffsets> {
  int taken = 0;
};

}  // namespace

void ScaleByZ::ResetDepthOffsets() { DepthOffsets::Instance().taken = 0; }

void ScaleByZ::OnCreate() {
  // Kept before other code changes the multiplier, so that they can return to it.
  initialScaleMultiplier = scaleMultiplier;
  OnUpdate();
}

void ScaleByZ::OnStart() {
  if (!incrementOffset) return;
  // The first since a reset gets 0, the third 0.0002.
  const float offset = static_cast<float>(DepthOffsets::Instance().taken++) * DEPTH_OFFSET;
  Object().SetLocalPosition(Object().LocalPosition() + Math::FORWARD * offset);
}

void ScaleByZ::OnUpdate() {
  // At a depth of 10 the factor is 1 - 10 / 40, or 0.75.
  Object().SetLocalScale(scaleMultiplier * (ignoreScaleByZ ? 1 : ScaleAtZ(Object().Position().z)));
}
