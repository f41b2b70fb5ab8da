/*
 * Holds the behaviour of what lies in a level, and the order in which levels are played. Taking a
 * thing goes through OnCollect: the base version closes and hides it and raises the event, and the
 * derived versions add an effect, a break or a colour around that. SwipeAndShootLevel gathers its
 * collectables and obstacles once, on creation, and passes requests on to them. Taken things are
 * hidden but stay in those lists, which the counts and the bomb check rely on.
 */
#include "game/minigames/swipe/SwipeAndShootLevel.h"

#include <algorithm>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/swipe/SwipeAndShootPowerupBomb.h"
#include "game/minigames/swipe/SwipeFloatingFx.h"

REGISTER(SwipeAndShootCollectable)
REGISTER(SwipeAndShootBalloon)
REGISTER(SwipeAndShootEffect)
REGISTER(SwipeAndShootPowerupSpeed)
REGISTER(SwipeAndShootPowerupScale)
REGISTER(RotatingObstacle)
REGISTER(SwipeAndShootObstacle)
REGISTER(SwipeAndShootObstacleSpinning)
REGISTER(SwipeAndShootLevel)
REGISTER(SwipeGameData)

void SwipeAndShootCollectable::DisableAdditionalAffects() {
  if (shadow) shadow->SetActive(false);
}

// Closes the collectable before raising the event, so listeners find it already taken and hidden.
// The cleared flag also keeps a bomb's blast, which looks for things to take on every update, from
// taking it twice.
void SwipeAndShootCollectable::OnCollect(GameObject& /*collector*/) {
  SetCanCollect(false);
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
  if (spriteRenderer) spriteRenderer->Object().SetActive(false);
  if (shadow) shadow->SetActive(false);
  if (popParticles) popped = Instantiate(popParticles, {.position = Object().Position()});
  OnCollectableCollected.Raise(collectableType);
}

// A collector that is itself a collectable, such as a bomb, is turned away before anything
// changes, so the power-up stays there for the creature.
void SwipeAndShootEffect::OnCollect(GameObject& collector) {
  if (collector.GetComponent<SwipeAndShootCollectable>()) return;
  SwipeAndShootCollectable::OnCollect(collector);
  HideIdleParticles();
  // The move comes after the two calls above: the pop particles are made at the old position, and
  // the idle ones have been detached, so neither follows the effect to the collector.
  Object().SetPosition(collector.Position());
  isActive = true;
  if (activeParticles) activeParticles->Play();
  OnEffectStart.Raise(type);
}

// Still raises OnCollectableCollected through the base, so it counts as taken, but isActive stays
// false and OnEffectStart isn't raised.
void SwipeAndShootEffect::SetFakeCollected(GameObject& collector) {
  SwipeAndShootCollectable::OnCollect(collector);
  HideIdleParticles();
}

// A duration of 3 counts 3, 2, 1, 0 and ends on the third tick. RefreshTimer adds to what is left,
// so with 1 left it becomes 4. Portal and SlowDown never run out here and need a call to
// EndEffect.
void SwipeAndShootEffect::TickPassed() {
  if (!isActive || type == SwipeAndShootEffectType::Portal || type == SwipeAndShootEffectType::SlowDown) return;
  if (--remainingTicks <= 0) EndEffect();
}

void SwipeAndShootEffect::EndEffect() {
  if (activeParticles) activeParticles->Stop();
  isActive = false;
  OnEffectOver.Raise(type);
}

void SwipeAndShootEffect::HideIdleParticles() {
  if (!idleParticles) return;
  idleParticles->Object().SetParent(nullptr);
  for (const Ref<ParticleSystem>& system : idleParticles->Object().GetComponentsInChildren<ParticleSystem>())
    system->simulationSpeed = 9;
  idleParticles->Stop();
}

// Breakable means the colliders become triggers, so she passes through and can take it; solid
// means they block and it can't be collected. A destroyed obstacle ignores both, or its shrunken
// pieces and colliders would be switched about again.
void SwipeAndShootObstacle::SetDestroyableStatus(bool status) {
  if (destroyed) return;
  SetCanCollect(status);
  if (nonDestroyableSprite) nonDestroyableSprite->Object().SetActive(!status);
  for (const Ref<::SpriteRenderer>& piece : destroyableSprites) piece->Object().SetActive(status);
  for (const Ref<Collider>& collider : colliders) collider->SetTrigger(status);
}

// Differs from the base in the colliders: they are switched off altogether while it is breakable,
// and the separate trigger object is active in their place.
void SwipeAndShootObstacleSpinning::SetDestroyableStatus(bool status) {
  if (destroyed) return;
  SetCanCollect(status);
  if (nonDestroyableSprite) nonDestroyableSprite->Object().SetActive(!status);
  for (const Ref<::SpriteRenderer>& piece : destroyableSprites) piece->Object().SetActive(status);
  trigger->SetActive(status);
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(!status);
}

// Starts solid, since a collectable is open to being taken by default. The resting place is
// recorded for the bump, which is played relative to it.
void SwipeAndShootObstacle::OnStart() {
  SetDestroyableStatus(false);
  initalPos = Object().LocalPosition();
}

// Only under her: a bomb's blast leaves it standing.
void SwipeAndShootObstacle::OnCollect(GameObject& collector) {
  if (collector.GetComponent<SwipeAndShootCollectable>()) return;
  SwipeAndShootCollectable::OnCollect(collector);
  if (rotationComponent) rotationComponent->SetEnabled(false);
  DestroyParts();
}

// The check matters when play resumes after a loss: the controller turns rotation on for the whole
// list, and a broken obstacle must not start again.
void SwipeAndShootObstacle::TrySetRotationStatus(bool status) {
  if (destroyed) return;
  if (rotationComponent) rotationComponent->SetEnabled(status);
  if (shadowRotationComponent) shadowRotationComponent->SetEnabled(status);
}

// One bump per shot: canReactToHit is cleared here and set again by AllowCollisionReaction, and a
// bump still playing isn't restarted.
void SwipeAndShootObstacle::TryReactToHit(Vec3 direction, Vec3 force) {
  if (!shouldReactToHit || reactingToHit || !canReactToHit) return;
  canReactToHit = false;
  reactingToHit = true;
  returnToNormalPos = false;
  reactionTimer = 0;
  // The clamp bounds the push: for a unit direction it is 250 * 0.0001 = 0.025 at least and 0.07
  // at most, so a force of 1000 moves it no further than 700 does. The direction points at what
  // hit it, so subtracting moves it away.
  const float amount = std::clamp(glm::length(force), 250.f, 700.f);
  const Vec3 from = Object().LocalPosition();
  hitReactPos = from - direction * amount * HIT_REACTION_MULT;
  hitReactPos.z = from.z;
}

// Out along the bump and back, a little more than a tenth of a second each way.
void SwipeAndShootObstacle::OnFixedUpdate() {
  if (!reactingToHit) return;
  const float t = reactionTimer / HIT_REACTION_TIME;
  // The timer runs up on the way out and down on the way back, so one formula serves both. Halfway
  // through the time, the outward ease has covered about 0.71 of the distance, while the returning
  // one stands at about 0.29 of it.
  const float eased = Eased(returnToNormalPos ? EaseType::easeInSine : EaseType::easeOutSine, t);
  const Vec3 place = glm::mix(initalPos, hitReactPos, eased);
  Object().SetLocalPosition({place.x, place.y, initalPos.z});
  reactionTimer += returnToNormalPos ? -Time::FIXED_DELTA : Time::FIXED_DELTA;
  if (reactionTimer >= HIT_REACTION_TIME) returnToNormalPos = true;
  // Dropping below 0 marks the end of the way back; clearing the flags leaves the obstacle ready
  // for the next shot's bump.
  if (reactionTimer < 0) {
    reactionTimer = 0;
    reactingToHit = returnToNormalPos = false;
  }
}

void RotatingObstacle::OnFixedUpdate() {
  // The step is in degrees, so the default speed of 45 makes a quarter turn in 2 seconds.
  // Multiplying on the right turns it about its own axis.
  const Quat turn = Math::AngleAxis(rotationSpeed * Time::FIXED_DELTA, Math::FORWARD);
  if (rb)
    rb->MoveRotation(rb->Rotation() * turn);
  else
    Object().SetLocalRotation(Object().LocalRotation() * turn);
}

// The pieces shrink to nothing while twisting up to 25 degrees either way, and are not deleted.
// The destroyed flag then makes later status changes leave them alone.
void SwipeAndShootObstacle::DestroyParts() {
  for (const Ref<::SpriteRenderer>& piece : destroyableSprites) {
    Tween::Scale(piece.Get(), 0, 0.35f).Ease(EaseType::easeOutSine);
    Tween::RotateLocal(piece.Get(), Random::Range(-25.f, 25.f), 0.35f).Ease(EaseType::easeOutSine);
  }
  destroyed = true;
}

void SwipeAndShootBalloon::DisableAdditionalAffects() {
  SwipeAndShootCollectable::DisableAdditionalAffects();
  if (floatingFx) floatingFx->SetEnabled(false);
}

void SwipeAndShootBalloon::OnCollect(GameObject& collector) {
  SwipeAndShootCollectable::OnCollect(collector);
  // popped is made by the base call above, and stays empty when the balloon has no pop particles.
  if (!popped) return;
  if (const Ref<ParticleSystem> bits = popped->GetComponent<ParticleSystem>()) bits->color = Gradient(popColor);
}

void SwipeAndShootLevel::OnCreate() {
  collectables = collectableParent->GetComponentsInChildren<SwipeAndShootCollectable>();
  for (const Ref<SwipeAndShootCollectable>& collectable : collectables)
    if (collectable->CollectableType() == SwipeCollectableType::Balloon && collectable->SpriteRenderer() &&
        !balloonSprites.empty()) {
      const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(balloonSprites.size())));
      collectable->SpriteRenderer()->SetSprite(balloonSprites[pick]);
      // The colour shares its index with the sprite. The list may be shorter: with 5 sprites and 3
      // colours, picks 3 and 4 keep the balloon's default colour.
      if (const Ref<SwipeAndShootBalloon> balloon = collectable.As<SwipeAndShootBalloon>();
          balloon && pick < balloonColors.size())
        balloon->SetPopColor(balloonColors[pick]);
    }
  if (obstacleParent) obstacles = obstacleParent->GetComponentsInChildren<SwipeAndShootObstacle>();
}

void SwipeAndShootLevel::SetObstaclesAsDestructable(bool status) {
  for (const Ref<SwipeAndShootObstacle>& obstacle : obstacles) obstacle->SetDestroyableStatus(status);
}

void SwipeAndShootLevel::AllowObstacleHitReactions() {
  for (const Ref<SwipeAndShootObstacle>& obstacle : obstacles) obstacle->AllowCollisionReaction();
}

void SwipeAndShootLevel::SetMovingObstacleStatus(bool status) {
  for (const Ref<SwipeAndShootObstacle>& obstacle : obstacles) obstacle->TrySetRotationStatus(status);
}

// A bomb that has been taken is still in the list, so its blast is seen here. The cast gives null
// for other kinds, and a level without bombs gives false.
bool SwipeAndShootLevel::AnyBombIsExploding() const {
  return std::ranges::any_of(collectables, [](const Ref<SwipeAndShootCollectable>& collectable) {
    const Ref<SwipeAndShootPowerupBomb> bomb = collectable.As<SwipeAndShootPowerupBomb>();
    return bomb && bomb->IsExploding();
  });
}

// Counts what the level was built with, not what is left: 6 balloons with 2 popped still give 6.
int SwipeAndShootLevel::CountOf(SwipeCollectableType type) const {
  return static_cast<int>(std::ranges::count_if(
      collectables, [type](const auto& collectable) { return collectable->CollectableType() == type; }));
}

// Steps [A, B] and [C] with endless levels [B, D] give A, B, C, D. The saved level index points
// into this order, so reordering the lists changes which level a saved index means.
std::vector<Asset<Template>> SwipeGameData::EndlessSequence() const {
  std::vector<Asset<Template>> sequence;
  for (const SwipeProgressStep& step : progressSteps)
    sequence.insert(sequence.end(), step.levels.begin(), step.levels.end());
  // A count rather than an iterator, because push_back may reallocate and invalidate iterators.
  // The search covers this first part alone, so a level listed twice among the endless ones and in
  // no step is added twice.
  const size_t fromSteps = sequence.size();
  for (const Asset<Template>& level : endlessModeLevels)
    if (std::find(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(fromSteps), level) ==
        sequence.begin() + static_cast<std::ptrdiff_t>(fromSteps))
      sequence.push_back(level);
  return sequence;
}
