#pragma once

#include "engine/scene/Component.h"

class ToySkate;

// Hears the events of the skateboard's animators, and keeps count of the ride.
class ToyAnimationEventSkate : public Component {
 public:
  int CyclesCompleted() const { return cyclesCompleted; }
  // Whether the board has rolled to a stop.
  bool IsCycleCompleted() const { return isCycleCompleted; }
  void Reset();

 private:
  void ChangeWheelDirection(int direction);
  void ResetTrickNumber();
  void BeginInAirAnim();
  void EndInAirAnim();
  void IdleCycleCompleted() { ++cyclesCompleted; }
  void EndAnimationCompleted() { isCycleCompleted = true; }

  Ref<ToySkate> skate;

  int cyclesCompleted = 0;
  bool isCycleCompleted = false;
  SHOWN_STATE(cyclesCompleted)
  DESIGNER_FIELDS(ToyAnimationEventSkate, Component, skate)
  DESIGNER_ACTIONS(&ToyAnimationEventSkate::ChangeWheelDirection, &ToyAnimationEventSkate::ResetTrickNumber,
                   &ToyAnimationEventSkate::BeginInAirAnim, &ToyAnimationEventSkate::EndInAirAnim,
                   &ToyAnimationEventSkate::IdleCycleCompleted, &ToyAnimationEventSkate::EndAnimationCompleted)
};
