#pragma once

#include "engine/assets/Resources.h"
#include "game/core/input/Touchable.h"
#include "game/creatures/animation/SpineAni.h"
#include "game/creatures/animation/SpineAnimationsController.h"
#include "game/creatures/records/AnimalData.h"

class Animator;
class CircleCollider2D;
class Collider;
class MindBubble;
class ParticleSystem;
class SkeletonAnimation;
class Template;
class Timer;

NAMED_ENUM(AnimalBabyEatState, Hungry, Eating, EatingEnd, Sleep, None)

// A creature before it has grown up. Taps crack the egg until it hatches. The newborn greets, gets hungry, drinks its
// bottle and naps, and after enough meals a tap turns it into the adult. Every step is saved in the kind's record.
class AnimalBabyBehaviour : public Touchable {
 public:
  // The body's tag, which the milk bottle looks for.
  static constexpr const char* TAG_FILTER = "AnimalBaby";
  static constexpr const char* MIND_BUBBLE_TAG_FILTER = "MindBubble";

  AnimalTypes AnimalType() const { return animalType; }
  int SpawnId() const { return spawnId; }
  AnimalLifeTypes LifeType() const { return lifeType; }
  AnimalBabyState State() const { return state; }
  AnimalBabyStatus Status() const { return status; }
  // Its touch area, and its body.
  Ref<CircleCollider2D> CircleCollider() const;
  Ref<Collider> BabyCollider() const;
  GameObject& NewbornTransform() const { return Object(); }
  // The egg's countdown, and the newborn's.
  const Ref<Timer>& BabyTimer() const { return timer; }

  // Both before its start. It grows in from a scale below 1.
  void SetAnimalData(const AnimalData& data);
  void SetScale(float value);

  // The milk bottle gives a Hungry newborn the status Eat.
  void ChangeStatus(AnimalBabyStatus value);
  void ChangeState(AnimalBabyState value);
  void NewbornCanGrow();
  void PlayStarEffect() const;

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;
  void OnLoaded() override;
  void OnStart() override;
  void OnUpdate() override;

  // Just before the adult joins the room in its place.
  Event<Ref<AnimalBabyBehaviour>> OnAdultSpawned;

 private:
  static constexpr int CRACK_COUNT = 4;

  AnimalData& Record() const;
  void Init();
  void ChangeType(AnimalLifeTypes stage);
  void ShowSkeleton(SkeletonAnimation& skeleton) const;
  void PlaceBubble(const SkeletonAnimation& skeleton) const;
  void SpawnEffect(const Asset<Template>& effect) const;

  void InitEgg();
  void StartEggTimer();
  float GetHatchTime() const;
  void UpdateEgg();
  void TapEgg();
  void ShowCracks() const;
  void Hatch();

  void InitNewborn();
  void UpdateNewborn();
  void EndEatStep();
  void GrowUp();

  Ref<Timer> timer;
  int tapToHatchCount = 3;
  int feedToGrowCount = 1;
  Ref<SkeletonAnimation> eggSkeleton;
  Ref<SkeletonAnimation> newbornSkeleton;
  float minSleepTime = 4;
  float maxSleepTime = 6;
  float affectionTime = 3;
  // The newborn's heart is thought once its leap out of the shell has landed, so it never covers the newborn's face.
  float greetingDelay = 0.7f;
  Ref<Animator> animator;  // Its triggers Tap and Hatch squash and stretch whichever skeleton is shown.
  Ref<ParticleSystem> FXStarExplosion;
  Asset<Template> eggEffect;
  Asset<Template> hatchEffect;
  Asset<Template> growEffect;
  Ref<MindBubble> mindBubble;
  Ref<CircleCollider2D> circleCollider;
  Ref<Collider> babyCollider;
  SpineAni eggIdle, eggHatch;
  SpineAni newbornAwake, newbornEat, newbornSleep, newbornEatEnd, newbornSleepEnd;

  AnimalTypes animalType = AnimalTypes::None;
  int spawnId = 0;
  AnimalLifeTypes lifeType = AnimalLifeTypes::None;
  AnimalBabyState state = AnimalBabyState::CanInteract;
  AnimalBabyStatus status = AnimalBabyStatus::Idle;
  AnimalBabyEatState eatState = AnimalBabyEatState::Hungry;
  int tapToHatchCounter = 0;
  int feedToGrowCounter = 0;
  float tapToHatchCooldown = 0;
  float eatStateTimer = 0;
  float affectionTimer = 0;
  bool greets = false;  // Just hatched: the heart is still to come.
  float scale = 1;
  std::optional<SpineAnimationsController> eggAnimations;
  std::optional<SpineAnimationsController> newbornAnimations;
  Ref<TrackEntry> hatchEntry;
  DESIGNER_FIELDS(AnimalBabyBehaviour, Touchable, timer, tapToHatchCount, feedToGrowCount, eggSkeleton, newbornSkeleton,
                  minSleepTime, maxSleepTime, affectionTime, greetingDelay, animator, FXStarExplosion, eggEffect,
                  hatchEffect, growEffect, mindBubble, circleCollider, babyCollider, eggIdle, eggHatch, newbornAwake,
                  newbornEat, newbornSleep, newbornEatEnd, newbornSleepEnd)
  SHOWN_STATE(animalType, spawnId, lifeType, state, status, eatState, tapToHatchCounter, feedToGrowCounter)
};
