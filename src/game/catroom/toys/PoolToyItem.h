#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/base/Event.h"
#include "engine/base/routines/Owner.h"
#include "game/core/input/Touchable.h"

class Camera;
class Collider2D;
class HoverFeedback;
class ParticleSystem;
class SpriteRenderer;

NAMED_ENUM(PoolToyItemType, Brush, Shampoo, Shower)

// The place over the cat in the tub where the brush and the shampoo work. The tub switches its collider on only for a
// bath; it is active while a tool lies over it.
class PoolItemTarget : public Component {
 public:
  Collider2D& AreaCollider() const { return *areaCollider; }
  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }

  SHOWN_STATE(isActive)

 private:
  Ref<Collider2D> areaCollider;
  bool isActive = false;
  DESIGNER_FIELDS(PoolItemTarget, Component, areaCollider)
};

// One of the bath's tools: a finger picks it up, drags it about and lets go, and it flies back to where it rests.
// While it is held it tells every frame, and tells when it lies over the washing area or touches the visitor. It
// knows nothing of washing: the tub listens and washes.
class PoolToyItem : public Touchable {
 public:
  static constexpr float FLY_BACK_TIME = 0.5f;
  // The shadow fades as the tool is lifted away from its place, or tilted.
  static constexpr float SHADOW_TILT_LIMIT = 25;
  static constexpr const char* VISITOR_TAG = "CatRoomAnimal";

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;
  virtual PoolToyItemType Type() const = 0;

  // Brings the tool into play, or takes it out, dropping it from the finger.
  void ToggleInteraction(bool on, bool callOnRelease);
  bool CanBeInteractedWith() const { return canBeInteractedWith; }
  void SetCanBeInteractedWith(bool value) { canBeInteractedWith = value; }
  Collider2D& Col() const { return *col; }
  bool IsHeld() const { return touch != nullptr; }
  bool IsFlyingBack() const { return activeTween.IsRunning(); }
  Vec3 RestPosition() const { return initialLocalPos; }

  Event<> OnInteractWithReduzu;
  Event<PoolToyItemType> OnInteractWithWashingArea;
  Event<PoolToyItemType> OnTouchUpdate;
  Event<PoolToyItemType> OnTouchStart;
  Event<> OnTouchEnded;

  SHOWN_STATE(canBeInteractedWith, IsHeld())

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  virtual void OnRelease();
  virtual void UpdatePosition();
  virtual void OnInteractionStop();

 private:
  void CheckTargetArea();
  void UpdateShadow();
  Camera& GameCam() const;

  std::string targetTag = "WashingArea";
  Ref<Collider2D> col;
  OptionalRef<SpriteRenderer> shadow;
  float draggingZPos = -1;
  // The scene's main camera, unless another is named.
  OptionalRef<Camera> gameCam;
  OptionalRef<::HoverFeedback> hoverFeedback;

  SharedTouch touch;
  Vec3 initialLocalPos{0};
  Tween activeTween;
  Ref<PoolItemTarget> lastTouchedTarget;
  Vec3 touchOffset{0};
  bool canBeInteractedWith = true;
  DESIGNER_FIELDS(PoolToyItem, Touchable, targetTag, col, shadow, draggingZPos, gameCam, hoverFeedback)
};

// Scrubs bubbles into the coat over the washing area; its own bubbles fly a little after it leaves the cat.
class PoolBrush : public PoolToyItem {
 public:
  static constexpr float PARTICLES_LINGER = 0.5f;

  PoolToyItemType Type() const override { return PoolToyItemType::Brush; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnInteractionStop() override;

 private:
  void TryPlayParticles();
  Routine StopParticlesLater();

  OptionalRef<ParticleSystem> brushParticles;
  RoutineHandle particleStopRoutine;
  DESIGNER_FIELDS(PoolBrush, PoolToyItem, brushParticles)
};

// Tips over while it is held and pours once it is upside down; it foams the coat over the washing area.
class PoolShampoo : public PoolToyItem {
 public:
  static constexpr float ACTIVE_ROTATION_TARGET = -180;
  static constexpr float IDLE_ROTATION_TARGET = 0;
  static constexpr float ROTATION_TIME = 0.2f;
  static constexpr float POURING_ANGLE = 160;

  PoolToyItemType Type() const override { return PoolToyItemType::Shampoo; }

 protected:
  void OnUpdate() override;

 private:
  OptionalRef<ParticleSystem> shampooParticles;
  float rotVelocity = 0;
  DESIGNER_FIELDS(PoolShampoo, PoolToyItem, shampooParticles)
};

// Rains on the cat wherever it is held, within reach of its hose over the tub. The ripples follow it along the water.
class PoolShower : public PoolToyItem {
 public:
  static constexpr float MIN_Y_CONSTRAINT = 1.44f;
  static constexpr float MAX_Y_CONSTRAINT = 3.1f;
  static constexpr float MIN_X_CONSTRAINT = -2.67f;
  static constexpr float MAX_X_CONSTRAINT = 1.39f;

  PoolToyItemType Type() const override { return PoolToyItemType::Shower; }
  void OnTouch(const SharedTouch& touch) override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnRelease() override;

 private:
  OptionalRef<GameObject> target;
  OptionalRef<ParticleSystem> showerParticles;
  Vec3 offset{0};
  DESIGNER_FIELDS(PoolShower, PoolToyItem, target, showerParticles)
};
