#pragma once

#include "engine/animation/Curve.h"
#include "engine/assets/Resources.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/creatures/machines/MachineToy.h"

class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Template;

// Sucks the mask off a creature for good, and pays a coin for it. It takes nobody who wears none.
class DemaskingMachine : public MachineToy {
 public:
  static constexpr const char* CLOTHES_RACK_CLAIMED_KEY = "ClothesRackOwned";

  void Init() override;
  void OnAnimalDropped(AnimalBehaviour& animal, GameObject& area) override;
  bool AnimalCanBeTeleportedOut() const override { return true; }
  // The mask is gone and the coin paid all the same.
  void TryForceRemove(MachinePod& emptied) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void TryEnableHoverFeedback();
  void DisableHoverFeedback();
  void PutAnimalInPod(AnimalBehaviour& animal);
  Routine HatRemovalRoutine();
  void FinishDemasking();
  void ShowCoin();

  Ref<MachinePod> pod;
  Ref<SkeletonAnimation> skeleton;
  AnimationRef idle, active;
  Ref<SpriteRenderer> mask;
  Vec3 finalMaskPosition{0};
  Curve interpolationCurve;
  Ref<ParticleSystem> smoke;
  Asset<Template> poofFx;
  Vec3 initialLocalCoinPosition{0};
  float workingTime = 3;
  float removeAnimalTimer = 1;

  bool working = false;
  RoutineHandle hatRemovalRoutine;
  Ref<GameObject> coin;  // Paid, but not yet shown.
  DESIGNER_FIELDS(DemaskingMachine, MachineToy, pod, skeleton, idle, active, mask, finalMaskPosition,
                  interpolationCurve, smoke, poofFx, initialLocalCoinPosition, workingTime, removeAnimalTimer)
  SHOWN_STATE(working)
};
