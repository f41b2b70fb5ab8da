#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"

// How the values of two touching materials become one. Where the two disagree, the later member holds.
NAMED_ENUM(MaterialMix, Average, Minimum, Multiply, Maximum)

// How a surface grips and bounces. A collider without one has these defaults.
class PhysicsMaterial : public Resource {
 public:
  float FrictionOn(const PhysicsMaterial& other) const;
  float BouncinessOn(const PhysicsMaterial& other) const;

  float friction = 0.6f;
  float bounciness = 0;  // The share of its speed with which a body comes back.
  MaterialMix frictionMix = MaterialMix::Average;
  MaterialMix bounceMix = MaterialMix::Average;

 private:
  DESIGNER_FIELDS(PhysicsMaterial, Resource, friction, bounciness, frictionMix, bounceMix)
};
