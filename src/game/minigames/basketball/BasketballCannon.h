#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/core/input/Touchable.h"
#include "game/creatures/adult/AnimalState.h"
#include "game/minigames/basketball/BasketballTypes.h"
#include "game/toys/framework/ToyState.h"

class Animator;
class BasketballPlayer;
class Template;

// Shakes its camera for a moment, as a shot does.
class CameraShake : public Component {
 public:
  void Shake(float seconds) { shakeDuration = seconds; }
  bool IsShaking() const { return shakeDuration > 0; }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Ref<GameObject> camTransform;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  Vec3 originalPos{0};
  DESIGNER_FIELDS(CameraShake, Component, camTransform, shakeDuration, shakeAmount, decreaseFactor)
};

// Takes the next creature of the queue, lets the child aim it, and fires it at the basket. The dotted arc shows where
// a shot will go before it is fired.
class BasketballCannon : public Touchable {
 public:
  static constexpr int TRAJECTORY_STEPS = 60;
  static constexpr float AIM_REACH = 10;  // How far from the pivot the finger counts, along each axis.
  static constexpr float MIN_ANGLE = -60;
  static constexpr float MAX_ANGLE = 60;

  // Keeps an angle within from..to of upright; the result is in 0..360.
  static float ClampAngle(float angle, float from, float to);
  // An arc from start to end that rises by height at its middle.
  static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
  // The places where the dots of the aiming line go, for a shot from the pivot along `up`.
  static std::vector<Vec3> Trajectory(Vec3 pivot, Vec3 up, float force, Vec3 gravity);

  // Only while the cannon is empty.
  void BeginEquip(BasketballPlayer& animal);
  ToyState State() const { return state; }
  bool MinigamePaused() const { return minigamePaused; }
  void SetMinigamePaused(bool value) { minigamePaused = value; }
  void SetCurrentGameState(BasketballGameState value) { currentGameState = value; }
  float BarrelAngle() const;
  // Where the barrel turns, where the shot leaves it, and with what speed.
  Vec3 Pivot() const;
  Vec3 Muzzle() const;
  Vec3 ShotVelocity() const;
  float ShootForce() const { return shootForce; }
  // The barrel's direction at an angle from upright.
  static Vec3 UpAt(float angle);

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void JumpStep();
  void AimStep();
  void DrawTajectory();
  void SnapAnimal();
  // The shot.
  void EndRemove();

  OptionalAsset<Template> cannonShotFX;
  std::vector<Ref<GameObject>> trajectoryPoints;
  Ref<GameObject> toySnapPosition;
  Ref<GameObject> pivotRotTransform;
  float smoothTime = 0.2f;
  float shootForce = 10;
  Ref<GameObject> trajectoryObj;
  ControllType controlType = ControllType::UserRotateCannon;
  Ref<CameraShake> cameraShake;
  float shakeTime = 0.35f;
  OptionalRef<Animator> recoil;  // Its state Shoot is the recoil.
  float jumpHeight = 2;
  OptionalAsset<Template> shootFx;

  ToyState state = ToyState::Empty;
  float smoothAngleVelocity = 0;
  float rotationVelocity = 0;
  float jumpTime = 0;
  float lerpTimer = 0;
  bool dragging = false;
  Vec3 startPos{0};
  AnimalJumpState jumpState = AnimalJumpState::Start;
  Ref<BasketballPlayer> animal;
  BasketballGameState currentGameState = BasketballGameState::Init;
  bool minigamePaused = false;
  DESIGNER_FIELDS(BasketballCannon, Touchable, cannonShotFX, trajectoryPoints, toySnapPosition, pivotRotTransform,
                  smoothTime, shootForce, trajectoryObj, controlType, cameraShake, shakeTime, recoil, jumpHeight,
                  shootFx)
  SHOWN_STATE(state, dragging, BarrelAngle())
};
