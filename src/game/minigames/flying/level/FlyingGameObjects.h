#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/core/audio/lists/SoundListData.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"

class AudioClip;
class Collider2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

// The flying game's sounds. Three of them loop: the flight, the shield and the magnet.
NAMED_ENUM(FlyingGameSounds, CollectShield, CollectBoost, CollectBalloon, HitObstacle, FlyIdle, ClearObstacle,
           ShieldIdle, CollectAllBalloons, CollectCoin, CollectMagnet, MagnetIdle, Win, Lose, ReduzuReactionSpeed,
           ReduzuReactionPowerUp, ReduzuReactionObstacle, MagnetDisable, Whoosh, StarParticle)

using FlyingGameSound = SoundBase<FlyingGameSounds>;
class FlyingGameSoundListData : public SoundListData<FlyingGameSounds, FlyingGameSound> {
  DESIGNER_FIELDS(FlyingGameSoundListData, SoundListData)
};

namespace MiniGames::Flying {

// A thing of a flying level. The parrot touches it once: OnHit switches its collider off, and a pool's Reset brings it
// back for its next life. What the touch means is the controller's.
class FlyingGameObjectBase : public Component {
 public:
  virtual ItemsType Type() const = 0;
  virtual void OnHit();
  virtual void Reset();

 protected:
  Ref<Collider2D> collider;
  DESIGNER_FIELDS(FlyingGameObjectBase, Component, collider)
};

}  // namespace MiniGames::Flying

// What is picked up: its picture goes and its burst plays.
class FlyingGameCollectableObjectBase : public MiniGames::Flying::FlyingGameObjectBase {
 public:
  void OnHit() override;
  void Reset() override;

  virtual Ref<ParticleSystem> HitParticles() const { return hitParticles; }
  virtual Ref<::SpriteRenderer> SpriteRenderer() const { return spriteRenderer; }

 protected:
  Ref<::SpriteRenderer> spriteRenderer;
  Ref<ParticleSystem> hitParticles;
  DESIGNER_FIELDS(FlyingGameCollectableObjectBase, FlyingGameObjectBase, spriteRenderer, hitParticles)
};

// A balloon, of a colour chosen by chance; once the meter is full the ones that come are coins.
class FlyingGameCollectable : public FlyingGameCollectableObjectBase {
 public:
  ItemsType Type() const override { return IsCoin ? ItemsType::Coin : ItemsType::Collectable; }
  void Reset() override;
  Ref<ParticleSystem> HitParticles() const override { return IsCoin ? coinParticles : hitParticles; }
  Ref<::SpriteRenderer> SpriteRenderer() const override { return IsCoin ? coinSpriteRenderer : spriteRenderer; }

  void SetCoinState();
  // For the whole run: Reset leaves it on.
  void EnableGlow();

  bool IsCoin = false;

 private:
  void OnCreate() override;
  void PickLook();

  Ref<GameObject> glowFx;
  std::vector<Asset<Sprite>> sprites;
  Ref<GameObject> coinParent;
  Ref<GameObject> collectableParent;
  Ref<::SpriteRenderer> coinSpriteRenderer;
  Ref<ParticleSystem> coinParticles;
  DESIGNER_FIELDS(FlyingGameCollectable, FlyingGameCollectableObjectBase, glowFx, sprites, coinParent,
                  collectableParent, coinSpriteRenderer, coinParticles)
  SHOWN_STATE(IsCoin)
};

class FlyingGameCoin : public FlyingGameCollectableObjectBase {
 public:
  ItemsType Type() const override { return ItemsType::Coin; }
  DESIGNER_FIELDS(FlyingGameCoin, FlyingGameCollectableObjectBase)
};

// A speed boost.
class FlyingGamePowerup : public FlyingGameCollectableObjectBase {
 public:
  ItemsType Type() const override { return ItemsType::PowerUp; }
  float SpeedUpTime() const { return speedupTime; }
  float SpeedUpAmount() const { return speedupAmount; }

 private:
  float speedupTime = 2;
  float speedupAmount = 1.5f;
  DESIGNER_FIELDS(FlyingGamePowerup, FlyingGameCollectableObjectBase, speedupTime, speedupAmount)
};

class FlyingGameShield : public FlyingGameCollectableObjectBase {
 public:
  ItemsType Type() const override { return ItemsType::Shield; }
  float ActiveTime() const { return activeTime; }

 private:
  float activeTime = 3;
  DESIGNER_FIELDS(FlyingGameShield, FlyingGameCollectableObjectBase, activeTime)
};

class FlyingGameMagnet : public FlyingGameCollectableObjectBase {
 public:
  ItemsType Type() const override { return ItemsType::Magnet; }
  float ActiveTime() const { return activeTime; }
  float Range() const { return range; }

 private:
  float activeTime = 3;
  float range = 3;
  DESIGNER_FIELDS(FlyingGameMagnet, FlyingGameCollectableObjectBase, activeTime, range)
};

// A cloud, which slows the parrot and then shrinks away.
class FlyingGameObstacle : public MiniGames::Flying::FlyingGameObjectBase {
 public:
  ItemsType Type() const override { return ItemsType::Obstacle; }
  void Reset() override;
  // `applyEffect` is false when the shield took the blow: it bursts and clears in silence.
  virtual void TriggerObstacle(bool applyEffect);
  void PlaySound();
  void ClearObstacle();

  float SlowDownAmount() const { return slowDownAmount; }
  float SlowDownDuration() const { return slowDownDuration; }

 protected:
  static constexpr int COLLISION_SOUND_REPEATS = 5;

  float slowDownAmount = 1;
  float slowDownDuration = 2;
  Ref<ParticleSystem> collisionParticles;
  Asset<AudioClip> collisionSound;
  Asset<AudioClip> clearSound;
  std::vector<Ref<::SpriteRenderer>> spriteRenderers;
  int soundCount = 0;  // Counted afresh in each of the cloud's lives, so every cloud bumps alike.
  bool startedScale = false;
  DESIGNER_FIELDS(FlyingGameObstacle, FlyingGameObjectBase, slowDownAmount, slowDownDuration, collisionParticles,
                  collisionSound, clearSound, spriteRenderers)
};

// A rain cloud, which also takes balloons.
class FlyingGameBalloonDropObstacle : public FlyingGameObstacle {
 public:
  ItemsType Type() const override { return ItemsType::BalloonDropObstacle; }
  void Reset() override;
  void TriggerObstacle(bool applyEffect) override;
  int DropAmount() const { return dropAmount; }

 private:
  int dropAmount = 2;
  Ref<ParticleSystem> rainParticles;
  DESIGNER_FIELDS(FlyingGameBalloonDropObstacle, FlyingGameObstacle, dropAmount, rainParticles)
};

// A gust that makes the parrot wobble for a while.
class FlyingGameWindArea : public MiniGames::Flying::FlyingGameObjectBase {
 public:
  ItemsType Type() const override { return ItemsType::WindArea; }
  void OnHit() override;
  void Reset() override;
  float EffectStrength() const { return effectStrength; }
  float EffectDuration() const { return effectDuration; }

 private:
  float effectStrength = 0.05f;
  float effectDuration = 2;
  Ref<ParticleSystem> idleParticles;
  Ref<ParticleSystem> collisionParticles;
  DESIGNER_FIELDS(FlyingGameWindArea, FlyingGameObjectBase, effectStrength, effectDuration, idleParticles,
                  collisionParticles)
};
