/*
 * Runs a physics step over the enabled colliders and bodies and reports what met. Step brings the
 * kept record of each collider up to date, hands bodies and obstacles to the solver, takes the
 * moved shapes again, sweeps for triggers, and tells listeners last. `kept` runs parallel to
 * `colliders`, and a part's tag is an index into the step's placed list, so these orders must hold
 * while a step is computed. Era counters and pose versions decide what has to be read again.
 */
#include "engine/physics/3d/PhysicsWorld.h"

#include <algorithm>
#include <cstring>

namespace {

// A body this close to a level floor stands on it.
constexpr float STANDING_DISTANCE = 0.02f;
// Bodies whose bounds come this close may be touching.
constexpr float TOUCHING_REACH = 0.05f;

// The same contact from the other side. `impulse` stays as it is, because Tell multiplies it by
// the normal, which is already turned round.
BodySolver::Contact Reversed(BodySolver::Contact contact) {
  contact.normal = -contact.normal;
  contact.relativeVelocity = -contact.relativeVelocity;
  return contact;
}

}  // namespace

// Appends to both lists, since an entry of `kept` stands at the same place as its collider. The
// new entry has no pose version and body era 0, so its first use reads everything.
void PhysicsWorld::Add(Collider& collider) {
  colliders.emplace_back(collider);
  kept.push_back({.placed = {.collider = &collider, .object = &collider.Object()}});
  ++colliderEra;
}

void PhysicsWorld::Remove(Collider& collider) {
  // Erasing closes the gap without reordering, so the two lists still match place by place.
  const auto gone = std::ranges::find(kept, &collider, [](const Kept& entry) { return entry.placed.collider; });
  if (gone != kept.end()) kept.erase(gone);
  std::erase(colliders, &collider);
  ++colliderEra;
}

void PhysicsWorld::Changed(const Collider& collider) {
  const auto known = std::ranges::find(kept, &collider, [](const Kept& entry) { return entry.placed.collider; });
  // A collider that is not listed needs no mark, since adding it makes a fresh entry.
  if (known == kept.end()) return;
  known->poseVersion.reset();
  // The world's era is never 0, so Refreshed will look the body up again.
  known->bodyEra = 0;
}

void PhysicsWorld::Add(Rigidbody& body) {
  bodies.push_back(&body);
  ++bodyEra;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  std::erase(bodies, &body);
  // The places of the bodies behind the gap have shifted, so each kept `bodyPlace` has to be
  // looked up again.
  ++bodyEra;
}

void PhysicsWorld::ShowBodies(float progress) {
  // Two passes, so that every body has adopted its transform before Show is called on the first.
  for (Rigidbody* body : bodies) body->AdoptTransform();
  for (Rigidbody* body : bodies) body->Show(progress);
}

void PhysicsWorld::Step(float seconds) {
  // Puts the objects where the last step ended, since ShowBodies may have left them somewhere
  // between its start and its end.
  ShowBodies(1);
  std::vector<Placed> placed = PlaceColliders();
  // Without bodies the solver has nothing to move, and the shapes as first placed serve the
  // triggers too.
  if (!bodies.empty()) {
    MoveBodies(placed, seconds);
    FollowBodies(placed);
  }
  FindTriggers(placed);
  // Listeners run only now that nothing reads `placed` any more, because an answer to a notice may
  // add, remove or change colliders.
  for (const auto& [phase, meeting] : meetings.TakeChanges()) {
    if (!CanBeTold(phase, meeting.a, meeting.b) && !CanBeTold(phase, meeting.b, meeting.a)) continue;
    // Both sides hear of it, even if the first switches its collider off in answer.
    Tell(phase, meeting);
    Tell(phase, {meeting.b, meeting.a, meeting.solid ? std::optional(Reversed(*meeting.solid)) : std::nullopt});
  }
}

const std::vector<Ref<Collider>>& PhysicsWorld::CollidersOn(LayerMask layers) const {
  if (layers.bits == LayerMask{}.bits) return colliders;
  // One list is cached, for the last mask asked for. The returned reference shows that mask's
  // colliders only until a later call refills the list.
  if (onLayers.layers.bits != layers.bits || onLayers.colliderEra != colliderEra ||
      onLayers.layerChanges != GameObject::LayerChanges()) {
    onLayers = {layers, colliderEra, GameObject::LayerChanges(), {}};
    for (const Ref<Collider>& collider : colliders) {
      if (layers.Contains(collider->Object().GetLayer())) onLayers.colliders.push_back(collider);
    }
  }
  return onLayers.colliders;
}

std::vector<PhysicsWorld::Placed> PhysicsWorld::PlaceColliders() {
  std::vector<Placed> placed;
  placed.reserve(kept.size());
  // As AnyCollider.
  for (Kept& entry : kept) {
    const Kept& lying = Refreshed(entry);
    if (lying.empty || (lying.placed.body && !lying.placed.body->DetectsCollisions())) continue;
    placed.push_back(lying.placed);
    // Skipped entries make places in `placed` and `kept` differ, so each copy remembers where it
    // came from, for FollowBodies to find it again.
    placed.back().kept = static_cast<int>(&entry - kept.data());
  }
  return placed;
}

const PhysicsWorld::Kept& PhysicsWorld::Refreshed(Kept& entry) {
  Placed& placed = entry.placed;
  if (entry.bodyEra != bodyEra) {
    entry.bodyEra = bodyEra;
    placed.body = placed.collider->AttachedBody().Get();
    const auto found = std::ranges::find(bodies, placed.body);
    // -1 stands for no body and also for one that is not in `bodies`; in the second case `body`
    // stays set.
    placed.bodyPlace = placed.body && found != bodies.end() ? static_cast<int>(found - bodies.begin()) : -1;
  }
  // An unset version equals none, so this also runs after Add and after Changed.
  if (entry.poseVersion != placed.object->PoseVersion()) {
    const Collider& collider = *placed.collider;
    const Collider::Placed& lying = collider.Place();
    entry.poseVersion = lying.poseVersion;
    entry.empty = lying.empty;
    placed.shape = lying.shape;
    placed.extents = lying.extents;
    // From here on the values do not depend on the pose, yet they are read only here: a change to
    // one goes unseen until the pose version moves on or is reset by Changed.
    placed.id = collider.InstanceId();
    placed.trigger = collider.IsTrigger();
    placed.level = collider.IsLevel();
    placed.ignores = collider.IgnoredLayers();
    placed.material = collider.GetMaterial().Get();
    placed.ignoresOthers = !collider.ignoredColliders.empty();
  }
  return entry;
}

// Nothing but the bodies' own moves comes between placing the colliders for a step and finding its triggers, and
// each collider knows whether its object has moved since it was last placed.
void PhysicsWorld::FollowBodies(std::vector<Placed>& placed) {
  for (Placed& entry : placed) {
    const Kept& lying = Refreshed(kept[entry.kept]);
    // Taking one entry out would shift the places of those behind it, so the list is built anew.
    // The solver is done with its tags by now, so none is left pointing at an old place.
    if (lying.empty) {
      placed = PlaceColliders();
      return;
    }
    entry.shape = lying.placed.shape;
    entry.extents = lying.placed.extents;
  }
}

// Counted first, so that one list holds them all.
PhysicsWorld::PartsOfBodies PhysicsWorld::FindParts(std::span<const Placed> placed) const {
  // Triggers are not solid, so they count as no body's part, just like colliders without a listed
  // body.
  const auto placeOf = [](const Placed& entry) { return entry.trigger ? -1 : entry.bodyPlace; };
  PartsOfBodies parts;
  parts.firsts.assign(bodies.size() + 1, 0);
  for (const Placed& entry : placed) {
    // Counted one place further on, so that the running sum turns firsts[i] into where body i
    // begins. Bodies with 2, 0 and 3 parts count as 0, 2, 0, 3 and sum to 0, 2, 2, 5, which gives
    // the middle one an empty span.
    if (const int place = placeOf(entry); place >= 0) ++parts.firsts[place + 1];
  }
  for (size_t i = 1; i < parts.firsts.size(); ++i) parts.firsts[i] += parts.firsts[i - 1];
  parts.tags.resize(parts.firsts.back());
  // The next free slot of each body. Filling in the order of `placed` keeps each body's tags
  // rising.
  std::vector<int> filled(parts.firsts.begin(), parts.firsts.end() - 1);
  for (int tag = 0; tag < std::ssize(placed); ++tag) {
    if (const int place = placeOf(placed[tag]); place >= 0) parts.tags[filled[place]++] = tag;
  }
  return parts;
}

Vec3 PhysicsWorld::GravityOn(const Rigidbody& body, std::span<const Placed> placed, std::span<const int> parts,
                             std::span<const Placed> levelFloors) const {
  if (levelFloors.empty() || body.IsKinematic() || !body.UsesGravity()) return gravity;
  for (const int part : parts) {
    const Placed& own = placed[part];
    for (const Placed& floor : levelFloors) {
      const Vec3 up = floor.collider->Object().Up();
      Shape3D lowered = own.shape;
      // Lowers a copy, so that a part resting slightly above the floor overlaps it. The extents
      // still hold, since only the position changes.
      lowered.pose.position -= up * STANDING_DISTANCE;
      if (lowered.Overlaps(floor.shape, own.extents, floor.extents) && Meet(own, floor)) {
        // Keeps only the part of gravity along the floor's up, so that nothing pulls the body
        // sideways along a tilted floor. With up (0.6, 0.8, 0) and gravity (0, -10, 0) the dot
        // product is -8 and the result (-4.8, -6.4, 0).
        return up * glm::dot(gravity, up);
      }
    }
  }
  return gravity;
}

// The world's bodies come first, in their order, and then one for each obstacle. A part's tag is its place in `placed`.
void PhysicsWorld::GatherBodies(std::span<const Placed> placed, float seconds) {
  std::vector<Placed> levelFloors;
  for (const Placed& entry : placed) {
    if (entry.level && !entry.trigger) levelFloors.push_back(entry);
  }
  const PartsOfBodies parts = FindParts(placed);
  // Each body takes one of the last step's lists of parts, which keep their room.
  const auto next = [&](BodySolver::Body body) -> std::vector<BodySolver::Part>& {
    if (gathered.size() < spareParts.size()) {
      body.parts = std::move(spareParts[gathered.size()]);
      body.parts.clear();
    }
    return gathered.emplace_back(std::move(body)).parts;
  };
  for (size_t i = 0; i < bodies.size(); ++i) {
    const Rigidbody& body = *bodies[i];
    std::vector<BodySolver::Part>& own =
        next(bodies[i]->BeginStep(GravityOn(body, placed, parts.Of(i), levelFloors), seconds));
    // Part shapes are handed over relative to their body, while `placed` holds them in the world.
    const RigidPose toBody = RigidPose{body.Object().Position(), body.Object().Rotation()}.Inverse();
    for (const int tag : parts.Of(i)) {
      Shape3D shape = placed[tag].shape;
      shape.pose = toBody * shape.pose;
      own.push_back({shape, tag});
    }
  }
  for (int tag = 0; tag < std::ssize(placed); ++tag) {
    // What remains is solid and part of no body: an obstacle.
    if (placed[tag].trigger || placed[tag].body) continue;
    Shape3D shape = placed[tag].shape;
    // The pose moves from the shape to the obstacle's body; left in both, it would count twice.
    const RigidPose pose = std::exchange(shape.pose, {});
    next({.id = placed[tag].id, .pose = pose}).push_back({shape, tag});
  }
}

void PhysicsWorld::WakeAll() {
  for (Rigidbody* body : bodies) body->WakeUp();
}

void PhysicsWorld::WakeTouching(const Collider& changed) {
  if (const Ref<Rigidbody> own = changed.AttachedBody()) own->WakeUp();
  const Vec3 middle = changed.WorldShape().pose.position;
  const Vec3 reach = changed.WorldExtents() + TOUCHING_REACH;
  for (const Ref<Collider>& other : colliders) {
    const Ref<Rigidbody> body = other->AttachedBody();
    // Compares bounds on all three axes and not the shapes themselves, so it may also wake a body
    // that is merely near.
    if (body && glm::all(glm::lessThanEqual(glm::abs(other->WorldShape().pose.position - middle),
                                            reach + other->WorldExtents()))) {
      body->WakeUp();
    }
  }
}

void PhysicsWorld::MoveBodies(std::span<const Placed> placed, float seconds) {
  // Bodies at rest have to wake before GatherBodies begins their step, or they would stay put
  // under the new gravity or layers.
  if (gravity != lastGravity || GameObject::LayerChanges() != lastLayerChanges) WakeAll();
  lastGravity = gravity;
  lastLayerChanges = GameObject::LayerChanges();
  GatherBodies(placed, seconds);
  // The solver knows colliders by tag alone. This turns tags back into placed entries, and an
  // answer of nullopt means that the two do not meet.
  const auto rule = [&](int a, int b) { return SurfaceBetween(placed[a], placed[b]); };
  for (const BodySolver::Contact& contact : solver.Step(gathered, seconds, rule)) {
    Record(placed[contact.a], placed[contact.b], contact);
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    // `gathered` begins with the world's bodies in their order, so place i is the same body in
    // both lists.
    bodies[i]->EndStep(gathered[i], seconds);
    // The objects must lie at the step's end before FollowBodies takes the colliders' shapes
    // again.
    bodies[i]->Show(1);
  }
  // While the bodies are at hand, so that the next step need not read them again to find their lists.
  spareParts.clear();
  for (BodySolver::Body& body : gathered) spareParts.push_back(std::move(body.parts));
  gathered.clear();
}

// Most colliders ignore no layer, and then the other's object is not read.
bool PhysicsWorld::Meet(const Placed& a, const Placed& b) {
  const auto ignores = [](const Placed& one, const Placed& other) {
    return one.ignores.bits != 0 && one.ignores.Contains(other.object->GetLayer());
  };
  // Parts of one object or of one body never meet. For layers, it is enough that one of the two
  // ignores the other's.
  if (a.object == b.object || (a.body && a.body == b.body) || ignores(a, b) || ignores(b, a)) return false;
  return !a.ignoresOthers || a.collider->Meets(*b.collider);
}

std::optional<BodySolver::Surface> PhysicsWorld::SurfaceBetween(const Placed& a, const Placed& b) const {
  if (!Meet(a, b)) return std::nullopt;
  const PhysicsMaterial& first = a.material ? *a.material : defaultMaterial;
  const PhysicsMaterial& second = b.material ? *b.material : defaultMaterial;
  return BodySolver::Surface{first.FrictionOn(second), first.BouncinessOn(second)};
}

// Sweeps from left to right, so that only neighbours are compared.
void PhysicsWorld::FindTriggers(std::span<const Placed> placed) {
  const auto leftEdge = [](const Placed* entry) { return entry->shape.pose.position.x - entry->extents.x; };
  std::vector<const Placed*> sorted;
  for (const Placed& entry : placed) sorted.push_back(&entry);
  std::ranges::sort(sorted, {}, leftEdge);

  for (auto first = sorted.begin(); first != sorted.end(); ++first) {
    const Placed& a = **first;
    const float rightEdge = a.shape.pose.position.x + a.extents.x;
    // In order of left edges, the first entry that begins beyond `a` ends the search. If `a` spans
    // 0 to 2, one beginning at 1.9 is compared, and one at 2.1 rules out itself and all behind it.
    for (auto second = first + 1; second != sorted.end() && leftEdge(*second) <= rightEdge; ++second) {
      const Placed& b = **second;
      // Two solids are left to the solver, whose contacts MoveBodies records.
      if (!a.trigger && !b.trigger) continue;
      // The sweep has looked at x alone; this cheap test of all axes spares most distant pairs the
      // test of their shapes.
      if (!glm::all(
              glm::lessThanEqual(glm::abs(b.shape.pose.position - a.shape.pose.position), a.extents + b.extents))) {
        continue;
      }
      if (Meet(a, b) && overlaps.Test(a, b)) Record(a, b, std::nullopt);
    }
  }
  overlaps.EndStep();
}

bool PhysicsWorld::OverlapMemo::Test(const Placed& a, const Placed& b) {
  // `same` compares raw bytes, which relies on a Shape3D being 11 floats without padding. Bytes
  // are stricter than ==: 0 and -0 differ, which costs a new test but gives no wrong answer.
  static_assert(sizeof(Shape3D) == 11 * sizeof(float));
  const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
  // Not sorted by id: a pair that the sweep meets the other way round than last time is simply
  // tested again.
  const std::pair key(a.id, b.id);
  const auto known = std::ranges::lower_bound(last, key, {}, &Answer::key);
  if (known != last.end() && known->key == key && same(known->shapes[0], a.shape) && same(known->shapes[1], b.shape) &&
      same(known->extents[0], a.extents) && same(known->extents[1], b.extents)) {
    // Carried over into `next`, or EndStep would forget it.
    return next.emplace_back(*known).overlaps;
  }
  return next
      .emplace_back(key, std::array{a.shape, b.shape}, std::array{a.extents, b.extents},
                    a.shape.Overlaps(b.shape, a.extents, b.extents))
      .overlaps;
}

void PhysicsWorld::OverlapMemo::EndStep() {
  // Sorted once per step, as Test finds its key in `last` by binary search. Pairs that were not
  // tested in this step drop out with the swap.
  std::ranges::sort(next, {}, &Answer::key);
  std::swap(last, next);
  next.clear();
}

void PhysicsWorld::Record(const Placed& a, const Placed& b, std::optional<BodySolver::Contact> solid) {
  // Ids go in low before high, so 7 meeting 3 and 3 meeting 7 are one pair. The meeting itself
  // keeps `a` and `b` as given, because the contact is told from `a`'s side.
  const auto [lowId, highId] = std::minmax({a.id, b.id});
  meetings.Add(lowId, highId, !solid, {*a.collider, *b.collider, solid});
}

template <class Method, class Argument>
void PhysicsWorld::NotifyColliderAndBody(Collider& collider, Method method, Argument& argument) {
  // Held before the first listener runs, since that one may change what the collider is attached
  // to.
  const Ref<Rigidbody> body = collider.AttachedBody();
  collider.listeners.Notify(collider.Object(), method, argument);
  // A body on the collider's own object is passed over, so that one object does not get the same
  // notice twice.
  if (body && &body->Object() != &collider.Object()) body->listeners.Notify(body->Object(), method, argument);
}

void PhysicsWorld::Tell(ContactPhase phase, const Meeting& meeting) {
  using Listener = ContactListener;
  // Checked for each side anew, because a listener told earlier may have destroyed a collider or
  // switched its object off.
  if (!meeting.a || !meeting.b || !meeting.a->Object().IsActiveInHierarchy()) return;
  if (const auto& contact = meeting.solid) {
    // The contact's impulse is a size along its normal: 3 along (0, 1, 0) becomes (0, 3, 0) here
    // and (0, -3, 0) for the other side.
    const Collision collision{*meeting.b, contact->point, contact->normal, contact->relativeVelocity,
                              contact->normal * contact->impulse};
    const auto method =
        ForPhase(phase, &Listener::OnCollisionEnter, &Listener::OnCollisionStay, &Listener::OnCollisionExit);
    NotifyColliderAndBody(*meeting.a, method, collision);
  } else {
    const auto method = ForPhase(phase, &Listener::OnTriggerEnter, &Listener::OnTriggerStay, &Listener::OnTriggerExit);
    NotifyColliderAndBody(*meeting.a, method, *meeting.b);
  }
}
