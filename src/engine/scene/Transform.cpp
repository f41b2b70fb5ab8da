#include "engine/scene/Transform.h"

namespace {

// How a rotation looks from outside a parent with this scale, which may mirror it. Its own inverse.
Quat Mirrored(Quat rotation, Vec3 scale) {
  const Vec3 sign(Math::Sign(scale.x), Math::Sign(scale.y), Math::Sign(scale.z));
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  if (position == localPosition) return;
  localPosition = position;
  Moved();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation) return;
  localRotation = glm::normalize(rotation);
  Moved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale) return;
  localScale = scale;
  Moved();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(above ? Mirrored(glm::conjugate(above->Rotation()) * rotation, above->WorldScale()) : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  if (above) point = above->InverseTransformPoint(point);
  point = glm::conjugate(localRotation) * (point - localPosition);
  for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
  return point;
}

// The parent is brought up to date first, and this is worked out again only if that or its own local pose changed.
void Transform::CatchUp() const {
  if (above) {
    above->World();
    if (above->version != aboveVersion) stale = true;
  }
  if (stale) Refresh();
  checked = moves;
}

void Transform::Refresh() const {
  const glm::mat3 turn = glm::mat3_cast(localRotation);
  world.matrix = Mat4(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
                      Vec4(localPosition, 1));
  world.rotation = localRotation;
  world.scale = localScale;
  if (above) {
    const WorldPose& parent = above->world;
    world.matrix = parent.matrix * world.matrix;
    world.rotation = parent.rotation * Mirrored(localRotation, parent.scale);
    world.scale *= parent.scale;
    aboveVersion = above->version;
  }
  ++version;
  stale = false;
}
