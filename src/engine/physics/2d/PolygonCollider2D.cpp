/*
 * Breaks an outline into triangles, because a Shape2D must be convex, and supplies them in world
 * coordinates. The outline comes from the designer's points on loading, from SetPoints, or from
 * the sprite when creation finds no triangles.
 */
#include "engine/physics/2d/PolygonCollider2D.h"

#include "engine/physics/2d/Silhouette.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(PolygonCollider2D)

void PolygonCollider2D::OnLoaded() {
  if (points.empty()) return;
  triangles = Triangulate(points);
  float area = 0;
  for (const Shape2D& triangle : triangles) area += SignedArea({triangle.corners.data(), 3});
  const float expected = std::abs(SignedArea(points));
  // Triangulate stops early on an outline it cannot cut, and the sum then falls short. A 2 by 2
  // square expects 4 and may be off by 0.004.
  if (expected == 0 || std::abs(area - expected) > expected / 1000) {
    throw BadContent("the points must enclose an area, and their outline must not cross itself");
  }
}

void PolygonCollider2D::OnCreate() {
  if (triangles.empty()) FitToSprite();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> outline) {
  points = std::move(outline);
  Reshape(triangles, Triangulate(points));
}

void PolygonCollider2D::FitToSprite() {
  // Drops the old shape first, so a missing renderer or sprite leaves the collider empty.
  SetPoints({});
  const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->GetSprite()) return;
  const Rect area = renderer->LocalRect();
  // The outline of the sprite's cut-out, read from its texture: a picture mostly clear costs only its ink.
  const Sprite& sprite = *renderer->GetSprite();
  const Sprite::CutOutPlan plan = sprite.PlanCutOut();
  for (std::vector<Vec2>& outline :
       TraceSilhouette(sprite.GetTexture()->Pixels(), plan.source, plan.sourceSize, plan.corner, plan.size)) {
    for (Vec2& point : outline) {
      // A single flip reverses the winding, which Triangulate puts right.
      if (renderer->FlipX()) point.x = 1 - point.x;
      if (renderer->FlipY()) point.y = 1 - point.y;
      point = area.Min() + point * area.Size();
    }
    std::ranges::copy(Triangulate(outline), std::back_inserter(triangles));
  }
}

void PolygonCollider2D::AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const {
  for (const Shape2D& triangle : triangles) shapes.push_back(toWorld(triangle));
}
