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
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // After a change to a collider's shape, its trigger switch or its parent: what a step reads of it is taken again.
  void Changed(const Collider& collider);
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
  // A collider as it lies during one step, with what is asked of it for every pair that comes near.
  struct Placed {
    Collider* collider;
    const GameObject* object;
    const Rigidbody* body;            // The one it is part of, if any.
    const PhysicsMaterial* material;  // None for the default one.
    uint64_t id;                      // The collider's.
    Shape3D shape;
    Vec3 extents;
    int bodyPlace;  // The body's in `bodies`, or -1.
    int kept;       // Its place in `kept`.
    LayerMask ignores;
    bool ignoresOthers;  // Whether it ignores some colliders by name.
    bool trigger;
    bool level;
  };

  // What a step reads of a collider, kept beside it in the order of `colliders` so that a step walks one array
  // forwards instead of each collider, its object and its body. Its shape is taken again when its object's pose
  // version moves on, its body when a body comes or goes, and all of it when the collider says it changed.
  struct Kept {
    Placed placed;
    std::optional<uint32_t> poseVersion;  // The object's, when the shape was taken; none: take it all again.
    unsigned bodyEra = 0;                 // The world's, when the body was looked up.
    bool empty = true;                    // The shape's IsEmpty.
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
  std::vector<Placed> PlaceColliders();
  // Brings what is kept of it up to date.
  const Kept& Refreshed(Kept& entry);
  // As Collider::Meets.
  static bool Meet(const Placed& a, const Placed& b);
  // After the bodies have moved.
  void FollowBodies(std::vector<Placed>& placed);
  PartsOfBodies FindParts(std::span<const Placed> placed) const;
  Vec3 GravityOn(const Rigidbody& body, std::span<const Placed> placed, std::span<const int> parts,
                 std::span<const Placed> levelFloors) const;
  // Into `gathered`, which is empty between steps.
  void GatherBodies(std::span<const Placed> placed, float seconds);
  void MoveBodies(std::span<const Placed> placed, float seconds);
  std::optional<BodySolver::Surface> SurfaceBetween(const Placed& a, const Placed& b) const;
  void FindTriggers(std::span<const Placed> placed);
  void Record(const Placed& a, const Placed& b, std::optional<BodySolver::Contact> solid);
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
  std::vector<Kept> kept;    // Beside each of `colliders`.
  unsigned colliderEra = 1;  // Changes whenever a collider comes or goes.
  mutable LayerList onLayers;
  // The enabled ones. Each leaves in its OnDisable, which comes before it can be destroyed, and so does each collider.
  std::vector<Rigidbody*> bodies;
  unsigned bodyEra = 1;
  // As they were in the last step: a change to either wakes every body.
  Vec3 lastGravity = gravity;
  uint64_t lastLayerChanges = 0;
  BodySolver solver;
  std::vector<BodySolver::Body> gathered;  // The world's bodies, then one for each obstacle, during a step.
  std::vector<std::vector<BodySolver::Part>> spareParts;  // Between steps, the lists of parts of the last one's.
  PhysicsMaterial defaultMaterial;
  ContactTracker<Meeting> meetings;
  OverlapMemo overlaps;
};
