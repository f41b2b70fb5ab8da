#include "engine/physics/2d/PhysicsWorld2D.h"

#include "engine/physics/2d/Physics2D.h"

void PhysicsWorld2D::Remove(Collider2D& collider) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void PhysicsWorld2D::Step() {
  for (Entry& entry : entries) {
    const GameObject& object = entry.collider->Object();
    if (entry.componentsSeen != object.Components().size()) {
      entry.componentsSeen = object.Components().size();
      entry.listens = static_cast<bool>(object.GetComponent<ContactListener2D>());
    }
    if (entry.listens) FindMeetings(*entry.collider);
  }
  for (const auto& [phase, meeting] : meetings.TakeChanges()) Tell(phase, meeting);
}

void PhysicsWorld2D::FindMeetings(Collider2D& own) {
  for (const Entry& entry : entries) {
    Collider2D& other = *entry.collider;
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
  const GameObject& object = meeting.own->Object();
  if (meeting.trigger) {
    Notify(object,
           ForPhase(phase, &ContactListener2D::OnTriggerEnter2D, &ContactListener2D::OnTriggerStay2D,
                    &ContactListener2D::OnTriggerExit2D),
           *meeting.other);
  } else if (phase != ContactPhase::Exit) {
    Notify(object, &ContactListener2D::OnCollisionStay2D, *meeting.other);
  }
}
