#pragma once

#include "game/creatures/Direction.h"
#include "game/minigames/flying/LevelType.h"
#include "game/progression/celebrations/balloons/BalloonGroupManager.h"
#include "game/rooms/core/SequenceControllerBase.h"

class AnimationsData;
class AudioSource;
class CelebrationParticlesController;
class CelebrationSoundsController;
class Collider;
class FlyingGameLevelHatData;
class ParticleSystem;
class Template;
class TrackEntry;
class Tween;

class FlyingHatBalloonGroupManager : public BalloonGroupManager<LevelType> {
  DESIGNER_FIELDS(FlyingHatBalloonGroupManager, BalloonGroupManager<LevelType>)
};

// The show of a propeller hat from the flying game: a creature puts it on, flies to and fro through the balloons of the
// hat's area, and lands where it stood.
class FlyingHatSequenceController : public SequenceControllerBase {
 public:
  void Init();
  // Uses the hat up.
  void PlayFlyingHatSequence(AnimalBehaviour& flier, LevelType levelType);
  // The balloons stay after a show, until this is asked near it.
  void TryResetBalloonsInPosition(float xPosition) const;
  // Takes the hat off whoever is flying; also as the room is left.
  void ResetAnimalSkin() const;
  void EndSequence() override;

 private:
  void OnLateUpdate() override;

  void PutHatOn(LevelType levelType);
  void Decorate(LevelType levelType);
  Routine Fly();
  Routine Rise();
  Routine PlayMovementSequence();
  Routine Land();

  // Gives the animation's length.
  float PlayHappyAnimation() const;
  Routine Cross(float xPosOffset, float duration);
  Routine Spin(Direction direction);
  void MoveAnimalLocalPosX(float xPosOffset, float zRotation, float heightOffset, float duration);
  Tween TurnPropeller(float fromSpeed, float toSpeed, float delay);

  Ref<Collider> flyingAnimalCollider;  // Goes with the flier, and pops the balloons in its way.
  Asset<AnimationsData> flyingGameAnimations;
  Asset<FlyingGameLevelHatData> flyingGameHatData;
  Ref<CelebrationSoundsController> soundController;
  Ref<FlyingHatBalloonGroupManager> balloonsManager;
  Ref<CelebrationParticlesController> particlesController;
  OrderedMap<LevelType, Asset<Template>> hatEffects;  // A trail of particles that removes itself once stopped.

  Vec3 animalPosition{0};  // Where it took off.
  Ref<TrackEntry> hatPropellerTrack;
  Ref<ParticleSystem> hatEffect;
  Ref<AudioSource> hatPropellerSound;
  DESIGNER_FIELDS(FlyingHatSequenceController, SequenceControllerBase, flyingAnimalCollider, flyingGameAnimations,
                  flyingGameHatData, soundController, balloonsManager, particlesController, hatEffects)
};
