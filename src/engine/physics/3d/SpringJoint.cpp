/*
 * Each fixed step turns the gap between the two ends into one force and applies it to both bodies
 * in opposite directions.
 */
#include "engine/physics/3d/SpringJoint.h"

REGISTER(SpringJoint)

namespace {

// A missing or kinematic body counts as infinitely heavy.
float Lightness(const Ref<Rigidbody>& body) { return body && !body->IsKinematic() ? 1 / body->Mass() : 0; }
Vec3 VelocityOf(const Ref<Rigidbody>& body) { return body ? body->Velocity() : Vec3(0); }

}  // namespace

void SpringJoint::OnStart() { home = Object().LocalPosition(); }

Vec3 SpringJoint::FarEnd() const {
  if (connectedBody) return connectedBody->Position();
  return Object().Parent() ? Object().Parent()->TransformPoint(home) : home;
}

void SpringJoint::OnFixedUpdate() {
  const Ref<Rigidbody> own = GetComponent<Rigidbody>();
  const Vec3 apart = FarEnd() - Object().Position();
  if (glm::length(apart) < slack) return;
  const Vec3 stretch = apart - Math::ClampLength(apart, slack);
  const Vec3 parting = VelocityOf(connectedBody) - VelocityOf(own);

  // The force as it will be at the step's end, which stays calm however stiff the spring is.
  const float resistance = damper + spring * Time::Delta();
  const float lightness = Lightness(own) + Lightness(connectedBody);
  // With spring 10, damper 0.2, mass 1 against a fixed end, a step of 0.02 and stretch 1 at rest,
  // resistance is 0.4 and the force 10 / 1.008, about 9.92.
  const Vec3 force = (stretch * spring + parting * resistance) / (1 + resistance * lightness * Time::Delta());
  if (own) own->AddForce(force);
  if (connectedBody) connectedBody->AddForce(-force);
}
