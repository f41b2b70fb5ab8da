/*
 * Declares the flying parrot and the controller for one of its wind trails. Callers give the
 * parrot a height to aim for and step it through UpdateRotation and UpdatePosition, so the order
 * and timing of those steps are in the caller's hands. Speed is read out of a tween and wind out
 * of a single stored strength, while shield and magnet each pair a public flag with enable and
 * disable methods. Contacts arrive through a private trigger callback, and OnHitObject is the
 * event that outside code can subscribe to.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/base/Event.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/scene/Component.h"
#include "game/core/animators/ManualTween.h"
#include "game/minigames/flying/LevelType.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"

class AnimationsData;
class CircleCollider2D;
class FlyingGameLevelHatData;
class LineRenderer;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
struct SkeletonClip;

namespace MiniGames::Flying {
// Declared inside its namespace because a global declaration would name a different type; the
// player is global, so its event spells the name out.
class FlyingGameObjectBase;
}

// Drives one of the parrot's wind trails: they stream faster and straighter in a boost, and die out while it is slowed.
struct FlyingGameWindSpeedController {
  Ref<ParticleSystem> particles;
  // Only the particle system is listed as content; the flag, tweens and starting values below are
  // runtime state.
  RECORD_FIELDS(particles)

  bool IsChangingSpeed = false;
  void InitWindParticles();
  void ChangeSpeed(float multiplier, float accelerationTime, EaseType ease);
  void UpdateSpeed(float deltaTime);
  void SetWindToTargetSpeed();

 private:
  // The controllers sit by value in the player's vector, which may copy or move them as it grows.
  // Shared pointers keep the struct copyable, and a copy refers to the same tweens, not to fresh
  // ones.
  std::shared_ptr<ManualTween> windTrailSpeedTween;
  std::shared_ptr<ManualTween> windNoiseTween;
  std::shared_ptr<ManualTween> windLifetimeTween;
  float initialTrailNoiseY = 0;
  float initialTrailLifetime = 0;
  float initialTrailSpeed = 0;
};

// The parrot of the flying game: it eases to the height it is given, tilts towards it, flies at the level's speed
// times its multiplier, shows its shield, magnet and trails, and reports what it touches.
class FlyingGamePlayer : public Component, public ContactListener2D {
 public:
  static constexpr float DEFAULT_SPEED_MULTIPLIER = 1;
  static constexpr float INITIAL_SHIELD_ALPHA = 0.39f;
  static constexpr float PLAYER_MOVE_TIME = 0.2f;
  static constexpr float CONTROL_POINT_X = 10.1f;
  static constexpr float ROTATION_SLOWDOWN_MULTIPLIER = 2.65f;
  static constexpr float CANCELLED_ANIM_MIX_DURATION = 0.5f;
  static constexpr float ROTATION_TIME = 0.05f;
  static constexpr float ROTATION_TIME_END = 0.5f;
  static constexpr float Y_VELOCITY_DAMPING_MULTIPLIER = 10;
  static constexpr float SHIELD_RADIUS = 1.06f;

  void Init(float speed, LevelType levelType, float movementBound);

  void SetTargetY(float y);
  void SetTargetYToCurrentPlayerY();
  void ResetTargetY() { SetTargetY(0); }
  // Writes this field only and leaves turningTimeTween as it is.
  void ResetRotationTime() { rotationTime = ROTATION_TIME; }
  float TargetY() const { return playerTargetY; }

  void UpdateRotation();
  void UpdatePosition(float cameraOffsetX, float deltaTime);

  void ChangeTargetSpeed(float multiplier, float accelerationTime);
  void ToggleSpeedFx(bool on);
  void EnableShield();
  void DisableShield();
  void EnableMagnet();
  void DisableMagnet();
  // The newest strength replaces the last one and does not add to it: 2 followed by 3 gives 3, and
  // a single EndWindEffect then clears it to 0.
  void StartWindEffect(float strength) { inputOffsetStrength = strength; }
  void EndWindEffect() { inputOffsetStrength = 0; }
  void OnBalloonsLost(int count);
  void OnAspectChange(float cameraOffset);
  void ClearPlayer(bool unloadChar);

  // Gives 0 while there is no tween, so it can be asked before a speed is set.
  float CurrentSpeed() const { return speedTween ? speedTween->CurrentValue() : 0; }
  float SpeedMultiplier = DEFAULT_SPEED_MULTIPLIER;
  // Plain fields: writing ShieldActive or MagnetActive by itself runs none of the code in the
  // enable and disable methods.
  bool SpeedBoostActive = false;
  bool ShieldActive = false;
  bool MagnetActive = false;
  float Distance = 0;
  bool CanUpdateY = true;
  bool ShoulMoveYVelocityToZero = false;
  Vec3 MagnetCenter() const;
  float WindTurbulencePhase() const;
  float WindStrength() const { return inputOffsetStrength; }
  bool IsRotating() const { return isRotating; }
  SkeletonAnimation& Skeleton() const;
  const std::string& HatSkinName() const { return hatSkinName; }

  bool IsAbleToPlayHitAnimation(ItemsType type) const;
  bool IsAbleToPlayAnotherHitAnimation(ItemsType type) const;
  bool IsAbleToPlayerHitAnimationWhenRotating(ItemsType type) const;

  // Handlers get a reference, so they need no null test, but they must not keep it past the
  // object's life.
  Event<MiniGames::Flying::FlyingGameObjectBase&> OnHitObject;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
  void PlayHitAnimationAndQueueIdle(ItemsType item);
  void EndHitAnimation() { isPlayingHit = false; }
  const SkeletonClip& GetItemHitAnimation(ItemsType item) const;
  bool IsPlayingCollectAnimation() const;
  void UpdateWindRotation();
  void TryMoveVelocityToZero(float deltaTime);
  void StartShieldPulse();
  Routine WaitForMagnetParticlesAndDisable();
  Routine PlayBalloonLoseParticles();

  Ref<CircleCollider2D> circleCollider;
  std::vector<Ref<ParticleSystem>> balloonDropParticles;
  Ref<SpriteRenderer> shieldFx;
  Ref<ParticleSystem> magnetFx;
  std::vector<FlyingGameWindSpeedController> winds;
  Ref<LineRenderer> speedBoostTrail;
  Gradient visibleTrailColor;
  Gradient invisibleTrailColor;
  Ref<SkeletonAnimation> skeletonAnimation;
  Asset<AnimationsData> animations;
  Asset<FlyingGameLevelHatData> levelHatData;

  // Owned by the player alone and null until made, which is why CurrentSpeed tests before reading.
  std::unique_ptr<ManualTween> speedTween;
  std::unique_ptr<ManualTween> turningTimeTween;
  RoutineHandle magnetParticlesWait;
  bool isPlayingHit = false;
  float movementBound = 2.5f;
  float inputOffsetStrength = 0;
  float velocity = 0;
  float rotationVelocity = 0;
  float playerTargetY = 0;
  float rotationTargetY = 0;
  float initialSpeed = 0;
  float initialPosX = 0;
  float initialBasePosX = 0;
  Vec3 initialShieldScale{1};
  bool isChangingSpeed = false;
  bool isRotating = false;
  std::string hatSkinName;
  Ref<TrackEntry> hatSpinTrackEntry;
  bool inputUpdatedThisFrame = false;
  int lostBalloons = 0;
  RoutineHandle balloonLoseRoutine;
  float rotationTime = ROTATION_TIME;
  float originalCollisionRadius = 0.5f;
  // Runtime fields such as the tweens, velocities and counters are left out here and begin from
  // their initialisers.
  DESIGNER_FIELDS(FlyingGamePlayer, Component, circleCollider, balloonDropParticles, shieldFx, magnetFx, winds,
                  speedBoostTrail, visibleTrailColor, invisibleTrailColor, skeletonAnimation, animations, levelHatData)
  SHOWN_STATE(playerTargetY, SpeedMultiplier, SpeedBoostActive, ShieldActive, MagnetActive, CanUpdateY, isRotating,
              inputOffsetStrength)
};
