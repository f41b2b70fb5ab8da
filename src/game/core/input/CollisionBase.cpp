/*
 * Each contact that passes the filters replaces the remembered collider, so only the latest is
 * kept.
 */
#include "game/core/input/CollisionBase.h"

#include <algorithm>

REGISTER(CollisionBase)

void CollisionBase::Report(DetectionType type, Ref<Collider2D> other) {
  if (type != detectionType) return;
  if (!checkOnlySelected || std::ranges::count(colliders, other) > 0) activeCollider = other;
}
