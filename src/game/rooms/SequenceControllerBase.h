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
  Ref<AnimalBehaviour> animal;
  float eventPositionX = 0;
  DESIGNER_FIELDS(SequenceControllerBase, Component)
};
