#pragma once

#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "game/toys/framework/SpineToyBase.h"
#include "game/toys/washer/WashingSound.h"

class ParticlesController;
class ParticleSystem;
class Renderer;
class Timer;

NAMED_ENUM(WashingMachineState, Idle, Loading, WaitingForWashingStart, Washing, WaitingForClothing)

// The creature takes its clothes off, throws a basket of laundry in, waits, and is dressed again. The two Waiting
// states go on at a touch, or after a moment by themselves. Nothing takes the creature out before the end.
//
// A wash started here takes a few seconds. Only one that the saved data says is still running has a countdown.
class ToyWashingMachine : public SpineToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;

  Timer& WashingTimer() const;
  // Ends a running wash with a short, hard spin.
  void OnAdWatched();
  void OpenAdPopup();

 private:
  static constexpr int BODY_TRACK = 0;
  static constexpr int OVERLAY_TRACK = 1;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void EndEquip() override;
  void EndRemove() override;

  // Before and after the wash.
  void BeginWashingSequence();
  void PlayBasketStartAnim();
  Routine FillWashingMachine();
  void WaitForTouch(WashingMachineState waiting);
  void GoOn();
  void OnWashingEnd();
  void WaitForClothing() { WaitForTouch(WashingMachineState::WaitingForClothing); }
  void AddAnimalClothing();
  void EndWashingWithoutClothes();
  void AbandonWash();
  void SwitchOff();
  Routine EnableColliderAndRemoveAnimal(float delay);
  void HideWashableAnimalClothes();
  void PlayClothingPuff();
  void HideClothes(bool particles);
  void ShowBasket();
  void HideBasket();

  // The wash itself.
  void InitTimer();
  void ResumeWashing(AnimalBehaviour& owner);
  Routine StartWashing();
  Routine JumpOnMachineSequence();
  void SitOnMachine();
  void DelayedAnimalSit();
  void WaitInFront();
  Routine MixWaitingAnimations();
  Routine HandleWashingAnims();
  void ChangeWashingAnim();
  Routine WaitForTimerEnd();
  void HideTimer();
  void CompleteWashing();

  Ref<SkeletonAnimation> skeletonAnimationToy;
  Ref<SkeletonAnimation> skeletonAnimationBasket;
  AnimationRef openAnim;
  AnimationRef closeAnim;
  AnimationRef addClothesAnim;
  AnimationRef completeAnim;
  AnimationRef buttonOffAnim;
  AnimationRef buttonWorkingAnim;
  // Each goes with the working sound's clip of the same index.
  std::vector<AnimationRef> workingRegularAnims;
  std::vector<AnimationRef> workingIntenseAnims;
  AnimationRef basketAppearAnim;
  AnimationRef basketDisappearAnim;
  std::vector<AnimationRef> basketEmptyingAnims;  // One for each throw.
  Ref<Renderer> basketRenderer;
  std::vector<Ref<Renderer>> clothes;  // The laundry in the drum, in the order of the throws.
  Ref<Timer> washingTimer;
  Ref<Animator> timerAnimator;
  Ref<GameObject> jumpTarget;  // The seat on top.
  Ref<ParticlesController> clothingParticles;
  Ref<ParticlesController> headGearParticles;
  Ref<ParticlesController> laundryParticles;
  Ref<ParticlesController> dustParticles;
  Ref<ParticleSystem> bubbleParticles;

  WashingMachineState machineState = WashingMachineState::Idle;
  int clothesIndex = 0;
  float autoActionTimer = 0;
  bool isFinishing = false;
  WashingSound washingSound;
  SHOWN_STATE(machineState, clothesIndex)
  DESIGNER_FIELDS(ToyWashingMachine, SpineToyBase, skeletonAnimationToy, skeletonAnimationBasket, openAnim, closeAnim,
                  addClothesAnim, completeAnim, buttonOffAnim, buttonWorkingAnim, workingRegularAnims,
                  workingIntenseAnims, basketAppearAnim, basketDisappearAnim, basketEmptyingAnims, basketRenderer,
                  clothes, washingTimer, timerAnimator, jumpTarget, clothingParticles, headGearParticles,
                  laundryParticles, dustParticles, bubbleParticles)
};
