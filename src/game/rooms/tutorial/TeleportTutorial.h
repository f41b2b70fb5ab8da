#pragma once

#include "engine/scene/SingleInstance.h"
#include "game/creatures/AnimalTypes.h"

class AnimalBehaviour;
class NewItemNotification;
class TutorialShop;

// The first visit behind the door: a lonely creature wishes for up to two friends, and the child learns to fetch them
// with the egg shop. Only its end is saved, so one that was broken off starts again.
class TeleportTutorial : public Component, public SingleInstance<TeleportTutorial> {
 public:
  // Before the room's creatures are placed. Does nothing once it has been completed.
  void TryStartTeleportingTutorial(float delay);
  bool IsRunning() const { return isRunning; }

  // For the shop's buttons: where the next friend arrives, and what to call once it has.
  Vec3 GetSpawnPosition() const;
  void CloseShop() const;

 private:
  void OnCreate() override { ClaimInstance(); }

  void TakeOverControls() const;
  void ChooseAskingAnimal();
  // None when there is nobody else.
  AnimalTypes FindAvailableAnimal(AnimalTypes busy1, AnimalTypes busy2) const;

  Routine Play(float delay);
  Routine WaitForFirstAnimal(float delay);
  Routine WaitForSecondAnimal();
  Routine WaitForThirdAnimal();
  void AskForAnimal(AnimalTypes kind) const;
  Routine WaitForPick(AnimalTypes kind);
  void GiveNewReduzu() const;
  void EndTutorial();

  Ref<TutorialShop> tutorialShop;
  Ref<NewItemNotification> shopNotification;
  AnimalTypes spawnedTypeAtFinish = AnimalTypes::Ladybug;
  AnimalTypes defaultTutorialAnimalType = AnimalTypes::ZizuvIdidu;
  float zoomAmount = 3;

  Ref<AnimalBehaviour> mainTutorialAnimal;
  Ref<AnimalBehaviour> secondaryTutorialAnimal;
  Ref<AnimalBehaviour> tertiaryTutorialAnimal;
  AnimalTypes neededAnimalType = AnimalTypes::None;
  AnimalTypes optionalAnimalType = AnimalTypes::None;
  bool isRunning = false;
  SHOWN_STATE(isRunning, mainTutorialAnimal, neededAnimalType, optionalAnimalType)
  DESIGNER_FIELDS(TeleportTutorial, Component, tutorialShop, shopNotification, spawnedTypeAtFinish,
                  defaultTutorialAnimalType, zoomAmount)
};
