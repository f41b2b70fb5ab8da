#include "engine/physics/2d/PhysicsWorld2D.h"

#include "engine/physics/2d/Physics2D.h"

void PhysicsWorld2D::Step() {
  for (const Ref<Collider2D>& collider : colliders) {
    if (!collider->listeners.IsEmpty(collider->Object())) FindMeetings(*collider);
  }
  for (const auto& [phase, meeting] : meetings.TakeChanges()) Tell(phase, meeting);
}

void PhysicsWorld2D::FindMeetings(Collider2D& own) {
  for (const Ref<Collider2D>& collider : colliders) {
    Collider2D& other = *collider;
    if (&other.Object() == &own.Object() || own.IgnoredLayers().Contains(other.Object().GetLayer()) ||
        other.IgnoredLayers().Contains(own.Object().GetLayer()) || !own.Overlaps(other)) {
      continue;
    }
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
