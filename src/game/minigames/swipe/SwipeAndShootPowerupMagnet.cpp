/*
 * Pulls collectables towards whoever took the magnet, by moving their positions directly in the
 * fixed step. OnCollect aims the follower at her and lets the base class start the effect; while
 * isActive holds, OnFixedUpdate sweeps a sphere about the magnet itself. The ring is driven apart
 * from that, by the effect's start and over events.
 */
#include "game/minigames/swipe/SwipeAndShootPowerupMagnet.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/routines/Time.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/motion/FollowObject.h"

REGISTER(SwipeAndShootPowerupMagnet)

namespace {

// It rides just before her, so that its ring lies over the water and under nothing of hers.
const Vec3 FOLLOW_OFFSET{0, 0, -0.4f};
constexpr float BOUND_ALPHA = 0.6f;
constexpr float BOUND_FADE_TIME = 0.25f;
constexpr float ROCK_ANGLE = 12;
constexpr float ROCK_TIME = 0.9f;
constexpr float BOUND_TURN_TIME = 6;

}  // namespace

void SwipeAndShootPowerupMagnet::OnEnable() {
  SwipeAndShootEffect::OnEnable();
  OnEffectStart.Add(this, &SwipeAndShootPowerupMagnet::ShowMagnetBound);
  OnEffectOver.Add(this, &SwipeAndShootPowerupMagnet::HideMagnetBound);
  // The start angle is set first, so that the swing runs evenly from -12 to 12 degrees. One
  // enabled while active does not rock.
  if (rotationComponent && !isActive) {
    rotationComponent->SetLocalEulerAngles({0, 0, -ROCK_ANGLE});
    Tween::RotateLocal(*rotationComponent, ROCK_ANGLE, ROCK_TIME).Ease(EaseType::easeInOutSine).PingPong();
  }
}

void SwipeAndShootPowerupMagnet::OnDisable() {
  OnEffectStart.Remove(this);
  OnEffectOver.Remove(this);
  SwipeAndShootEffect::OnDisable();
}

void SwipeAndShootPowerupMagnet::OnCollect(GameObject& collector) {
  // Another collectable drifting into it must not take it.
  if (collector.GetComponent<SwipeAndShootCollectable>()) return;
  followComponent->SetObjectToFollow(&collector);
  followComponent->SetFollowOffset(FOLLOW_OFFSET);
  SwipeAndShootEffect::OnCollect(collector);
  if (rotationComponent) Tween::CancelAll(*rotationComponent);
}

void SwipeAndShootPowerupMagnet::OnFixedUpdate() {
  if (isActive) return AttractNearbyCollectables();
  attracting = false;
}

void SwipeAndShootPowerupMagnet::AttractNearbyCollectables() {
  attracting = false;
  const Vec3 centre = Object().Position();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, attractionRadius)) {
    const Ref<SwipeAndShootCollectable> pulled = collider->GetComponent<SwipeAndShootCollectable>();
    if (!pulled || !pulled->CanCollect() || !pulled->CanBeAttracted()) continue;
    const Vec3 at = pulled->Object().Position();
    Vec3 way = centre - at;
    // Depth is left out, so a pulled object keeps its own z and only the distance in the plane
    // counts.
    way.z = 0;
    const float distance = glm::length(way);
    // Already at the centre: there is no direction, and dividing by the distance would fail.
    if (distance <= 0) continue;
    // Nearer ones come faster; none is carried past her.
    const float step = std::min(distance, attractionRadius / distance * attractForce * Time::FIXED_DELTA);
    // With the default radius 2.2 and force 1.5, one at 1.1 moves 3 units a second, one at 2.2
    // only 1.5.
    pulled->Object().SetPosition(at + way / distance * step);
    attracting = true;
  }
}

void SwipeAndShootPowerupMagnet::ShowMagnetBound(SwipeAndShootEffectType /*type*/) {
  Tween::Alpha(boundRenderer.Get(), BOUND_ALPHA, BOUND_FADE_TIME);
  Tween::RotateBy(boundRenderer->Object(), -360, BOUND_TURN_TIME).Repeat();
}

void SwipeAndShootPowerupMagnet::HideMagnetBound(SwipeAndShootEffectType /*type*/) {
  // The turn repeats until cancelled. The fade comes after, so that this cancel cannot catch it.
  Tween::CancelAll(boundRenderer->Object());
  Tween::Alpha(boundRenderer.Get(), 0, BOUND_FADE_TIME);
}
