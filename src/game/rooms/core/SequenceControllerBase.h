#pragma once

#include "engine/scene/Component.h"

class AnimalBehaviour;

// The base of a scripted show round one creature, such as a party. It tells listeners where the show takes place.
class SequenceControllerBase : public Component {
 public:
  // A listener within this distance of the show is part of it.
  static constexpr float EVENT_POSITION_RANGE = 10;

  // Both get the x at which the show began.
  void AddSequenceCallbacks(const Tracked* owner, std::function<void(float)> onSequenceStarted,
                            std::function<void(float)> onSequenceFinished);
  void RemoveSequenceCallbacks(const Tracked* owner);

  virtual void StartSequence(AnimalBehaviour& star);
  virtual void EndSequence();

  Event<float> OnSequenceStarted;
  Event<float> OnSequenceFinished;

 protected:
  // While off, a creature does nothing by itself, and neither a finger nor anything solid can touch it.
  static void ToggleAnimalBehaviour(AnimalBehaviour& creature, bool isEnabled);
  // Stops it where it is, and switches it off.
  static void HoldParticipant(AnimalBehaviour& creature);
  bool IsNearEvent(float x) const { return std::abs(x - eventPositionX) < EVENT_POSITION_RANGE; }

  Ref<AnimalBehaviour> animal;
  float eventPositionX = 0;
  SHOWN_STATE(animal, eventPositionX)
  DESIGNER_FIELDS(SequenceControllerBase, Component)
};
