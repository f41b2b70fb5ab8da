#pragma once

#include "engine/base/maths/Random.h"
#include "engine/reflect/Fields.h"

// A number that is drawn anew for each particle. Content writes one number, or [min, max].
struct FloatRange {
  FloatRange(float constant = 0) : min(constant), max(constant) {}
  FloatRange(float min, float max) : min(min), max(max) {}

  float Draw(RandomStream& chance) const { return chance.Range(min, max); }
  void Read(const Node& node);
  Node Show() const { return ShowField(Vec2(min, max)); }

  float min;
  float max;
};

// Many particles at once, in each cycle.
struct ParticleBurst {
  int count = 0;
  float time = 0;
  float probability = 1;
  RECORD_FIELDS(count, time, probability)
};

// Where particles are born: within the radius around a point of the box, both of which may be nothing.
struct EmitterShape {
  // `bearing` says in which direction it lies from the circle's middle.
  Vec2 DrawPoint(float bearing, RandomStream& chance) const;

  float radius = 0;
  Vec2 box{0};
  bool onEdge = false;  // Exactly at the radius.
  Vec2 scale{1};
  RECORD_FIELDS(radius, box, onEdge, scale)
};

// A tapering tail behind some of the particles.
struct ParticleTrails {
  float ratio = 0;     // The share of the particles that get one.
  float time = 0.2f;   // How far back it reaches.
  float width = 0.4f;  // As a share of the particle's size.
  RECORD_FIELDS(ratio, time, width)
};

// What becomes of the object once its effect, and every effect below it, has run out.
NAMED_ENUM(WhenDone, Stay, Deactivate, Destroy)
