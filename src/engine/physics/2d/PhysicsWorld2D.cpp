/*
 * Searches for overlaps between the enabled 2D colliders and passes them on as notices. Step
 * refreshes the cached reaches, has FindMeetings test each listening collider against the whole
 * list, and only then calls Tell with the changes. The two lists run in parallel, so a collider
 * has to enter and leave both together.
 */
#include "engine/physics/2d/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/physics/2d/Physics2D.h"

void PhysicsWorld2D::Add(Collider2D& collider) {
  colliders.emplace_back(collider);
  const GameObject& object = collider.Object();
  reaches.push_back({.object = &object,
                     .collider = &collider,
                     .componentsStamp = object.ComponentsStamp(),
                     .ignores = collider.ignores,
                     .listens = !collider.listeners.IsEmpty(object)});
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
  const auto gone = std::ranges::find(reaches, &collider, &Reach::collider);
  if (gone != reaches.end()) reaches.erase(gone);
  std::erase(colliders, &collider);
}

void PhysicsWorld2D::Reshaped(const Collider2D& collider) {
  const auto known = std::ranges::find(reaches, &collider, &Reach::collider);
  // An empty version equals no other, so TakeReaches takes the bounds again even if the object
  // never moved. A newly added collider starts out the same way.
  if (known != reaches.end()) known->poseVersion.reset();
}

// Nothing moves during a step: its hearers are told at its end.
void PhysicsWorld2D::Step() {
  bool taken = false;
  const bool recount = std::exchange(componentsStamp, GameObject::LastComponentsStamp()) != componentsStamp;
  for (Reach& reach : reaches) {
    if (const uint64_t stamp = recount ? reach.object->ComponentsStamp() : reach.componentsStamp;
        stamp != reach.componentsStamp) {
      reach.componentsStamp = stamp;
      reach.listens = !reach.collider->listeners.IsEmpty(*reach.object);
    }
    if (!reach.listens) continue;
    // Runs for the first listener only: one refresh covers every reach, and a step with no
    // listener takes no bounds.
    if (!std::exchange(taken, true)) TakeReaches();
    FindMeetings(*reach.collider);
  }
  // A listener may enable or disable colliders, which changes both lists. Told inside the loop
  // above, it could invalidate the reach being visited.
  for (const auto& [phase, meeting] : meetings.TakeChanges()) Tell(phase, meeting);
}

void PhysicsWorld2D::TakeReaches() {
  for (Reach& reach : reaches) {
    if (reach.poseVersion == reach.object->PoseVersion()) continue;
    const Collider2D::Placed& placed = reach.collider->Place();
    reach.min = placed.min;
    reach.max = placed.max;
    reach.poseVersion = placed.poseVersion;
  }
}

// Every collider is compared with the listening one, in the order they came: first by their boxes, then by layers,
// then by their shapes. Most colliders ignore no layer, and then the other's object is not read.
void PhysicsWorld2D::FindMeetings(Collider2D& own) {
  const Collider2D::Placed& ours = own.Place();
  const GameObject& ownObject = own.Object();
  const Layer ownLayer = ownObject.GetLayer();
  for (const Reach& reach : reaches) {
    // Comparing objects drops the collider itself along with its siblings. One side ignoring the
    // other's layer is enough to rule a pair out.
    if (!ours.Reaches(reach.min, reach.max) || reach.object == &ownObject ||
        (own.ignores.bits != 0 && own.ignores.Contains(reach.object->GetLayer())) || reach.ignores.Contains(ownLayer) ||
        !own.Overlaps(*reach.collider)) {
      continue;
    }
    Collider2D& other = *reach.collider;
    const bool trigger = own.IsTrigger() || other.IsTrigger();
    // When both colliders listen, the pair is added twice with the sides swapped, so that each can
    // hear of the other.
    meetings.Add(own.InstanceId(), other.InstanceId(), trigger, {own, other, trigger});
  }
}

void PhysicsWorld2D::Tell(ContactPhase phase, const Meeting& meeting) {
  if (!CanBeTold(phase, meeting.own, meeting.other)) return;
  Collider2D& own = *meeting.own;
  if (meeting.trigger) {
    own.listeners.Notify(own.Object(),
                         ForPhase(phase, &ContactListener2D::OnTriggerEnter2D, &ContactListener2D::OnTriggerStay2D,
                                  &ContactListener2D::OnTriggerExit2D),
                         *meeting.other);
  } else if (phase != ContactPhase::Exit) {
    // Enter and Stay both arrive here as Stay, while the end of a collision goes unannounced.
    own.listeners.Notify(own.Object(), &ContactListener2D::OnCollisionStay2D, *meeting.other);
  }
}
