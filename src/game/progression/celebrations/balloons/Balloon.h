#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/physics/3d/Physics.h"
#include "game/core/input/Touchable.h"

class Collider2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

// As its object is switched on it rises from its parent to where the designer put it. Then it floats, sinks to the
// floor or flies off, until a tap, a creature or time pops it and it switches itself off. Its origin is its knot.
class Balloon : public Touchable, public ContactListener {
 public:
  NAMED_MEMBER_ENUM(BalloonState, Idle, FloatingInAir, Dropping, FlyingOut, Exploding)
  // What has this tag pops it, as a creature does.
  static constexpr const char* FLYING_ANIMAL_TAG = "FlyingAnimal";

  void SetSprite(const Asset<Sprite>& sprite) const;
  // Lets it float so much higher, and come down further back. Forgotten when it is switched off.
  void SetGroundOffsetY(float y) { groundOffsetY = y; }
  void ToggleInteraction(bool isEnabled) const;
  void ShowString(bool isHidden) const;

  void ChangeState(BalloonState newState);
  void PickRandomState(const std::vector<BalloonState>& states);
  void FloatInAir();
  void DropOnGround();
  // Nothing when it is popped or switched off.
  void Explode();

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& /*touch*/) override { Explode(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void OnRisen();
  void Sink();
  void FlyOut();
  void StopMoving() const;

  Ref<SpriteRenderer> balloonRenderer;
  Ref<SpriteRenderer> stringRenderer;
  Ref<Collider2D> touchableCollider;
  Ref<Collider> sphereCollider;
  Ref<ParticleSystem> confettiEffect;
  bool autoStateChangeEnabled = true;  // Without it, it floats for ever.

  BalloonState state = BalloonState::Idle;
  Vec3 initialPosition{0};
  Vec3 stringPosition{0};
  float groundOffsetY = 0;
  Tween moveTween;
  Tween rotateTween;
  SHOWN_STATE(state)
  DESIGNER_FIELDS(Balloon, Touchable, balloonRenderer, stringRenderer, touchableCollider, sphereCollider,
                  confettiEffect, autoStateChangeEnabled)
};
