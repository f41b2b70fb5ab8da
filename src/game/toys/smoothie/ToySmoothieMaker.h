#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "game/core/data/SavedStates.h"
#include "game/toys/framework/ToyBase.h"
#include "game/toys/smoothie/SmoothieColorMix.h"

class DraggableToyPartTarget;
class ParticleSystem;
class SkeletonAnimation;
class SmoothieMakerFruit;
class Sprite;

// A blender with a cup. While it is empty a visitor is offered fruits, which the child drags in and blends. One blend
// makes three cups, and what is left of it is saved.
class ToySmoothieMaker : public ToyBase {
 public:
  void Init() override;
  // Blending, pouring, or being drunk from.
  bool IsWorking() const { return isWorking; }

  // With no fruit in the jar it fetches some first.
  void StartBlending();
  // Presses its own button. Unless forced, fruits that are in the jar already are blended as they are.
  void AutoAddIngredients(bool force);
  void PlayButtonClick();

  bool CameraMovementAllowed() const override { return State() == ToyState::Empty; }
  bool TransferTouch() const override { return IsEquipped(); }
  bool AnimalCanBeRemovedManually() const override { return !isWorking && !autoBlendStart; }
  bool CanInteractWithParts() const override { return !isWorking; }
  void BeginRemove() override;
  void TryForceRemove() override;

 private:
  void EndEquip() override;
  void EquipedUpdate() override;
  void EndRemove() override;

  Routine BlendAndServe();
  Routine Serve();
  Routine PourJuice();
  Routine PlayAnimalDrinkAnimations();
  void MixColor();
  void SetColor(Color color);
  void SetInitialFill();
  void PlayBubbleParticles(float rate);
  void HideIngredients();

  Ref<SkeletonAnimation> skeletonAnimation;
  std::vector<std::string> tintableSlots;  // They show the smoothie's colour.
  Ref<ParticleSystem> juiceParticles;
  Ref<ParticleSystem> bubbleParticles;
  std::vector<Asset<Sprite>> bubbleSprites;  // One is chosen for the whole visit to the room.
  Ref<GameObject> blenderBottom;
  Ref<DraggableToyPartTarget> ingredientTarget;
  std::vector<Ref<SmoothieMakerFruit>> ingredients;
  float autoUseAfterInactivityTime = 8;
  std::vector<SmoothieColorMix> colorMixes;
  AnimationRef buttonClick, buttonRelease;
  AnimationRef cupEmpty, cupFilling, cupUsing;
  // The three `makerUsing` each sink the juice by a cup: the first, the second and the last.
  AnimationRef makerEmpty, makerFull, makerUsing01, makerUsing02, makerUsing03, makerBlending;

  SmoothieMakerFill fillAmount = SmoothieMakerFill::Empty;
  Color juiceColor;
  bool autoBlendStart = false;
  bool isWorking = false;
  RoutineHandle work;
  SHOWN_STATE(fillAmount, juiceColor, isWorking, autoBlendStart)
  DESIGNER_ACTIONS(&ToySmoothieMaker::AutoAddIngredients)
  DESIGNER_FIELDS(ToySmoothieMaker, ToyBase, skeletonAnimation, tintableSlots, juiceParticles, bubbleParticles,
                  bubbleSprites, blenderBottom, ingredientTarget, ingredients, autoUseAfterInactivityTime, colorMixes,
                  buttonClick, buttonRelease, cupEmpty, cupFilling, cupUsing, makerEmpty, makerFull, makerUsing01,
                  makerUsing02, makerUsing03, makerBlending)
};
