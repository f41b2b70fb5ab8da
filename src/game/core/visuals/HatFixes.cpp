/*
 * Two small corrections to an object's local scale, one made at the start and one after each
 * frame's updates.
 */
#include "game/core/visuals/HatFixes.h"

#include "engine/render/meshes/MeshRenderer.h"

REGISTER(HatScaleFix)
REGISTER(HatFlipFix)

namespace {

constexpr float MASK_PIXELS_PER_UNIT = 350;

}  // namespace

void HatScaleFix::OnStart() {
  // A picture of 700 by 350 pixels gives a scale of 2 by 1.
  Object().SetLocalScale(Vec3(mRend->GetMaterial()->MainTexture()->Size() / MASK_PIXELS_PER_UNIT, 0));
}

void HatFlipFix::OnLateUpdate() {
  const Vec3 scale = Object().LocalScale();
  if (scale.x == -1) Object().SetLocalScale({1, scale.y, scale.z});
}
