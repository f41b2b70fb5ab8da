#include "engine/physics/2d/PhysicsWorld2D.h"

#include "engine/physics/2d/Physics2D.h"

void PhysicsWorld2D::Step() {
  reaches.clear();
  for (const Ref<Collider2D>& collider : colliders) {
    if (collider->listeners.IsEmpty(collider->Object())) continue;
    if (reaches.empty()) TakeReaches();
    FindMeetings(*collider);
  }
  for (const auto& [phase, meeting] : meetings.TakeChanges()) Tell(phase, meeting);
}

void PhysicsWorld2D::TakeReaches() {
  reaches.reserve(colliders.size());
  for (const Ref<Collider2D>& ref : colliders) {
    Collider2D& collider = *ref;
    const Collider2D::Placed& placed = collider.Place();
    const GameObject& object = collider.Object();
    reaches.push_back({placed.min, placed.max, &object, object.GetLayer(), collider.IgnoredLayers(), &collider});
  }
}

// Every collider is compared with the listening one, in the order they came: first by their boxes, then by layers,
// then by their shapes.
void PhysicsWorld2D::FindMeetings(Collider2D& own) {
  const Collider2D::Placed& ours = own.Place();
  const GameObject& ownObject = own.Object();
  const Layer ownLayer = ownObject.GetLayer();
  for (const Reach& reach : reaches) {
    if (!ours.Reaches(reach.min, reach.max) || reach.object == &ownObject ||
        own.IgnoredLayers().Contains(reach.layer) || reach.ignores.Contains(ownLayer) ||
        !own.Overlaps(*reach.collider)) {
      continue;
    }
    Collider2D& other = *reach.collider;
    const bool trigger = own.IsTrigger() || other.IsTrigger();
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
    own.listeners.Notify(own.Object(), &ContactListener2D::OnCollisionStay2D, *meeting.other);
  }
}
