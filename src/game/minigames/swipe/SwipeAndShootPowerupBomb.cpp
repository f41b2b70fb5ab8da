#include "game/minigames/swipe/SwipeAndShootPowerupBomb.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/audio/SoundController.h"
#include "game/toys/pool/WaterPool.h"

REGISTER(SwipeAndShootPowerupBomb)

namespace {

// The fuse's last sparks run out this much faster once it has gone off.
constexpr float SPENT_SPARKS_SPEED = 9;
// The pool is tuned to her wake. Pushed with the whole of the blast's strength it shines white in flat blobs; this
// share of it sinks the water along the blast's front and sends soft rings running out, as a splash does.
constexpr float WATER_PUSH_SHARE = 0.2f;
// Of the water under the bomb: about its own size.
constexpr float WATER_BELOW_REACH = 0.6f;
// How far apart the pushes lie along the blast's front: about the reach of one push, so that they make one ring.
constexpr float FRONT_SPACING = 0.4f;

}  // namespace

void SwipeAndShootPowerupBomb::OnStart() {
  if (idleParticles) idleParticles->Play();
  normalFace->SetActive(true);
  scaledFace->SetActive(false);
  const float angle = Random::Range(0.f, 360.f);
  if (rotationComponent) rotationComponent->Object().Rotate(angle);
  if (shadow) shadow->Rotate(angle);
  StartRoutine(UpdateFace());
}

// Now and then it puffs its cheeks out and swells, and settles back with its own face.
Routine SwipeAndShootPowerupBomb::UpdateFace() {
  const Ref<GameObject> body = spriteRenderer ? spriteRenderer->Object().Parent() : nullptr;
  while (true) {
    const float pause = Random::Range(1.f, 3.f);
    for (float waited = 0; waited < pause; waited += Time::Delta()) {
      if (isExploding) co_return;
      co_await NextFrame{};
    }
    for (float s = 0; s <= 1; s += Time::Delta()) {
      if (s > 0.8f) {
        normalFace->SetActive(true);
        scaledFace->SetActive(false);
      } else if (s > 0.01f) {
        normalFace->SetActive(false);
        scaledFace->SetActive(true);
      }
      const Vec3 swell(1 + scaleCurve.Evaluate(s));
      if (body) body->SetLocalScale(swell);
      if (shadow) shadow->SetLocalScale(swell);
      co_await NextFrame{};
    }
  }
}

void SwipeAndShootPowerupBomb::OnCollect(GameObject& collector) {
  SwipeAndShootCollectable::OnCollect(collector);
  Explode();
}

void SwipeAndShootPowerupBomb::Explode() {
  if (bombSound) SoundController::Instance().PlayAudioClip(bombSound);
  StopAllRoutines();
  isExploding = true;
  if (explosionParticles) explosionParticles->Play();
  HideIdleParticles();
  normalFace->SetActive(false);
  scaledFace->SetActive(false);
  if (rotationComponent) rotationComponent->SetEnabled(false);
  explosionCollider->SetEnabled(true);
  Tween::Value(this, explosionCollider->Radius(), EXPLOSION_MAX_SCALE, explosionTime)
      .OnUpdate(this, &SwipeAndShootPowerupBomb::SetBlastRadius)
      .OnComplete(this, &SwipeAndShootPowerupBomb::EndBlast);
}

void SwipeAndShootPowerupBomb::HideIdleParticles() {
  if (!idleParticles) return;
  idleParticles->simulationSpeed = SPENT_SPARKS_SPEED;
  idleParticles->Stop();
}

void SwipeAndShootPowerupBomb::SetBlastRadius(float radius) {
  explosionCollider->SetRadius(radius);
  PushWater(radius);
}

// The water is pushed down along the blast's front as it runs out, not again and again in its middle: pushed there for
// the whole blast, the middle sank deep and came back up as a bright bump that lay on the water for a second.
void SwipeAndShootPowerupBomb::PushWater(float radius) {
  const Ref<WaterPool> water = WaterPool::Current();
  if (!water) return;
  const Vec3 centre = explosionCollider->Object().Position();
  const float front = radius * explosionCollider->Object().WorldScale().x;
  const float push = (EXPLOSION_MAX_SCALE - radius) * EXPLOSION_WATER_EFFECT_MULT * WATER_PUSH_SHARE;
  const int points = std::max(1, static_cast<int>(std::ceil(2 * Math::PI * front / FRONT_SPACING)));
  for (int i = 0; i < points; ++i) {
    const float angle = 2 * Math::PI * static_cast<float>(i) / static_cast<float>(points);
    water->AddForce(centre + Vec3(std::cos(angle), std::sin(angle), 0) * front, push / static_cast<float>(points));
  }
}

void SwipeAndShootPowerupBomb::EndBlast() {
  explosionCollider->SetEnabled(false);
  isExploding = false;
}

float SwipeAndShootPowerupBomb::BlastRadius() const {
  return explosionCollider->IsEnabled() ? explosionCollider->Radius() : 0;
}

float SwipeAndShootPowerupBomb::WaterBelow() const {
  const Ref<WaterPool> water = WaterPool::Current();
  return water ? water->SwellAround(Object().Position(), WATER_BELOW_REACH) : 0;
}

// While the blast spreads, whatever it reaches that can still be taken is taken by the bomb: a balloon pops, another
// bomb goes off, and the rest pay no heed to a bomb.
void SwipeAndShootPowerupBomb::OnUpdate() {
  if (!explosionCollider->IsEnabled()) return;
  const Vec3 centre = explosionCollider->Object().Position();
  const float radius = explosionCollider->Radius() * explosionCollider->Object().WorldScale().x;
  for (const Ref<Collider>& other : Physics::OverlapSphere(centre, radius)) {
    if (other.Get() == explosionCollider.Get() || !other->IsEnabled()) continue;
    Ref<SwipeAndShootCollectable> collectable = other->GetComponent<SwipeAndShootCollectable>();
    if (!collectable) collectable = other->GetComponentInParent<SwipeAndShootCollectable>();
    if (collectable && collectable->CanCollect()) collectable->OnCollect(Object());
  }
}
