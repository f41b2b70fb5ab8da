/*
 * Drives the wet look from one flag, in the water or out of it. In the water the countdown is held
 * at its full value and both pictures fade in. Outside, the pictures fade out while the countdown
 * thins the drops, until the object is switched off. After that IsAtRest lets updates return
 * early.
 */
#include "game/toys/pool/BeachPoolParticlesManager.h"

#include <algorithm>

#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(BeachPoolParticlesManager)

struct BeachPoolParticlesManager::Spray {
  FloatRange size;
  FloatRange lifetime;
  Vec2 shapeScale;
  float rise;
  int order;
};

namespace {

// Just over the water, which would wash out what lay under it.
constexpr int ORDER_IN_POOL = -2;
constexpr int MAX_PARTICLES = 100;

// The step is taken per call, not per second: from 0 to 0.5 by 0.05 takes about ten updates. The
// clamp at 0 lands on it exactly, which the comparison in IsFadedOut relies on.
void Fade(SpriteRenderer& picture, bool isShown, float fullAlpha, float step) {
  const Color color = picture.GetColor();
  const float alpha = isShown ? std::min(color.a + step, fullAlpha) : std::max(color.a - step, 0.f);
  picture.SetColor(color.WithAlpha(alpha));
  picture.Object().SetActive(alpha > 0);
}

bool IsFadedOut(const SpriteRenderer& picture) { return picture.GetColor().a == 0 && !picture.Object().IsActiveSelf(); }

}  // namespace

// Nothing that an update out of the water would write is different: it has dried, and both pictures are faded out.
bool BeachPoolParticlesManager::IsAtRest() const {
  // The sorting order is part of the test because OverwriteWaterRipplesSortingOrder may have
  // changed it, and then one more update must put back 0.
  return settled && waterParticlesCountdown <= 0 && !IsWet() && IsFadedOut(*waterReflection) &&
         IsFadedOut(*waterRipples) && waterRipples->SortingOrder() == 0;
}

bool BeachPoolParticlesManager::UpdateParticles(bool hasEnteredPool) {
  static const Spray BUBBLES{{0.05f, 0.14f}, {0.04f, 0.4f}, {2, 0.3f}, 1.02f, ORDER_IN_POOL};
  static const Spray DROPS{{0.03f, 0.09f}, {0.04f, 1}, {1.5f, 1.23f}, -0.3f, 0};

  // Most creatures are far from the pool most of the time.
  if (!hasEnteredPool && IsAtRest()) return true;
  settled = !hasEnteredPool;

  Fade(*waterReflection, hasEnteredPool, reflectionTransparency, reflectionFadeEffectSpeed);
  Fade(*waterRipples, hasEnteredPool, ripplesTransparency, ripplesFadeEffectDuration);
  waterRipples->SetSortingOrder(hasEnteredPool ? ORDER_IN_POOL : 0);

  // Set before the object is switched, so that a creature is wet in the same call in which it
  // enters.
  if (hasEnteredPool) waterParticlesCountdown = POOL_WATER_PARTICLES_COUNTDOWN;
  Object().SetActive(waterParticlesCountdown > 0);
  // Already dry, but a picture may still be fading, so the caller may have to go on updating.
  if (!IsWet()) return IsAtRest();
  hasEnteredPool ? SetParticles(BUBBLES, bubbleSprite) : SetParticles(DROPS, waterParticleSprite);
  // May end a little below 0, and the next update then switches the object off.
  if (!hasEnteredPool) waterParticlesCountdown -= Time::Delta();
  return false;
}

void BeachPoolParticlesManager::SetParticles(const Spray& spray, const Asset<Sprite>& picture) {
  ParticleSystem& particles = *poolParticles;
  particles.sprite = picture;
  particles.size = spray.size;
  particles.lifetime = spray.lifetime;
  particles.shape.scale = spray.shapeScale;
  particles.drift.y = spray.rise;
  // Fewer drops as it dries: 5 seconds left allow 100 particles, 2.5 seconds allow 50.
  particles.maxParticles = static_cast<int>(waterParticlesCountdown * MAX_PARTICLES / POOL_WATER_PARTICLES_COUNTDOWN);
  particles.SetSortingOrder(spray.order);
}

void BeachPoolParticlesManager::OverwriteWaterRipplesSortingOrder(int sortingOrder) {
  waterRipples->SetSortingOrder(sortingOrder);
}
