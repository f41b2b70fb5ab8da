#pragma once

#include <optional>
#include <vector>

#include "engine/physics/2d/Shape2D.h"
#include "engine/scene/ListenerList.h"

class ContactListener2D;

// An area in the world's x-y plane that follows its object: what fingers hit and what 2D triggers are made of.
// Moving, enabling and disabling it take effect at once. Mirrored, it is mirrored; scaled to nothing in x or y, it
// covers nothing. Its z only orders the results of a query.
class Collider2D : public Component {
 public:
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value) { Reshape(offset, value); }
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value) { isTrigger = value; }
  // The layers whose colliders it passes without a notice. Queries do not look at this.
  LayerMask IgnoredLayers() const { return ignores; }

  // These answer for a disabled collider too.
  bool OverlapPoint(Vec2 point) const { return Overlaps(Shape2D::Circle(point, 0)); }
  bool Overlaps(const Shape2D& shape) const;
  // The same, for a shape that is tried against many colliders, with its bounds found once.
  bool Overlaps(const Shape2D& shape, Vec2 shapeMin, Vec2 shapeMax) const;
  bool Overlaps(const Collider2D& other) const;
  // Flat, at its object's z.
  Bounds WorldBounds() const;

 protected:
  // Maps the collider's own plane, with the offset applied, onto the world's.
  struct PlaneMap {
    Shape2D operator()(Shape2D polygon) const;

    Vec2 origin{0};
    Vec2 right{0};
    Vec2 up{0};
  };

  void OnEnable() override;
  void OnDisable() override;

  virtual void AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const = 0;

  template <class T>
  void Reshape(T& field, T value) {
    field = std::move(value);
    Unplace();
  }

 private:
  friend class PhysicsWorld2D;

  // The shapes as they last lay in the world.
  struct Placed {
    bool Reaches(Vec2 otherMin, Vec2 otherMax) const;

    std::optional<uint32_t> poseVersion;
    std::vector<Shape2D> shapes;
    Vec2 min{0};
    Vec2 max{0};
  };

  const Placed& Place() const;
  // Its shapes are to be placed again.
  void Unplace();

  Vec2 offset{0};
  bool isTrigger = false;
  LayerMask ignores{0};
  mutable Placed placed;
  ListenerList<ContactListener2D> listeners;
  DESIGNER_FIELDS(Collider2D, Component, offset, isTrigger, ignores)
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Reshape(size, value); }

 private:
  void AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const override;

  Vec2 size{1};
  DESIGNER_FIELDS(BoxCollider2D, Collider2D, size)
};

// Stays round: it takes the larger of its object's two scales.
class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }

 private:
  void AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const override;

  float radius = 0.5f;
  DESIGNER_FIELDS(CircleCollider2D, Collider2D, radius)
};

// A box whose two shorter sides are half circles.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Reshape(size, value); }

 private:
  void AddShapes(const PlaneMap& toWorld, std::vector<Shape2D>& shapes) const override;

  Vec2 size{0.5f, 1};
  DESIGNER_FIELDS(CapsuleCollider2D, Collider2D, size)
};
