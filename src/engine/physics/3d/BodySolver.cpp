#include "engine/physics/3d/BodySolver.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/physics/3d/BulletShapes.h"
#include "engine/physics/3d/OnePartPairs.h"

namespace {

constexpr float WORLD_REACH = 4000;
constexpr unsigned MAX_BODIES = 4096;
constexpr float TOUCHING_DISTANCE = 0.01f;
constexpr float SAME_SHAPE_TOLERANCE = 2e-4f;
constexpr float MIN_BOUNCE_SPEED = 1.5f;
// A fast body is moved in substeps of this share of its thickness, so that it passes through no wall.
constexpr float MAX_TRAVEL_SHARE = 0.3f;
constexpr int MAX_SUBSTEPS = 12;

// For poses and vectors, which are floats without padding.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Bullet's vectors have a fourth float, which is not always set.
bool SameBits(const btVector3& a, const btVector3& b) { return SameBits(FromBullet(a), FromBullet(b)); }

bool SameBits(const btTransform& a, const btTransform& b) {
  const btMatrix3x3& turn = a.getBasis();
  const btMatrix3x3& other = b.getBasis();
  return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(turn[0], other[0]) && SameBits(turn[1], other[1]) &&
         SameBits(turn[2], other[2]);
}

bool SameShape(const BodySolver::Part& a, const BodySolver::Part& b) {
  const auto near = [](auto x, auto y) { return glm::length(x - y) < SAME_SHAPE_TOLERANCE; };
  return a.shape.kind == b.shape.kind && near(a.shape.extents, b.shape.extents) &&
         near(a.shape.pose.position, b.shape.pose.position) && near(a.shape.pose.rotation, b.shape.pose.rotation);
}

int SubstepsFor(std::span<const BodySolver::Body> bodies, float seconds) {
  float needed = 1;
  for (const BodySolver::Body& body : bodies) {
    if (body.mass == 0) continue;
    for (const BodySolver::Part& part : body.parts) {
      const Vec3 extents = part.shape.extents;
      const float allowed = MAX_TRAVEL_SHARE * std::min({extents.x, extents.y, extents.z});
      needed = std::max(needed, glm::length(body.velocity) * seconds / allowed);
    }
  }
  return static_cast<int>(std::ceil(std::min(needed, static_cast<float>(MAX_SUBSTEPS))));
}

// A body with no solid part meets nothing.
void Coast(BodySolver::Body& body, float seconds) {
  body.pose.position += body.velocity * seconds;
  if (body.spin == Vec3(0)) return;
  const Quat turn = glm::angleAxis(glm::length(body.spin) * seconds, glm::normalize(body.spin));
  body.pose.rotation = glm::normalize(turn * body.pose.rotation);
}

// The pairs that touched during a step, each once: a pair met again in a later substep keeps its first record and
// gathers the impulses of both.
class ContactList {
 public:
  int Add(const BodySolver::Contact& contact) {
    if (contact.a >= std::ssize(firstWithA)) firstWithA.resize(contact.a + 1, -1);
    for (int i = firstWithA[contact.a]; i >= 0; i = nextWithA[i]) {
      if (contacts[i].b == contact.b) return i;
    }
    contacts.push_back(contact);
    nextWithA.push_back(std::exchange(firstWithA[contact.a], static_cast<int>(contacts.size()) - 1));
    return static_cast<int>(contacts.size()) - 1;
  }

  BodySolver::Contact& operator[](int i) { return contacts[i]; }

  // In the order of their parts' tags, and empties the list.
  std::vector<BodySolver::Contact> Take() {
    std::ranges::sort(contacts, {}, [](const BodySolver::Contact& contact) { return std::pair(contact.a, contact.b); });
    std::ranges::fill(firstWithA, -1);
    nextWithA.clear();
    return std::exchange(contacts, {});
  }

 private:
  std::vector<BodySolver::Contact> contacts;
  std::vector<int> firstWithA;  // By tag: the latest contact with that tag as `a`, or -1.
  std::vector<int> nextWithA;   // By contact: the one before it with the same `a`.
};

// One body as Bullet holds it. Bullet turns a body about its origin, so that lies in the middle of its parts.
class alignas(64) Proxy {
 public:
  // A new body is awake in its first step, and a new obstacle counts as moving.
  // With `readChanges`, a step's body is given to Bullet only where it differs from what Bullet holds.
  Proxy(btDynamicsWorld& world, const BodySolver::Body& body, int step, bool readChanges)
      : id(body.id),
        mass(body.mass),
        wokenIn(step),
        movedIn(step),
        readChanges(readChanges),
        parts(body.parts),
        world(world) {
    static_assert(sizeof(RigidPose) == 28 && sizeof(std::vector<BodySolver::Part>) == 24);
    for (const BodySolver::Part& part : parts) center += part.shape.pose.position / static_cast<float>(parts.size());
    for (const BodySolver::Part& part : parts) {
      forms.push_back(MakeBulletShape(part.shape));
      compound.addChildShape(ToBullet(RigidPose{-center} * part.shape.pose), forms.back().get());
    }
    rigidBody.setCollisionShape(&compound);
    rigidBody.setMassProps(mass, Inertia());
    rigidBody.updateInertiaTensor();  // Which Read leaves as it is for a body that Bullet already has in place.
    rigidBody.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigidBody.setCollisionFlags(mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    rigidBody.setUserPointer(this);
    Read(body, step);
    world.addRigidBody(&rigidBody);
  }
  Proxy(const Proxy&) = delete;
  ~Proxy() { world.removeRigidBody(&rigidBody); }

  bool Fits(const BodySolver::Body& body) const {
    return mass == body.mass && std::ranges::equal(parts, body.parts, SameShape);
  }

  // Whether this step's body stirs the sleepers around it: an obstacle that moves, or a body woken from outside.
  bool Disturbs(const BodySolver::Body& body) const {
    if (mass > 0) return slept && !body.asleep;
    return !bounded || !SameBits(heldAt, body.pose) || body.velocity != Vec3(0) || body.spin != Vec3(0);
  }

  // A sleeper or an obstacle that stays where it was is given only its velocity and its state, and Bullet's copy of
  // it, most of which lies on lines that nothing else of a step reads, is not looked at.
  void Read(const BodySolver::Body& body, int step) {
    if (mass == 0 && Disturbs(body)) movedIn = step;
    for (size_t i = 0; i < parts.size(); ++i) parts[i].tag = body.parts[i].tag;
    // Bullet never changes what a body may move along.
    if (!readChanges || !SameBits(givenAxes, std::pair(body.moveAxes, body.turnAxes))) {
      givenAxes = {body.moveAxes, body.turnAxes};
      rigidBody.setLinearFactor(ToBullet(body.moveAxes));
      rigidBody.setAngularFactor(ToBullet(body.turnAxes));
    }
    rigidBody.setLinearVelocity(ToBullet(body.velocity));
    rigidBody.setAngularVelocity(ToBullet(body.spin));
    // Placing a body where Bullet has it already would change nothing that is read: what it foresees of the body's
    // motion is foreseen again before it is used, and an obstacle's or a sleeper's is never used.
    const btTransform there = ToBullet(body.pose * RigidPose{center});
    const bool held = placed && SameBits(heldAt, body.pose);
    if (!readChanges || (!held && !SameBits(there, rigidBody.getWorldTransform()))) {
      rigidBody.setWorldTransform(there);
      rigidBody.setCenterOfMassTransform(there);
    }
    rigidBody.forceActivationState(StateFor(body, step));
    // Bullet bounds the bodies that are awake again in each step, and the others only here: bounds worked out from
    // the same pose would be the same.
    if (((!readChanges && mass > 0) || !bounded || !SameBits(heldAt, body.pose)) && rigidBody.getBroadphaseHandle()) {
      bounded = Bound();
    }
    heldAt = body.pose;
    placed = true;
    start = FromBullet(there.getOrigin());  // Where Bullet now has it.
  }

  // Just before Bullet steps: it bounds the bodies that are awake.
  void BeginStep() {
    if (rigidBody.isActive()) bounded = false;
  }

  // After a step of `substeps`. Bullet solves and moves only a body that is awake, and within one substep one that it
  // wakes stays awake to its end: only a body that sleeps after a step of one substep is surely where it was placed.
  // (One that Bullet wakes, moves and puts back to sleep within a step of several substeps is reached by no test.)
  void Write(BodySolver::Body& body, int substeps) {
    slept = body.asleep = rigidBody.getActivationState() == ISLAND_SLEEPING;
    if (!slept || substeps > 1) placed = false;
    if (!slept) bounded = false;  // It may have woken during the step, and been bounded by Bullet since.
    if (slept) {
      body.velocity = body.spin = Vec3(0);
      return;
    }
    const RigidPose middle = FromBullet(rigidBody.getWorldTransform());
    // Only changes are handed back, so that rounding cannot move a body that rests or is frozen.
    const Vec3 arm = body.pose.rotation * center;
    if (body.turnAxes != Vec3(0)) body.pose.rotation = glm::normalize(middle.rotation);
    body.pose.position += (middle.position - start + (arm - body.pose.rotation * center)) * body.moveAxes;
    body.velocity = FromBullet(rigidBody.getLinearVelocity());
    body.spin = FromBullet(rigidBody.getAngularVelocity());
  }

  // Bullet puts to sleep an island of bodies that all want to, before it solves it. A body that slept in the last step
  // and sleeps on is not even tested against what it touches; one that asks to begin sleeping still is, so that if a
  // neighbour keeps its island awake it is solved with its contacts of this step.
  int StateFor(const BodySolver::Body& body, int step) const {
    if (mass == 0) return ISLAND_SLEEPING;
    if (!body.asleep || wokenIn == step) return DISABLE_DEACTIVATION;
    return slept ? ISLAND_SLEEPING : WANTS_DEACTIVATION;
  }

  // Solved in this step, even if it asked to sleep through it.
  void Wake(int step) {
    if (mass == 0) return;
    wokenIn = step;
    rigidBody.forceActivationState(DISABLE_DEACTIVATION);
  }

  bool MovedIn(int step) const { return mass == 0 && movedIn == step; }
  bool MarkIfDisturbs(const BodySolver::Body& body, int step) {
    if (!Disturbs(body)) return false;
    disturbsIn = step;
    return true;
  }
  bool StirsIn(int step) const { return disturbsIn == step; }
  // Between the steps, whether it slept through the last.
  bool Sleeps() const { return slept && mass > 0; }

  static Proxy& Of(const btCollisionObject* object) { return *static_cast<Proxy*>(object->getUserPointer()); }
  uint64_t Id() const { return id; }
  int Tag(int part) const { return parts[static_cast<size_t>(part)].tag; }
  Vec3 Velocity() const { return FromBullet(rigidBody.getLinearVelocity()); }

 private:
  // As Bullet bounds a body before a step, when the body's motion has yet to be foreseen, but telling the broadphase
  // only of bounds that changed: the same bounds again would change nothing there. False if Bullet was left to it.
  bool Bound() {
    btVector3 min, max;
    rigidBody.getCollisionShape()->getAabb(rigidBody.getWorldTransform(), min, max);
    const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= reach;
    max += reach;
    btBroadphaseProxy& proxy = *rigidBody.getBroadphaseHandle();
    // Bounds too large to be true are left to Bullet, which takes the body out of the world.
    if (!rigidBody.isStaticObject() && !((max - min).length2() < btScalar(1e12))) {
      world.updateSingleAabb(&rigidBody);
      return false;
    }
    if (!SameBits(proxy.m_aabbMin, min) || !SameBits(proxy.m_aabbMax, max)) {
      world.getBroadphase()->setAabb(&proxy, min, max, world.getDispatcher());
    }
    return true;
  }

  btVector3 Inertia() const {
    btVector3 inertia(0, 0, 0);
    const bool oneSphere = parts.size() == 1 && parts[0].shape.kind == Shape3D::Kind::Sphere;
    if (mass > 0 && oneSphere) forms[0]->calculateLocalInertia(mass, inertia);
    if (mass > 0 && !oneSphere) compound.calculateLocalInertia(mass, inertia);
    return inertia;
  }

  // What a step reads of every body, on the two cache lines at the front; Bullet's copy comes after.
  uint64_t id;
  float mass;
  int wokenIn = -1;     // The last step in which something woke it.
  int movedIn = -1;     // For an obstacle, the last step in which it moved.
  int disturbsIn = -1;  // The last step that it began by disturbing the sleepers around it.
  bool readChanges;
  bool slept = false;   // Through the last step.
  bool placed = false;  // Whether Bullet has it where it was last placed here, at `heldAt`: nothing has moved it since.
  bool bounded = false;  // Whether it was bounded here at `heldAt`, and nothing has bounded it since.
  Vec3 center{0};
  RigidPose heldAt;
  std::pair<Vec3, Vec3> givenAxes{Vec3(-1), Vec3(-1)};  // What it was last let move and turn along.
  Vec3 start{0};
  std::vector<BodySolver::Part> parts;
  btDynamicsWorld& world;
  std::vector<std::unique_ptr<btConvexShape>> forms;
  btCompoundShape compound;
  btRigidBody rigidBody{0, nullptr, nullptr};
};

// Bullet gives every contact point two rows of friction to solve, even between surfaces that have none, as creatures
// walking on the floor and on each other. Such a row, with no impulse carried over from the last step, can only ever
// hold nothing. Bullet solves a friction row only while the contact row it names pushes, so such a row is made to
// name an idle contact row that never does, and the solver passes it by: every body ends with the same velocities.
// The Bullet that the game is built with starts every friction row at nothing; one that carried friction over from
// the last step would leave a row to undo where a surface has just lost its grip, and that row is still solved.
class Impulses : public btSequentialImpulseConstraintSolver {
 public:
  explicit Impulses(bool passIdleFriction) : passIdleFriction(passIdleFriction) {}

 protected:
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override {
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
    if (!passIdleFriction) return;
    const int idle = m_tmpSolverContactConstraintPool.size();
    idleRow = false;
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
      btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[i];
      if (row.m_friction != 0 || btScalar(row.m_appliedImpulse) != 0) continue;
      row.m_frictionIndex = idle;
      idleRow = true;
    }
    if (!idleRow) return;
    // Between a body of its own that nothing moves and itself, and of no length, so that it never pushes.
    const int still = m_tmpSolverBodyPool.size();
    initSolverBody(&m_tmpSolverBodyPool.expand(), nullptr, info.m_timeStep);
    btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
    std::memset(static_cast<void*>(&row), 0, sizeof(row));
    row.m_solverBodyIdA = row.m_solverBodyIdB = still;
    row.m_jacDiagABInv = 1;  // Its residual, which may end the iterations, is then 0, not 0 times infinity.
  }

  // The idle row stands for no contact point, and is gone before the contacts are told their impulses.
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                         const btContactSolverInfo& info) override {
    if (std::exchange(idleRow, false)) m_tmpSolverContactConstraintPool.pop_back();
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
  }

 private:
  bool passIdleFriction;
  bool idleRow = false;  // At the end of the contact rows, during a group's solving.
};

// What a Bullet world is made of; a base class, so that it exists before the world does.
struct Machinery {
  explicit Machinery(BodySolver::Way way) : impulses(way == BodySolver::Way::Shortcuts) {
    // The general convex test is too rough for a small sphere on a floor a hundred units wide.
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    if (way == BodySolver::Way::Shortcuts) {
      dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE, onePartPairs.get());
    }
  }

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
  btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  std::unique_ptr<btCollisionAlgorithmCreateFunc> onePartPairs{MakeOnePartPairs(
      *configuration.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE))};
  btCollisionDispatcher dispatcher{&configuration};
  // Bullet's tree broadphase orders pairs by memory address, which would make two runs of one seed differ.
  bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-WORLD_REACH)), ToBullet(Vec3(WORLD_REACH)), MAX_BODIES, nullptr, true};
  Impulses impulses;
};

}  // namespace

class BodySolver::World : private Machinery, public btDiscreteDynamicsWorld {
 public:
  explicit World(Way way)
      : Machinery(way),
        btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration),
        readChanges(way == Way::Shortcuts) {
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_restitutionVelocityThreshold = MIN_BOUNCE_SPEED;
    info.m_splitImpulsePenetrationThreshold = 0;  // Pushing bodies apart never gives them speed.
    info.m_erp2 = 0.6f;
  }
  ~World() override { proxies.clear(); }

  std::vector<Contact> Step(std::span<Body> bodies, float seconds, const SurfaceRule& surfaceRule) {
    ++step;
    Mirror(bodies);
    rule = &surfaceRule;
    const int substeps = SubstepsFor(bodies, seconds);
    for (Proxy* proxy : order) proxy->BeginStep();
    for (int i = 0; i < substeps; ++i) internalSingleStepSimulation(seconds / static_cast<float>(substeps));
    size_t next = 0;
    for (Body& body : bodies) {
      if (body.parts.empty()) {
        if (body.mass != 0) Coast(body, seconds);
        continue;
      }
      Proxy& proxy = *order[next++];
      if (body.mass != 0) proxy.Write(body, substeps);
    }
    return contacts.Take();
  }

 private:
  void Mirror(std::span<const Body> bodies) {
    sleepers = std::ranges::any_of(bodies, [](const Body& body) { return body.asleep && body.mass > 0; }) ||
               std::ranges::any_of(order, [](const Proxy* proxy) { return proxy->Sleeps(); });
    if (!MirrorSame(bodies)) MirrorChanged(bodies);
    // An obstacle is also felt where it has moved to.
    if (sleepers && std::ranges::any_of(order, [&](const Proxy* proxy) { return proxy->MovedIn(step); })) {
      WakeNeighbours([&](const Proxy& proxy) { return proxy.MovedIn(step); });
    }
  }

  // Those whose bounds overlap the bounds of one that `stirs`, in one pass over the pairs.
  template <class Stirs>
  void WakeNeighbours(const Stirs& stirs) {
    const btBroadphasePairArray& pairs = getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      Proxy& first = Proxy::Of(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
      Proxy& second = Proxy::Of(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
      if (stirs(first)) second.Wake(step);
      if (stirs(second)) first.Wake(step);
    }
  }

  // Before a body is moved, reshaped or let go of: the pairs are still those of where it was.
  void WakeNeighboursOf(const Proxy& stirring) {
    WakeNeighbours([&](const Proxy& proxy) { return &proxy == &stirring; });
  }

  // Most steps have the same bodies as the last, in the same order and each of the same shape, and only read them.
  bool MirrorSame(std::span<const Body> bodies) {
    reading.clear();
    for (const Body& body : bodies) {
      if (body.parts.empty()) continue;
      const size_t place = reading.size();
      Proxy* proxy = place < order.size() && order[place]->Id() == body.id ? order[place] : nullptr;
      if (!proxy) {
        const auto known = proxies.find(body.id);
        if (known != proxies.end()) proxy = known->second.get();
      }
      if (!proxy || !proxy->Fits(body)) return false;
      reading.push_back(proxy);
    }
    if (reading.size() != proxies.size()) return false;
    if (sleepers) {
      // Before a body is moved: the pairs are still those of where it was.
      bool stirred = false;
      size_t next = 0;
      for (const Body& body : bodies) {
        if (!body.parts.empty()) stirred |= reading[next++]->MarkIfDisturbs(body, step);
      }
      if (stirred) WakeNeighbours([&](const Proxy& proxy) { return proxy.StirsIn(step); });
    }
    size_t next = 0;
    for (const Body& body : bodies) {
      if (!body.parts.empty()) reading[next++]->Read(body, step);
    }
    std::swap(order, reading);
    return true;
  }

  // Makes the bodies that are new or changed, in their order, and then lets go of those that are gone.
  void MirrorChanged(std::span<const Body> bodies) {
    std::map<uint64_t, std::unique_ptr<Proxy>> kept;
    for (const Body& body : bodies) {
      if (body.parts.empty()) continue;
      auto known = proxies.extract(body.id);
      if (known && known.mapped()->Fits(body)) {
        if (sleepers && known.mapped()->MarkIfDisturbs(body, step)) WakeNeighboursOf(*known.mapped());
        known.mapped()->Read(body, step);
        kept.insert(std::move(known));
      } else {
        if (known && sleepers) WakeNeighboursOf(*known.mapped());
        kept[body.id] = std::make_unique<Proxy>(*this, body, step, readChanges);
      }
    }
    if (sleepers) {
      for (const auto& [id, gone] : proxies) WakeNeighboursOf(*gone);
    }
    proxies = std::move(kept);
    order.clear();
    for (const Body& body : bodies) {
      if (!body.parts.empty()) order.push_back(proxies.at(body.id).get());
    }
  }

  // No body made here sweeps ahead along its motion (none is given a threshold for it), so Bullet makes no predictive
  // contacts, and the share of a step that each body travels, which only sweeping changes, stays 1.
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }

  // The game slows its bodies itself and gives Bullet none to slow, so that Bullet's damping would multiply each speed
  // by exactly 1; all that is left is to foresee where each body goes. Where a sleeper would go is never used: should
  // it wake during the step, its motion is foreseen again as it moves.
  void predictUnconstraintMotion(btScalar seconds) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody& body = *m_nonStaticRigidBodies[i];
      if (body.isStaticOrKinematicObject() || (readChanges && !body.isActive())) continue;
      if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0) body.applyDamping(seconds);
      body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
  }

  void solveConstraints(btContactSolverInfo& info) override {
    touching.clear();
    prepared.resize(dispatcher.getNumManifolds());
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      if (const int contact = Prepare(manifold, prepared[i]); contact >= 0) touching.emplace_back(i, contact);
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
    for (const auto& [place, contact] : touching) {
      Prepared& entry = prepared[place];
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(place);
      // Bullet solves the points of two bodies that it leaves asleep no more than it moves them.
      const bool solved = !entry.still || entry.bodies[0]->isActive() || entry.bodies[1]->isActive();
      for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (solved) entry.impulses[i] = manifold.getContactPoint(i).getAppliedImpulse();
        contacts[contact].impulse += entry.impulses[i];
      }
    }
  }

  // What a manifold held when it was last prepared, kept at its place in the dispatcher's list. Bullet changes the
  // points of a manifold, or makes a new one, only in a substep in which one of its two bodies is awake, and then it
  // is prepared afresh after that. So one between two bodies that sleep or stand still holds what it did then, and
  // what was found in it is used again instead of reading its points. The pointers kept may outlive what they point
  // to: they are only compared with the manifold's own until all of them match.
  struct Prepared {
    const btPersistentManifold* manifold = nullptr;  // None: to be prepared afresh.
    std::array<const btCollisionObject*, 2> bodies{};
    std::array<const Proxy*, 2> proxies{};
    int points = 0;
    std::array<int, 2> parts{};  // Those that its first point lies between, by their places in their bodies.
    Surface surface;
    std::optional<std::pair<Vec3, Vec3>> touch;  // The deepest point and its normal, if the parts touch.
    std::array<btScalar, 4> impulses{};          // Of the points, as last solved.
    bool still = false;                          // Whether it was not read in this substep.
  };

  // Gives the points between two parts their surface, and returns the place of the pair's record if the parts touch.
  int Prepare(btPersistentManifold& manifold, Prepared& entry) {
    entry.still = false;
    const int points = manifold.getNumContacts();
    if (points == 0) {
      entry.manifold = nullptr;
      return -1;
    }
    const std::array bodies{manifold.getBody0(), manifold.getBody1()};
    if (readChanges && entry.manifold == &manifold && entry.bodies == bodies && entry.points == points &&
        !bodies[0]->isActive() && !bodies[1]->isActive()) {
      const int a = entry.proxies[0]->Tag(entry.parts[0]);
      const int b = entry.proxies[1]->Tag(entry.parts[1]);
      const std::optional<Surface> surface = (*rule)(a, b);
      if (surface && SameBits(*surface, entry.surface)) {
        entry.still = true;
        return entry.touch ? Record(a, b, entry, *entry.touch) : -1;
      }
    }

    entry.manifold = nullptr;
    const Proxy& first = Proxy::Of(bodies[0]);
    const Proxy& second = Proxy::Of(bodies[1]);
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    const std::array parts{deepest->m_index0, deepest->m_index1};
    const int a = first.Tag(parts[0]);
    const int b = second.Tag(parts[1]);
    const std::optional<Surface> surface = (*rule)(a, b);
    if (!surface) {
      manifold.clearManifold();
      return -1;
    }
    for (int i = 0; i < points; ++i) {
      btManifoldPoint& point = manifold.getContactPoint(i);
      point.m_combinedFriction = surface->friction;
      point.m_combinedRestitution = surface->bounciness;
      // A bouncing body that is all but touching bounces now; Bullet would brake it first and lose the bounce.
      if (surface->bounciness > 0) point.m_distance1 = std::min(point.m_distance1, 0.0f);
      if (point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    std::optional<std::pair<Vec3, Vec3>> touch;
    if (deepest->getDistance() <= TOUCHING_DISTANCE) {
      touch.emplace(FromBullet(deepest->getPositionWorldOnB()), FromBullet(deepest->m_normalWorldOnB));
    }
    entry = {.manifold = &manifold,
             .bodies = bodies,
             .proxies = {&first, &second},
             .points = points,
             .parts = parts,
             .surface = *surface,
             .touch = touch,
             .impulses = entry.impulses};
    return touch ? Record(a, b, entry, *touch) : -1;
  }

  // The parts with tags `a` and `b` touch at the deepest point of a manifold, along its normal.
  int Record(int a, int b, const Prepared& entry, const std::pair<Vec3, Vec3>& touch) {
    const float side = a < b ? 1 : -1;
    const Contact contact{.a = std::min(a, b),
                          .b = std::max(a, b),
                          .point = touch.first,
                          .normal = touch.second * side,
                          .relativeVelocity = (entry.proxies[1]->Velocity() - entry.proxies[0]->Velocity()) * side};
    return contacts.Add(contact);
  }

  std::map<uint64_t, std::unique_ptr<Proxy>> proxies;
  std::vector<Proxy*> order;    // Of the bodies with parts, in their order, from the last step until Mirror.
  std::vector<Proxy*> reading;  // The same for this step, while it is checked.
  ContactList contacts;
  std::vector<Prepared> prepared;             // By the manifolds' places in the dispatcher's list.
  std::vector<std::pair<int, int>> touching;  // In a substep, those places with their contacts' records.
  const SurfaceRule* rule = nullptr;
  int step = 0;
  bool sleepers = false;  // Whether any body sleeps or asks to, this step.
  bool readChanges;
};

BodySolver::BodySolver(Way way) : world(std::make_unique<World>(way)) {}
BodySolver::~BodySolver() = default;

std::vector<BodySolver::Contact> BodySolver::Step(std::span<Body> bodies, float seconds, const SurfaceRule& rule) {
  return world->Step(bodies, seconds, rule);
}
