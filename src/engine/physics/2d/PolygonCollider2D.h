#pragma once

#include <vector>

#include "engine/physics/2d/Collider2D.h"

// Any outline that does not cross itself. Given no points, it takes the outline of the picture that its object's
// sprite renderer shows when the collider is created: every island of it, with holes filled.
class PolygonCollider2D : public Collider2D {
 public:
  void SetPoints(std::vector<Vec2> outline);
  // Takes the outline again, after the picture has changed.
  void FitToSprite();

 private:
  void OnLoaded() override;
  void OnCreate() override;
  void AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const override;

  std::vector<Vec2> points;
  std::vector<Shape2D> triangles;
  DESIGNER_FIELDS(PolygonCollider2D, Collider2D, points)
};
