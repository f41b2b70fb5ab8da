/*
 * Moves its object under gravity by integrating velocity and spin in each update, unless it is
 * kinematic.
 */
#include "engine/physics/2d/Rigidbody2D.h"

REGISTER(Rigidbody2D)

void Rigidbody2D::OnLoaded() {
  // Impulses are divided by these.
  if (mass <= 0 || inertia <= 0) throw BadContent("mass and inertia must be above zero");
}

void Rigidbody2D::SetKinematic(bool value) {
  isKinematic = value;
  if (!isKinematic) return;
  velocity = Vec2(0);
  spin = 0;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (!isKinematic) velocity += impulse / mass;
}

void Rigidbody2D::AddTorqueImpulse(float impulse) {
  if (!isKinematic) spin += impulse / inertia;
}

void Rigidbody2D::OnUpdate() {
  if (isKinematic) return;
  // Speed changes before position, so this frame's move already includes this frame's gravity.
  velocity.y -= gravity * Time::Delta();
  Object().Translate(Vec3(velocity * Time::Delta(), 0));
  Object().Rotate(spin * Math::RAD_TO_DEG * Time::Delta());
}
