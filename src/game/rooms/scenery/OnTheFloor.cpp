/*
 * Both components get their height from depth, through RoomBase::GetYFromZ.
 */
#include "game/rooms/scenery/OnTheFloor.h"

#include "game/rooms/core/RoomBase.h"

REGISTER(Shadow)
REGISTER(PutObjectOnGround)

namespace {

constexpr float SHADOW_BEHIND_TARGET = 0.01f;

}  // namespace

void Shadow::OnLateUpdate() {
  if (!target) return;
  const Vec3 above = target->Position();
  // The target's own y is left out, so a jump does not lift the shadow.
  Object().SetPosition({above.x, RoomBase::GetYFromZ(above.z) + offset, above.z + SHADOW_BEHIND_TARGET});
  Object().SetAngle(0);
}

void PutObjectOnGround::OnStart() {
  const Vec3 position = Object().Position();
  Object().SetPosition({position.x, RoomBase::GetYFromZ(position.z), position.z});
}
