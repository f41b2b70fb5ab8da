#pragma once

#include "engine/scene/Component.h"

// Lets a piece of scenery tumble away in the x-y plane once it stops being kinematic. It bumps into nothing.
class Rigidbody2D : public Component {
 public:
  bool IsKinematic() const { return isKinematic; }
  // A kinematic piece stands still and takes no impulses.
  void SetKinematic(bool value);
  Vec2 Velocity() const { return velocity; }
  void AddImpulse(Vec2 impulse);
  // Counter-clockwise when above zero.
  void AddTorqueImpulse(float impulse);

 private:
  void OnLoaded() override;
  void OnUpdate() override;

  bool isKinematic = true;
  float mass = 1;
  float inertia = 1;
  float gravity = 9.81f;
  Vec2 velocity{0};
  float spin = 0;  // Radians a second.
  DESIGNER_FIELDS(Rigidbody2D, Component, isKinematic, mass, inertia, gravity)
};
