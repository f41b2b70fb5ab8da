#pragma once

#include <array>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/physics/3d/BodySolver.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/physics/ContactTracker.h"

// Steps the enabled bodies and tells listeners what their colliders meet. Game code uses Physics.
class PhysicsWorld : public Singleton<PhysicsWorld> {
 public:
  void Add(Collider& collider) {
    colliders.emplace_back(collider);
    ++colliderEra;
  }
  void Remove(Collider& collider) {
    std::erase(colliders, &collider);
    ++colliderEra;
  }
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Changes whenever a body comes or goes. Never 0.
  unsigned BodyEra() const { return bodyEra; }

  // Calls `test(collider)` for each on these layers that can be touched, oldest first, until one returns true;
  // whether one did.
  template <class Test>
  bool AnyCollider(LayerMask layers, Test&& test) const {
    for (const Ref<Collider>& collider : CollidersOn(layers)) {
      const Ref<Rigidbody> body = collider->AttachedBody();
      if ((!body || body->DetectsCollisions()) && test(*collider)) return true;
    }
    return false;
  }

  // Puts each body's object between where the last step began (0) and where it ended (1).
  void ShowBodies(float progress);
  void Step(float seconds);
  // After a change to which colliders meet, which may move any body at rest.
  void WakeAll();
  // After a change to how a collider meets others: its own body, and those that it touches.
  void WakeTouching(const Collider& changed);

  Vec3 gravity{0, -9.81f, 0};

 private:
  // A collider as it lies during one step.
  struct Placed {
    Collider& collider;
    const Rigidbody* body;  // The one it is part of, if any.
    Shape3D shape;
    Vec3 extents;
  };

  // The solid parts of each body, by the body's place in `bodies`: indices into the placed colliders, in their order.
  struct PartsOfBodies {
    std::span<const int> Of(size_t body) const {
      return std::span(tags).subspan(firsts[body], firsts[body + 1] - firsts[body]);
    }

    std::vector<int> firsts;  // Where each body's begin in `tags`, and then the end.
    std::vector<int> tags;
  };

  // As `a` sees it.
  struct Meeting {
    Ref<Collider> a;
    Ref<Collider> b;
    std::optional<BodySolver::Contact> solid;  // None for a trigger.
  };

  // The answers of the last step's tests of whether triggers overlap what they meet, by pair. Most pairs are of
  // shapes that stand still, and the same two shapes in the same places always give the same answer.
  class OverlapMemo {
   public:
    bool Test(const Placed& a, const Placed& b);
    void EndStep();

   private:
    struct Answer {
      std::pair<uint64_t, uint64_t> key;  // The colliders' ids, in the order tested.
      std::array<Shape3D, 2> shapes;
      std::array<Vec3, 2> extents;
      bool overlaps = false;
    };

    std::vector<Answer> last;  // In the order of their keys.
    std::vector<Answer> next;
  };

  // All of them, or those on some layers, kept from the last time that the same layers were asked for.
  const std::vector<Ref<Collider>>& CollidersOn(LayerMask layers) const;
  std::vector<Placed> PlaceColliders() const;
  // After the bodies have moved.
  void FollowBodies(std::vector<Placed>& placed) const;
  PartsOfBodies FindParts(std::span<const Placed> placed) const;
  Vec3 GravityOn(const Rigidbody& body, std::span<const Placed> placed, std::span<const int> parts,
                 std::span<const Placed> levelFloors) const;
  // Into `gathered`.
  void GatherBodies(std::span<const Placed> placed, float seconds);
  void MoveBodies(std::span<const Placed> placed, float seconds);
  std::optional<BodySolver::Surface> SurfaceBetween(const Collider& a, const Collider& b) const;
  void FindTriggers(std::span<const Placed> placed);
  void Record(Collider& a, Collider& b, std::optional<BodySolver::Contact> solid);
  static void Tell(ContactPhase phase, const Meeting& meeting);
  template <class Method, class Argument>
  static void NotifyColliderAndBody(Collider& collider, Method method, Argument& argument);

  // The colliders on some layers, as they were when these eras were reached.
  struct LayerList {
    LayerMask layers{0};
    unsigned colliderEra = 0;
    uint64_t layerChanges = 0;
    std::vector<Ref<Collider>> colliders;
  };

  std::vector<Ref<Collider>> colliders;
  unsigned colliderEra = 1;  // Changes whenever a collider comes or goes.
  mutable LayerList onLayers;
  std::vector<Ref<Rigidbody>> bodies;
  unsigned bodyEra = 1;
  // As they were in the last step: a change to either wakes every body.
  Vec3 lastGravity = gravity;
  uint64_t lastLayerChanges = 0;
  BodySolver solver;
  std::vector<BodySolver::Body> gathered;  // The world's bodies, then one for each obstacle, during a step.
  PhysicsMaterial defaultMaterial;
  ContactTracker<Meeting> meetings;
  OverlapMemo overlaps;
};
