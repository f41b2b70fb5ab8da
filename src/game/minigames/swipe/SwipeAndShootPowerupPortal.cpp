/*
 * Carries a swimmer from this portal to its linked one in two tweened halves. OnCollect shuts both
 * ends and shrinks her picture; when that ends, TeleportChar moves her, grows her again and gives
 * her back her speed, and FinishTeleport reopens this end. The velocity from SetEnterVelocity is
 * shared by both halves, so it must be set before the shrinking ends.
 */
#include "game/minigames/swipe/SwipeAndShootPowerupPortal.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"

REGISTER(SwipeAndShootPowerupPortal)

namespace {

// Done once going in and once coming out, which makes a full turn and leaves her angle as it was.
constexpr float HALF_TURN = -180;
constexpr float STILL_ENTRY = 0.1f;
// Entry speeds between which the way out takes from ENTER_DURATION down to EXIT_DURATION.
constexpr float SLOW_ENTRY = 3;
constexpr float FAST_ENTRY = 25;

// What shrinks into the whirlpool and grows out of the other: her picture, not her body.
GameObject& PictureOf(GameObject& object) { return object.ChildCount() > 0 ? object.Child(0) : object; }

}  // namespace

void SwipeAndShootPowerupPortal::OnEnable() {
  SwipeAndShootEffect::OnEnable();
  // Enabled again with the swirl still turning, it must not get a second turn on top.
  if (swirl && !Tween::IsAnyRunning(*swirl)) Tween::RotateBy(*swirl, -360, swirlTurnTime).Repeat();
}

void SwipeAndShootPowerupPortal::OnCollect(GameObject& collector) {
  if (!canTeleport || collector.GetComponent<SwipeAndShootCollectable>()) return;
  SetCanCollect(false);
  SetCollidersEnabled(false);
  linkedPortal->canTeleport = false;
  OnCollectableCollected.Raise(collectableType);
  isActive = true;
  OnEffectStart.Raise(type);
  // Drops a wait left from an earlier trip, which would otherwise reopen the exit while she is on
  // her way.
  Tween::CancelAll(*linkedPortal);
  // Held as a Ref and tested when the shrinking ends, in case she is gone by then.
  const Ref<GameObject> who(&collector);
  const Vec3 centre = Object().Position();
  Tween::Move(collector, {centre.x, centre.y, collector.Position().z}, ENTER_DURATION);
  Tween::RotateBy(collector, HALF_TURN, ENTER_DURATION);
  Tween::Scale(PictureOf(collector), 0, ENTER_DURATION).OnComplete(this, [this, who] {
    if (who) TeleportChar(*who);
  });
}

void SwipeAndShootPowerupPortal::SetEnterVelocity(Vec2 velocity, Vec2 forward) {
  enterVelocity = glm::length(velocity) < STILL_ENTRY ? Vec3(forward, 0) : Vec3(velocity, 0);
}

void SwipeAndShootPowerupPortal::TeleportChar(GameObject& object) {
  // At speed 3 the way out takes 0.25 s, at 14 it takes 0.2 and at 25 it takes 0.15; from 58 on
  // the sum would fall to zero or below.
  const float speed = glm::length(enterVelocity);
  // Faster in, quicker out; never less than no time at all, however fast she came.
  const float outTime = std::max(
      0.f, ENTER_DURATION + (speed - SLOW_ENTRY) / (FAST_ENTRY - SLOW_ENTRY) * (EXIT_DURATION - ENTER_DURATION));
  const Vec3 exit = linkedPortal->Object().Position();
  object.SetPosition({exit.x, exit.y, object.Position().z});
  Tween::RotateBy(object, HALF_TURN, outTime);
  Tween::Scale(PictureOf(object), 1, outTime).OnComplete(this, &SwipeAndShootPowerupPortal::FinishTeleport);
  const Ref<SwipeAndShootPowerupPortal> exitPortal = linkedPortal;
  // The wait belongs to the exit, not to this portal, so a later trip can cancel it there.
  Tween::Wait(*linkedPortal, EXIT_LOCK_TIME).OnComplete(linkedPortal.Get(), [exitPortal] {
    if (exitPortal) exitPortal->canTeleport = true;
  });
  // An entry at 3 leaves at 5 in the same direction. Zero has no direction to scale, so it goes
  // right.
  if (speed < EXIT_VELOCITY_THRESHOLD)
    enterVelocity = (speed > 0 ? enterVelocity / speed : Vec3(1, 0, 0)) * SLOWEST_EXIT_SPEED;
  if (const Ref<Rigidbody> body = object.GetComponent<Rigidbody>()) body->SetVelocity(enterVelocity);
}

void SwipeAndShootPowerupPortal::FinishTeleport() {
  // The effect is marked as over before the event is raised; the colliders come back last.
  SetCanCollect(true);
  isActive = false;
  OnEffectOver.Raise(type);
  SetCollidersEnabled(true);
}

void SwipeAndShootPowerupPortal::SetCollidersEnabled(bool enabled) {
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(enabled);
}

// She has swum out of it: it may take her again.
void SwipeAndShootPowerupPortal::OnTriggerExit(Collider& other) {
  if (!other.GetComponent<SwipeAndShootCollectable>() && !other.GetComponentInParent<SwipeAndShootCollectable>())
    canTeleport = true;
}
