#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/3d/Shape3D.h"

// Moves bodies along their velocities and keeps them out of each other. It knows no components and no forces:
// each step is given all bodies afresh, and remembers them by id only to solve lasting contacts well.
//
// A body may ask to sleep through a step: it then stays where it is, at rest, unless something disturbs it. An awake
// body near it, a body or obstacle that moves into it, one that was near it and goes or changes shape, and its own
// wake from sleep all wake it, and it then reports itself awake. Its contacts go on as they were when it fell asleep.
class BodySolver {
 public:
  struct Part {
    Shape3D shape;  // Posed in its body's frame.
    int tag = 0;    // The caller's name for it.
  };

  struct Body {
    uint64_t id = 0;
    RigidPose pose;
    Vec3 velocity{0};
    Vec3 spin{0};      // Radians a second.
    float mass = 0;    // 0: pushes others, but the solver does not move it.
    Vec3 moveAxes{1};  // 0 on each world axis that is frozen.
    Vec3 turnAxes{1};
    std::vector<Part> parts;
    // Given, whether it asks to sleep; handed back, whether it slept through the whole step.
    bool asleep = false;
  };

  struct Surface {
    float friction = 0;
    float bounciness = 0;
  };

  // Two parts that touched during the step, seen from `a`.
  struct Contact {
    int a = 0;
    int b = 0;
    Vec3 point{0};
    Vec3 normal{0};            // From b towards a.
    Vec3 relativeVelocity{0};  // Of b against a, before they met.
    float impulse = 0;
  };

  // How the parts with these tags meet; nothing if they pass through each other.
  using SurfaceRule = std::function<std::optional<Surface>(int a, int b)>;

  // The game's shortcuts through Bullet's work: a test of its own for two bodies of one part each, and no friction
  // to solve where there is none. Both ways find the same points and velocities to the bit; Bullet's own, which
  // serves bodies of many parts too, takes longer.
  enum class Way { Shortcuts, Bullets };

  explicit BodySolver(Way way = Way::Shortcuts);
  ~BodySolver();

  // Updates each body's pose, velocity and spin. Each touching pair is reported once, with a < b.
  std::vector<Contact> Step(std::span<Body> bodies, float seconds, const SurfaceRule& rule);

 private:
  class World;
  std::unique_ptr<World> world;
};
