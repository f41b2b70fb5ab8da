#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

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
  Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation) return;
  localRotation = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale) return;
  localScale = scale;
  Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? Mirrored(glm::conjugate(parent->Rotation()) * rotation, parent->WorldScale()) : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  if (const Transform* parent = ParentTransform()) point = parent->InverseTransformPoint(point);
  point = glm::conjugate(localRotation) * (point - localPosition);
  for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
  return point;
}

void Transform::Refresh() const {
  const glm::mat3 turn = glm::mat3_cast(localRotation);
  world.matrix = Mat4(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
                      Vec4(localPosition, 1));
  world.rotation = localRotation;
  world.scale = localScale;
  if (const Transform* parent = ParentTransform()) {
    const WorldPose& above = parent->World();
    world.matrix = above.matrix * world.matrix;
    world.rotation = above.rotation * Mirrored(localRotation, above.scale);
    world.scale *= above.scale;
  }
  ++world.version;
  world.stale = false;
}

// Whatever lies below a stale transform is stale already.
void Transform::Invalidate() {
  if (world.stale) return;
  world.stale = true;
  for (const auto& child : static_cast<GameObject*>(this)->children) child->Invalidate();
}

const Transform* Transform::ParentTransform() const {
  const GameObject* parent = static_cast<const GameObject*>(this)->parent;
  return parent && !parent->IsSceneRoot() ? parent : nullptr;
}
