#pragma once

#include <string>
#include <vector>

#include "game/toys/framework/SpineToyBase.h"

class AnimationListSkate;
class ToyAnimationEventSkate;

// A skateboard on a ramp. The animator rolls it to and fro, and the ride is counted in its cycles. A touch asks for a
// trick, and starts the count again.
class ToySkate : public SpineToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  void BeginRemove() override;
  void TryForceRemove() override;

  // For the animators' events. `direction` is -1 for left.
  void FaceDirection(int direction);
  void ShowInAir(bool isInAir);
  void SetTrick(int trick);

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void EndEquip() override;
  void EquipedUpdate() override;
  void BeginToyAnimation() override;
  void StopToyAnimation() override;

 private:
  bool IsRollingOut() const;

  Ref<ToyAnimationEventSkate> animationEvent;
  Ref<AnimationListSkate> animList;
  // Lifts and turns the board wherever it is on the ramp, so that a trick need not wait.
  Ref<Animator> trickAnimator;
  std::vector<std::string> tricks;  // Its states by their number; the first is plain riding.
  int maxCyclesForced = 5;
  int maxCyclesAuto = 1;

  int currentTrick = 0;
  SHOWN_STATE(currentTrick)
  DESIGNER_FIELDS(ToySkate, SpineToyBase, animationEvent, animList, trickAnimator, tricks, maxCyclesForced,
                  maxCyclesAuto)
};
