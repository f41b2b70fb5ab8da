/*
 * Each late update places the object from its start position and a share of the target's local
 * position.
 */
#include "game/rooms/scenery/Parallax.h"

#include <algorithm>

#include "engine/render/Camera.h"

REGISTER(HorizontalParallax)
REGISTER(VerticalParallax)

namespace {

Vec3 PositionOf(const Ref<GameObject>& target) { return (target ? *target : Camera::Main()->Object()).LocalPosition(); }

}  // namespace

void HorizontalParallax::OnLateUpdate() {
  Vec3 position = Object().LocalPosition();
  // From 3, with rate 0.5 and the target at 10, x becomes 8.
  position.x = startX + PositionOf(target).x * rate;
  Object().SetLocalPosition(position);
}

void VerticalParallax::OnLateUpdate() {
  Vec3 position = Object().LocalPosition();
  // Taking the larger value keeps the height already reached.
  position.y = std::max(position.y, startY + PositionOf(target).y * rate + offsetY);
  Object().SetLocalPosition(position);
}
