#pragma once

#include <optional>
#include <vector>

#include "engine/physics/3d/PhysicsMaterial.h"
#include "engine/physics/3d/Shape3D.h"
#include "engine/scene/ListenerList.h"

class ContactListener;
class Rigidbody;

// A solid, or with `isTrigger` a zone, that follows its object. It is part of the nearest Rigidbody on or above that
// object; without one it is an obstacle that may still be moved by its transform. Everything can be changed live.
class Collider : public Component {
 public:
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value) { Reshape(center, value); }
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);
  // May be none. Another that grips or bounces differently wakes the bodies that touch it.
  const Asset<PhysicsMaterial>& GetMaterial() const { return material; }
  void SetMaterial(Asset<PhysicsMaterial> value);
  // The layers whose colliders it passes through without a notice. Queries do not look at this.
  LayerMask IgnoredLayers() const { return ignores; }
  void SetIgnoredLayers(LayerMask value);
  // A floor that is tilted only to give the picture depth: gravity presses a body onto it, against its object's up
  // axis, but not down the slope.
  bool IsLevel() const { return level; }

  // Empty for an obstacle.
  Ref<Rigidbody> AttachedBody() const;
  // Whether the two collide or trigger each other when they overlap.
  bool Meets(const Collider& other) const;
  // Worked out again only when its object or a parent has moved, or the shape was changed.
  const Shape3D& WorldShape() const { return Place().shape; }
  // Half the size of the smallest box along the world's axes that holds the shape.
  Vec3 WorldExtents() const { return Place().extents; }
  Bounds WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The shape around the origin, under a scale that is never negative.
  virtual Shape3D ScaledShape(Vec3 scale) const = 0;

  template <class T>
  void Reshape(T& field, T value) {
    field = value;
    Unplace();
  }

 private:
  friend class Physics;
  friend class PhysicsWorld;

  // The shape as it last lay in the world.
  struct Placed {
    std::optional<uint32_t> poseVersion;
    Shape3D shape;
    Vec3 extents{0};
    bool empty = true;  // The shape's IsEmpty.
  };

  const Placed& Place() const;
  // Its shape, and all that the world keeps of it, are to be read again.
  void Unplace();
  void OnParentChanged() override;

  // What a contact asks of it comes first, next to the component's own fields.
  mutable Ref<Rigidbody> body;
  mutable unsigned bodyEra = 0;  // The world's, when the body was looked up.
  LayerMask ignores{0};
  ListenerList<ContactListener> listeners;
  std::vector<Ref<Collider>> ignoredColliders;
  OptionalAsset<PhysicsMaterial> material;
  bool isTrigger = false;
  bool level = false;
  Vec3 center{0};
  mutable Placed placed;
  DESIGNER_FIELDS(Collider, Component, center, isTrigger, material, ignores, level)
};

// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }

 private:
  Shape3D ScaledShape(Vec3 scale) const override;

  float radius = 0.5f;
  DESIGNER_FIELDS(SphereCollider, Collider, radius)
};

NAMED_ENUM(CapsuleAxis, X, Y, Z)

class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }
  // From tip to tip.
  float Height() const { return height; }
  void SetHeight(float value) { Reshape(height, value); }

 private:
  Shape3D ScaledShape(Vec3 scale) const override;

  float radius = 0.5f;
  float height = 2;
  CapsuleAxis axis = CapsuleAxis::Y;
  DESIGNER_FIELDS(CapsuleCollider, Collider, radius, height, axis)
};

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return size; }
  void SetSize(Vec3 value) { Reshape(size, value); }

 private:
  Shape3D ScaledShape(Vec3 scale) const override;

  Vec3 size{1};
  DESIGNER_FIELDS(BoxCollider, Collider, size)
};
