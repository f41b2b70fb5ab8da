#pragma once

#include <vector>

#include "engine/assets/Resource.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class Collider;
class ParticleSystem;
class Rigidbody;
class Sprite;
class SpriteRenderer;
class SwipeFloatingFx;
class Template;

NAMED_ENUM(SwipeCollectableType, Balloon, Powerup, Other)

// Whatever lies on the water and is taken by touching it: it pops, loses its colliders and says so.
class SwipeAndShootCollectable : public Component {
 public:
  virtual bool CanCollect() const { return canCollect; }
  virtual void SetCanCollect(bool value) { canCollect = value; }
  SwipeCollectableType CollectableType() const { return collectableType; }
  bool CanBeAttracted() const { return canBeAttracted; }
  Ref<::SpriteRenderer> SpriteRenderer() const { return spriteRenderer; }

  // Shadows and floating off, for a weak device.
  virtual void DisableAdditionalAffects();
  virtual void OnCollect(GameObject& collector);

  Event<SwipeCollectableType> OnCollectableCollected;

 protected:
  SwipeCollectableType collectableType = SwipeCollectableType::Balloon;
  bool canBeAttracted = true;
  OptionalRef<::SpriteRenderer> spriteRenderer;
  std::vector<Ref<Collider>> colliders;
  OptionalAsset<Template> popParticles;  // Made where it was, when it is taken.
  OptionalRef<GameObject> shadow;
  Ref<GameObject> popped;  // Those particles, once made.

 private:
  bool canCollect = true;
  DESIGNER_FIELDS(SwipeAndShootCollectable, Component, collectableType, canBeAttracted, spriteRenderer, colliders,
                  popParticles, shadow)
  SHOWN_STATE(CanCollect())
};

// A balloon bobs gently about where it was put, now away from that point, now back to it.
class SwipeAndShootBalloon : public SwipeAndShootCollectable {
 public:
  void DisableAdditionalAffects() override;
  // Its bits fly off in its colour.
  void OnCollect(GameObject& collector) override;
  void SetPopColor(Color color) { popColor = color; }

 private:
  OptionalRef<SwipeFloatingFx> floatingFx;  // What bobs: the picture.
  Color popColor{1};
  DESIGNER_FIELDS(SwipeAndShootBalloon, SwipeAndShootCollectable, floatingFx)
};

NAMED_ENUM(SwipeAndShootEffectType, Magnet, SpeedBoost, ScaleUp, Portal, SlowDown)

// A power-up that acts on the creature for a number of shots once she has taken it.
class SwipeAndShootEffect : public SwipeAndShootCollectable {
 public:
  SwipeAndShootEffectType Type() const { return type; }
  bool IsActive() const { return isActive; }
  bool AllowPlayerControlsDuringUse() const { return allowPlayerControlsDuringUse; }
  // Where the creature keeps it among her effects, and how many shots the shots left mark for it.
  virtual int ApplyOrder() const = 0;
  virtual int DisplayDuration() const = 0;

  void OnCollect(GameObject& collector) override;
  // Taken while one of its kind already acts: it pops, and acts no more.
  virtual void SetFakeCollected(GameObject& collector);
  // The one that acts lasts `duration` shots longer.
  void RefreshTimer() { remainingTicks += duration; }
  // Once a shot. A portal and a leaf patch last as long as she is in them instead.
  void TickPassed();
  void EndEffect();
  // What sparkled round it while it waited stays where it was, and runs out fast.
  void HideIdleParticles();

  Event<SwipeAndShootEffectType> OnEffectStart;
  Event<SwipeAndShootEffectType> OnEffectOver;

 protected:
  void OnEnable() override { remainingTicks = duration; }

  bool allowPlayerControlsDuringUse = true;
  int duration = 3;
  SwipeAndShootEffectType type = SwipeAndShootEffectType::SpeedBoost;
  int remainingTicks = 0;
  bool isActive = false;
  OptionalRef<ParticleSystem> idleParticles;    // While it waits on the water.
  OptionalRef<ParticleSystem> activeParticles;  // While it acts.
  DESIGNER_FIELDS(SwipeAndShootEffect, SwipeAndShootCollectable, allowPlayerControlsDuringUse, duration, type,
                  idleParticles, activeParticles)
  SHOWN_STATE(isActive, remainingTicks)
};

// The speed boost: her shots go twice as hard while it lasts, and it still powers the shot that ends it.
class SwipeAndShootPowerupSpeed : public SwipeAndShootEffect {
 public:
  static constexpr float POWERUP_MAX_SHOOT_FORCE = 50;
  int ApplyOrder() const override { return 1; }
  int DisplayDuration() const override { return duration; }

 private:
  DESIGNER_FIELDS(SwipeAndShootPowerupSpeed, SwipeAndShootEffect)
};

// The scale-up: she grows, and while she is big the crates give way to her and break.
class SwipeAndShootPowerupScale : public SwipeAndShootEffect {
 public:
  static constexpr float POWERUP_CHAR_SCALE = 1.7f;
  int ApplyOrder() const override { return 2; }
  int DisplayDuration() const override { return duration - 1; }

 private:
  DESIGNER_FIELDS(SwipeAndShootPowerupScale, SwipeAndShootEffect)
};

// Turns its object steadily about the axis that faces the camera; with a body, as the physics turns it, so that it
// pushes what it meets.
class RotatingObstacle : public Component {
 public:
  float RotationSpeed() const { return rotationSpeed; }

 private:
  void OnFixedUpdate() override;

  float rotationSpeed = 45;  // Degrees a second.
  OptionalRef<Rigidbody> rb;
  DESIGNER_FIELDS(RotatingObstacle, Component, rotationSpeed, rb)
  SHOWN_STATE(IsEnabled())
};

// Something that stands in the water: solid, or breakable while she is big, when she passes through and breaks it.
// A bump may push it back a little, once a shot.
class SwipeAndShootObstacle : public SwipeAndShootCollectable {
 public:
  static constexpr float BREAK_SPEED_MULT = 0.55f;
  static constexpr float HIT_REACTION_MULT = 0.0001f;
  static constexpr float HIT_REACTION_TIME = 0.15f;

  virtual void SetDestroyableStatus(bool status);
  void OnCollect(GameObject& collector) override;
  bool Destroyed() const { return destroyed; }
  // Starts or stops its turning; a broken one stays still.
  void TrySetRotationStatus(bool status);
  // It may give way to the next bump.
  void AllowCollisionReaction() { canReactToHit = true; }
  // Gives way along `direction` (from it towards what hit it) by an amount that grows with the bump's impulse.
  void TryReactToHit(Vec3 direction, Vec3 force);
  bool ReactingToHit() const { return reactingToHit; }

 protected:
  void OnStart() override;
  void OnFixedUpdate() override;

  OptionalRef<::SpriteRenderer> nonDestroyableSprite;
  std::vector<Ref<::SpriteRenderer>> destroyableSprites;
  bool destroyed = false;

 private:
  void DestroyParts();

  bool shouldReactToHit = false;
  OptionalRef<RotatingObstacle> rotationComponent;
  OptionalRef<RotatingObstacle> shadowRotationComponent;
  bool canReactToHit = true;
  bool reactingToHit = false;
  bool returnToNormalPos = false;
  Vec3 initalPos{0};  // Where it rests, in its parent.
  Vec3 hitReactPos{0};
  float reactionTimer = 0;
  DESIGNER_FIELDS(SwipeAndShootObstacle, SwipeAndShootCollectable, nonDestroyableSprite, destroyableSprites,
                  shouldReactToHit, rotationComponent, shadowRotationComponent)
  SHOWN_STATE(destroyed, CanCollect(), reactingToHit)
};

// An obstacle that turns in the water, such as a turnstile of logs. While she is big its own colliders are off and a
// trigger round it takes her contact instead, so she breaks it in passing.
class SwipeAndShootObstacleSpinning : public SwipeAndShootObstacle {
 public:
  void SetDestroyableStatus(bool status) override;

 private:
  Ref<GameObject> trigger;
  DESIGNER_FIELDS(SwipeAndShootObstacleSpinning, SwipeAndShootObstacle, trigger)
};

// The root of a level: its balloons and other things, and how many shots it gives.
class SwipeAndShootLevel : public Component {
 public:
  const std::vector<Ref<SwipeAndShootCollectable>>& Collectables() const { return collectables; }
  int Moves() const { return moves; }
  float EndlessModeProgressValue() const { return endlessModeProgressValue; }
  int CountOf(SwipeCollectableType type) const;
  // Every obstacle becomes breakable, or solid again; a broken one stays broken.
  void SetObstaclesAsDestructable(bool status);
  // Each obstacle may give way once more to a bump.
  void AllowObstacleHitReactions();
  // Starts or stops the turning obstacles.
  void SetMovingObstacleStatus(bool status);
  // A bomb's blast is still spreading.
  bool AnyBombIsExploding() const;
  const std::vector<Ref<SwipeAndShootObstacle>>& Obstacles() const { return obstacles; }

 private:
  void OnCreate() override;

  Ref<GameObject> collectableParent;
  OptionalRef<GameObject> obstacleParent;
  std::vector<Asset<Sprite>> balloonSprites;
  std::vector<Color> balloonColors;  // Of the bits of each of balloonSprites, when it pops.
  int moves = 5;
  float endlessModeProgressValue = 0.15f;
  std::vector<Ref<SwipeAndShootCollectable>> collectables;
  std::vector<Ref<SwipeAndShootObstacle>> obstacles;
  DESIGNER_FIELDS(SwipeAndShootLevel, Component, collectableParent, obstacleParent, balloonSprites, balloonColors,
                  moves, endlessModeProgressValue)
};

// Which level templates the game plays, in which order.
class SwipeGameData : public Resource {
 public:
  struct SwipeProgressStep {
    std::vector<Asset<Template>> levels;
    RECORD_FIELDS(levels)
  };

  const std::vector<SwipeProgressStep>& ProgressSteps() const { return progressSteps; }
  const std::vector<Asset<Template>>& EndlessModeLevels() const { return endlessModeLevels; }
  // The steps' levels in their order, then each endless one that no step holds already.
  std::vector<Asset<Template>> EndlessSequence() const;

 private:
  std::vector<SwipeProgressStep> progressSteps;
  std::vector<Asset<Template>> endlessModeLevels;
  DESIGNER_FIELDS(SwipeGameData, Resource, progressSteps, endlessModeLevels)
};
