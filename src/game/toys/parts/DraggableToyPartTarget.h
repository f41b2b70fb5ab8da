#pragma once

#include <vector>

#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"

class DraggableToyPart;
class HoverFeedback;

struct ToyPartTargetData {
  Ref<GameObject> pos;
  Ref<DraggableToyPart> toyPart;
  RECORD_FIELDS(pos)
};

// Where loose parts go: slots that fill in their order. It lies beside a 2D collider with the parts' `targetTag`.
class DraggableToyPartTarget : public Component {
 public:
  bool IsFull() const;
  bool HasParts() const;
  HoverFeedback& ScalingFeedback() const;

  // Puts the part into the first free slot at once; false when there is none.
  bool TryAddPart(DraggableToyPart& part);
  // Only reserves the slot, and gives its place in the world; zero when there is none.
  Vec3 AddPartAndGetPos(DraggableToyPart& part);
  // The parts stay where they are.
  void Clear();

  DesignerEvent<> onAllTargetsFilled;

 private:
  std::vector<ToyPartTargetData> data;
  Ref<HoverFeedback> scalingFeedback;
  SHOWN_STATE(IsFull(), HasParts())
  DESIGNER_FIELDS(DraggableToyPartTarget, Component, data, scalingFeedback, onAllTargetsFilled)
};
