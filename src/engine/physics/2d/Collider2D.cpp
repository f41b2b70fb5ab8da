/*
 * Keeps each collider's shapes in world coordinates, computed when first asked for and reused
 * until the object's pose or one of the collider's dimensions changes. Place() is the way to them:
 * it lets the subclass add its shapes and puts bounds around them. Overlap tests compare bounds
 * first and shapes only after that. Enabling and disabling enter a collider into PhysicsWorld2D
 * and take it out.
 */
#include "engine/physics/2d/Collider2D.h"

#include <algorithm>

#include "engine/physics/2d/PhysicsWorld2D.h"

REGISTER(Collider2D)
REGISTER(BoxCollider2D)
REGISTER(CircleCollider2D)
REGISTER(CapsuleCollider2D)

namespace {

// The least world area that a unit square of the object's plane must cover for the collider to
// have shapes.
constexpr float MIN_AREA_SCALE = 1e-12f;

}  // namespace

void Collider2D::OnEnable() { PhysicsWorld2D::Instance().Add(*this); }
void Collider2D::OnDisable() { PhysicsWorld2D::Instance().Remove(*this); }

// The pose itself has not changed, so the version is cleared to force a new placement. That comes
// first, so the world already finds the new shape when it is told.
void Collider2D::Unplace() {
  placed.poseVersion.reset();
  if (IsActiveAndEnabled()) PhysicsWorld2D::Instance().Reshaped(*this);
}

bool Collider2D::Overlaps(const Shape2D& shape) const { return Overlaps(shape, shape.Min(), shape.Max()); }

bool Collider2D::Overlaps(const Shape2D& shape, Vec2 shapeMin, Vec2 shapeMax) const {
  const Placed& ours = Place();
  return ours.Reaches(shapeMin, shapeMax) &&
         std::ranges::any_of(ours.shapes, [&](const Shape2D& own) { return own.Overlaps(shape); });
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  const Placed& theirs = other.Place();
  return Place().Reaches(theirs.min, theirs.max) &&
         std::ranges::any_of(theirs.shapes, [&](const Shape2D& shape) { return Overlaps(shape); });
}

Bounds Collider2D::WorldBounds() const {
  const float z = Object().Position().z;
  return {Vec3(Place().min, z), Vec3(Place().max, z)};
}

// Touching counts: bounds that end at x = 1 reach others that start at 1.
bool Collider2D::Placed::Reaches(Vec2 otherMin, Vec2 otherMax) const {
  return min.x <= otherMax.x && otherMin.x <= max.x && min.y <= otherMax.y && otherMin.y <= max.y;
}

const Collider2D::Placed& Collider2D::Place() const {
  if (placed.poseVersion == Object().PoseVersion()) return placed;
  placed.poseVersion = Object().PoseVersion();
  const Mat4& matrix = Object().WorldMatrix();
  // The first two matrix columns are where the object's x and y axes end up, with z dropped. The
  // offset goes through the whole transform, so it turns and scales with the object.
  const PlaneMap toWorld{Vec2(Object().TransformPoint(Vec3(offset, 0))), Vec2(matrix[0]), Vec2(matrix[1])};
  placed.shapes.clear();
  // The cross product is the signed area: scale (2, 0.5) gives 1, (2, 0) gives 0 and leaves no
  // shapes. Mirroring makes it negative, hence the abs.
  if (std::abs(toWorld.right.x * toWorld.up.y - toWorld.right.y * toWorld.up.x) > MIN_AREA_SCALE) {
    AddShapes(toWorld, placed.shapes);
  }
  // Starts from a real corner, as starting from zero would stretch the bounds to the world's
  // origin.
  placed.min = placed.max = placed.shapes.empty() ? toWorld.origin : placed.shapes[0].corners[0];
  for (const Shape2D& shape : placed.shapes) {
    placed.min = glm::min(placed.min, shape.Min());
    placed.max = glm::max(placed.max, shape.Max());
  }
  return placed;
}

void BoxCollider2D::AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const {
  shapes.push_back(toWorld(Shape2D::Box(Vec2(0), size)));
}

void CircleCollider2D::AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const {
  const float scale = std::max(glm::length(toWorld.right), glm::length(toWorld.up));
  shapes.push_back(Shape2D::Circle(toWorld.origin, radius * scale));
}

void CapsuleCollider2D::AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const {
  Vec2 longHalf = toWorld.right * (size.x / 2);
  Vec2 shortHalf = toWorld.up * (size.y / 2);
  // Compared after scaling, so the object's scale can change which way the capsule lies.
  if (glm::length(longHalf) < glm::length(shortHalf)) std::swap(longHalf, shortHalf);
  const float radius = glm::length(shortHalf);
  // The centres are pulled in by the radius to keep the round ends within the size: unscaled, 0.5
  // by 1 gives radius 0.25 and centres 0.25 from the middle. Equal sides give a circle.
  const Vec2 reach = longHalf - Math::Normalized(longHalf) * radius;
  shapes.push_back({{toWorld.origin - reach, toWorld.origin + reach}, 2, radius});
}

Shape2D Collider2D::PlaneMap::operator()(Shape2D polygon) const {
  for (Vec2& corner : polygon.corners) corner = origin + right * corner.x + up * corner.y;
  return polygon;
}
