/*
 * Turns a picture's ink into points in a slot: four corners, or a 5 by 5 grid when the slot has a
 * joint, with each grid point weighted between two bones. All of it happens once, in the
 * constructor: points are added, weighed, then measured, in that order because measuring reads the
 * weights.
 */
#include "engine/skeleton/skins/Attachment.h"

namespace {

constexpr int MESH_CELLS = 4;  // along each side
constexpr int MESH_ROW = MESH_CELLS + 1;

// The bend spreads over this stretch of the way from the slot's bone (0) to the bending bone (1).
constexpr float BEND_BEGINS = 0.3f;
constexpr float BEND_ENDS = 1.7f;

// Two triangles a cell, numbered as the constructor adds the points, row by row: the first cell
// gives 0, 5, 6 and 0, 6, 1.
constexpr auto MESH_TRIANGLES = [] {
  std::array<uint16_t, MESH_CELLS * MESH_CELLS * 6> indices{};
  size_t next = 0;
  for (int y = 0; y < MESH_CELLS; y++) {
    for (int x = 0; x < MESH_CELLS; x++) {
      for (int offset : {0, MESH_ROW, MESH_ROW + 1, 0, MESH_ROW + 1, 1}) indices[next++] = y * MESH_ROW + x + offset;
    }
  }
  return indices;
}();

}  // namespace

// In the body `sprite` and `page` would name the moved-from parameters, so the work goes through
// methods, which see the members.
Attachment::Attachment(std::string name, const Fit& fit, Asset<Sprite> sprite, std::shared_ptr<AtlasPage> page)
    : name(std::move(name)), fit(fit), sprite(std::move(sprite)), page(std::move(page)) {
  if (!IsMesh()) {
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) AddPoint(corner);
  } else {
    for (int y = 0; y < MESH_ROW; y++) {
      for (int x = 0; x < MESH_ROW; x++) AddPoint(Vec2(x, y) / static_cast<float>(MESH_CELLS));
    }
    WeighPoints();
  }
  MeasurePoints();
}

SharedAttachment Attachment::Remapped(Asset<Sprite> picture, Asset<Material> material) const {
  auto ownPage = std::make_shared<AtlasPage>(AtlasPage{material->Name(), picture->GetTexture(), material});
  return std::make_shared<Attachment>(name, fit, std::move(picture), std::move(ownPage));
}

std::span<const uint16_t> Attachment::MeshTriangles() { return MESH_TRIANGLES; }

void Attachment::AddPoint(Vec2 fraction) {
  const Vec2 pixel = sprite->Ink().Min() + sprite->Ink().Size() * fraction;
  points.push_back({fit.placement.Point(pixel), sprite->UvAt(pixel)});
}

void Attachment::WeighPoints() {
  const Vec2 joint = *fit.joint;
  for (Point& point : points) {
    // How far along the way to the joint the point lies: 0 at the slot's bone, 1 at the joint,
    // where (1 - 0.3) / 1.4 = 0.5 gives both bones an even share.
    point.bend = glm::smoothstep(BEND_BEGINS, BEND_ENDS, glm::dot(point.position, joint) / glm::dot(joint, joint));
  }
}

void Attachment::MeasurePoints() {
  Vec2 low = points.front().position, high = low;
  for (const Point& point : points) {
    low = glm::min(low, point.position);
    high = glm::max(high, point.position);
    // Stays false for a mesh that lies wholly before BEND_BEGINS.
    bends |= point.bend != 0;
  }
  pointsBox = Rect::FromMinMax(low, high);
}
