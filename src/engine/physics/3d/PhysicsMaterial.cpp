/*
 * Works out the friction and bounciness between two surfaces: the later of their two mix modes
 * picks the formula, so it does not matter which side is asked.
 */
#include "engine/physics/3d/PhysicsMaterial.h"

REGISTER(PhysicsMaterial)

namespace {

float Mix(float a, float b, MaterialMix mix) {
  switch (mix) {
    case MaterialMix::Average: return (a + b) / 2;
    case MaterialMix::Minimum: return std::min(a, b);
    case MaterialMix::Multiply: return a * b;
    case MaterialMix::Maximum: return std::max(a, b);
  }
  return a;
}

}  // namespace

float PhysicsMaterial::FrictionOn(const PhysicsMaterial& other) const {
  // A friction of 0.6 with Average against 0.2 with Minimum gives 0.2, as Minimum is the later
  // member.
  return Mix(friction, other.friction, std::max(frictionMix, other.frictionMix));
}

float PhysicsMaterial::BouncinessOn(const PhysicsMaterial& other) const {
  return Mix(bounciness, other.bounciness, std::max(bounceMix, other.bounceMix));
}
