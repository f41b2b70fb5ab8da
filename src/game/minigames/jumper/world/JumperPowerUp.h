#pragma once

#include "engine/physics/2d/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/core/audio/PlacedSound.h"

class Collider2D;
class SkeletonAnimation;

namespace MiniGames::Jumper {

NAMED_ENUM(JumperPowerUpType, Trampoline, Rocket)

// Stands on a platform and takes the creature several rows up. It only looks and sounds; the controller does the move.
class JumperPowerUp : public Component {
 public:
  JumperPowerUpType Type() const { return type; }
  // Where the creature lands on it.
  Vec3 AnimalJumpPos() const { return animalJumpTarget->Position(); }

 protected:
  Ref<SkeletonAnimation> powerUpAnimator;

 private:
  JumperPowerUpType type = JumperPowerUpType::Trampoline;
  Ref<GameObject> animalJumpTarget;
  DESIGNER_FIELDS(JumperPowerUp, Component, type, powerUpAnimator, animalJumpTarget)
};

class JumperPowerUpTrampoline : public JumperPowerUp, public ContactListener2D {
  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<Collider2D> col;
  AnimationRef idleAnim;
  AnimationRef jumpAnim;
  DESIGNER_FIELDS(JumperPowerUpTrampoline, JumperPowerUp, col, idleAnim, jumpAnim)
};

class JumperPowerupRocket : public JumperPowerUp {
 public:
  // The engine burns for one round of the active animation, or else until that many seconds from now.
  void PlayAnimationSequence();
  void PlayAnimationSequence(float activeDuration);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void LiftOff();
  void PlayEndAnim();
  void OnEngineShutOff();

  AnimationRef idleAnim;
  AnimationRef startAnim;
  AnimationRef activeAnim;
  AnimationRef endAnim;
  SoundLoop engine;
  DESIGNER_FIELDS(JumperPowerupRocket, JumperPowerUp, idleAnim, startAnim, activeAnim, endAnim)
};

}  // namespace MiniGames::Jumper
