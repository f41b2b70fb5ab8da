#pragma once

#include <array>

#include "engine/assets/Resources.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/creatures/AnimalTypes.h"
#include "game/creatures/machines/MachineToy.h"

class MatchingSchemeData;
class PopupMatchingHint;
class SkeletonAnimation;

NAMED_ENUM(MachineResults, Waiting, Correct, Wrong)

// The matching machine. Two adults whose recipe gives a kind that the child lacks show its egg in the window, and the
// start button makes that egg. A run that is interrupted starts again with the room.
class Machine : public MachineToy {
 public:
  static constexpr float MATCHING_TIME = 2;

  // The open room's, if it has one.
  static Ref<Machine> InRoom();

  void Init() override;
  // Once the room's creatures are there.
  void TryBeginMatchingSequence();
  // The start button. Without a good pair it brings up a hint.
  void TryBeginMatching(bool save);
  // The child has a new egg or a new adult, which may change what is worth trying.
  void RefreshHint();

  bool MatchingInProgress() const { return matchingInProgress; }
  PopupMatchingHint& MatchingHint() const;

  bool CameraMovementAllowed() const override { return false; }
  void OnAnimalDropped(AnimalBehaviour& animal, GameObject& area) override;
  bool IsSealed() const override { return matchingInProgress; }
  bool AnimalCanBeTeleportedOut() const override { return !matchingInProgress; }
  void TryForceRemove(MachinePod& pod) override;

 private:
  void OnUpdate() override;

  std::array<Ref<MachinePod>, 2> Pods() const { return {pod1, pod2}; }
  bool AreBothPodsEquipped() const;
  void PutAnimalInPod(AnimalBehaviour& animal, MachinePod& pod);
  void DisplayResult();
  void SetMachineIdleAnim();
  void Display(const AnimationRef& animation, AnimalTypes egg);
  void FinishMatchingSequence();
  void AbortMatching();

  Ref<SkeletonAnimation> machineSpineObj;
  Ref<PopupMatchingHint> matchingHint;
  Asset<MatchingSchemeData> matchingSchemeData;
  Ref<MachinePod> pod1, pod2;
  AnimationRef machineIdle, machineIdleQuestionMark, machineCorrect, machineWrong, machineProcessing;

  AnimalTypes matchingResult = AnimalTypes::None;
  MachineResults result = MachineResults::Waiting;
  float workingTimer = 0;
  bool matchingInProgress = false;
  DESIGNER_FIELDS(Machine, MachineToy, machineSpineObj, matchingHint, matchingSchemeData, pod1, pod2, machineIdle,
                  machineIdleQuestionMark, machineCorrect, machineWrong, machineProcessing)
  SHOWN_STATE(result, matchingResult, matchingInProgress)
};
