/*
 * Carries out what the things of a flying level do when touched and how they return for another
 * life. A touch disables the collider; pickups and gusts also burst in OnHit, while clouds do so
 * in TriggerObstacle. Each Reset override calls its base first and then undoes what its own class
 * changed, since a pool uses the same objects again.
 */
#include "game/minigames/flying/level/FlyingGameObjects.h"

#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/audio/SoundController.h"

REGISTER(FlyingGameSoundListData)
REGISTER(FlyingGameCollectableObjectBase)
REGISTER(FlyingGameCollectable)
REGISTER(FlyingGameCoin)
REGISTER(FlyingGamePowerup)
REGISTER(FlyingGameShield)
REGISTER(FlyingGameMagnet)
REGISTER(FlyingGameObstacle)
REGISTER(FlyingGameBalloonDropObstacle)
REGISTER(FlyingGameWindArea)

namespace {

constexpr float CLEAR_TIME = 0.35f;
constexpr float CLEAR_VOLUME = 0.6f;
constexpr float COLLISION_SOUND_PERIOD = 0.2f;

void Burst(const Ref<ParticleSystem>& particles) {
  // Reset leaves the particle object inactive, so it is switched on before it plays.
  particles->Object().SetActive(true);
  particles->Play();
}

}  // namespace

namespace MiniGames::Flying {

REGISTER(FlyingGameObjectBase)

void FlyingGameObjectBase::OnHit() { collider->SetEnabled(false); }

void FlyingGameObjectBase::Reset() { collider->SetEnabled(true); }

}  // namespace MiniGames::Flying

void FlyingGameCollectableObjectBase::OnHit() {
  FlyingGameObjectBase::OnHit();
  // The virtual getters choose the parts, so a balloon in its coin state hides the coin's picture
  // and plays the coin's burst.
  SpriteRenderer()->Object().SetActive(false);
  Burst(HitParticles());
}

void FlyingGameCollectableObjectBase::Reset() {
  FlyingGameObjectBase::Reset();
  SpriteRenderer()->Object().SetActive(true);
  HitParticles()->Object().SetActive(false);
}

// The pool does not call Reset on a newly made balloon, so its first look is picked here.
void FlyingGameCollectable::OnCreate() { PickLook(); }

void FlyingGameCollectable::PickLook() {
  if (!sprites.empty()) spriteRenderer->SetSprite(Random::Pick(sprites));
}

void FlyingGameCollectable::Reset() {
  // Runs while IsCoin still tells of the past life, so the base restores the coin's parts if this
  // was a coin. The balloon's own parts are therefore set directly below.
  FlyingGameCollectableObjectBase::Reset();
  IsCoin = false;
  coinParent->SetActive(false);
  collectableParent->SetActive(true);
  spriteRenderer->Object().SetActive(true);
  hitParticles->Object().SetActive(false);
  PickLook();
}

void FlyingGameCollectable::SetCoinState() {
  IsCoin = true;
  coinSpriteRenderer->Object().SetActive(true);
  coinParticles->Object().SetActive(false);
  coinParent->SetActive(true);
  collectableParent->SetActive(false);
}

void FlyingGameCollectable::EnableGlow() { glowFx->SetActive(true); }

void FlyingGameObstacle::TriggerObstacle(bool applyEffect) {
  // The first bump sounds at once and the rest follow every 0.2 seconds, at 0.2, 0.4, 0.6 and 0.8,
  // until PlaySound counts five and cancels the repeat. Without `applyEffect` only these bumps are
  // left out; the burst, the clear sound and the shrinking still happen.
  if (applyEffect && soundCount < COLLISION_SOUND_REPEATS) {
    PlaySound();
    CallRepeatedly(COLLISION_SOUND_PERIOD, COLLISION_SOUND_PERIOD, &FlyingGameObstacle::PlaySound);
  }
  Burst(collisionParticles);
  ClearObstacle();
}

void FlyingGameObstacle::PlaySound() {
  SoundController::Instance().PlayAudioClip(collisionSound);
  if (++soundCount >= COLLISION_SOUND_REPEATS) CancelCall(&FlyingGameObstacle::PlaySound);
}

void FlyingGameObstacle::ClearObstacle() {
  startedScale = true;
  SoundController::Instance().PlayAudioClip(clearSound, {.volume = CLEAR_VOLUME});
  for (const Ref<::SpriteRenderer>& sprite : spriteRenderers) {
    // One value drives both alpha and scale. The tween belongs to the sprite, which is how Reset
    // can cancel it.
    Tween::Value(sprite, 1, 0, CLEAR_TIME).Ease(EaseType::easeInOutSine).OnUpdate(this, [sprite](float value) {
      sprite->SetColor(sprite->GetColor().WithAlpha(value));
      sprite->Object().SetLocalScale(value);
    });
  }
}

void FlyingGameObstacle::Reset() {
  FlyingGameObjectBase::Reset();
  soundCount = 0;
  if (startedScale) {
    for (const Ref<::SpriteRenderer>& sprite : spriteRenderers) {
      // Cancelled first, or a tween still running would overwrite the full alpha and scale set
      // next.
      Tween::CancelAll(sprite);
      sprite->SetColor(sprite->GetColor().WithAlpha(1));
      sprite->Object().SetLocalScale(1);
    }
    startedScale = false;
  }
  collisionParticles->Object().SetActive(false);
}

void FlyingGameBalloonDropObstacle::TriggerObstacle(bool applyEffect) {
  rainParticles->Stop();
  FlyingGameObstacle::TriggerObstacle(applyEffect);
}

void FlyingGameBalloonDropObstacle::Reset() {
  FlyingGameObstacle::Reset();
  rainParticles->Play();
}

void FlyingGameWindArea::OnHit() {
  FlyingGameObjectBase::OnHit();
  Burst(collisionParticles);
  idleParticles->Stop();
}

void FlyingGameWindArea::Reset() {
  FlyingGameObjectBase::Reset();
  collisionParticles->Object().SetActive(false);
  idleParticles->Play();
}
