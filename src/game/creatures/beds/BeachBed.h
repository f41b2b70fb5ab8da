#pragma once

#include "engine/skeleton/skins/Skin.h"
#include "game/creatures/beds/BedBehaviour.h"

class ParticleSystem;
class ScaleByZ;

// The sun lounger. Its guest sips a bubble tea and lazes or sunbathes before it dozes off, and only then does the sleep
// count and get saved.
class BeachBed : public BedBehaviour {
 public:
  NAMED_MEMBER_ENUM(CustomStates, Laying, Sunbathing)

  static constexpr const char* BEACH_BED_CLAIMED_KEY = "BeachBedClaimed";

  void Init() override;
  void Disable() override;

 private:
  void OnAnimalJumpStartComplete(AnimalBehaviour& guest) override;
  void OnAnimalJumpInAirComplete(AnimalBehaviour& guest, Vec3 target) override;
  void FinalizeEquip(AnimalBehaviour& guest) override;
  void PlayAnimalSleepAnimation(AnimalBehaviour& guest) override;
  void OnAnimalWakeUp(AnimalBehaviour& guest) override;

  Routine PlayLayOnBedSequence();
  Routine Drink();
  Routine PlaySleepAnimationSequence();
  Routine PlayWakeUpAnimationSequence();
  Routine PopCup(float awayTime);
  void PutOnBubbleTeaSkin();
  void TryResetAnimalSkin();
  void PlaySquashAnimation();
  Routine Squash();
  bool IsDrinking() const { return animal && initialSkin; }

  Ref<ScaleByZ> scaleByZ;
  Ref<GameObject> bubbleTea;  // The cup, as it stands and at its full size.
  Ref<ParticleSystem> bubbleParticles;

  Vec3 initialBubbleTeaPos{0};
  Vec3 bubbleTeaScale{1};
  CustomStates customState = CustomStates::Laying;
  Ref<AnimalBehaviour> animal;
  SharedSkin initialSkin;  // Kept while the guest holds the cup.
  RoutineHandle squash;
  DESIGNER_FIELDS(BeachBed, BedBehaviour, scaleByZ, bubbleTea, bubbleParticles)
  SHOWN_STATE(IsDrinking(), customState)
};
