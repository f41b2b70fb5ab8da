#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/SingleInstance.h"

class HoverFeedback;

// Lights the one item of the room that the first dragged creature is held over.
class HoverFeedbackController : public Component, public SingleInstance<HoverFeedbackController> {
 public:
  // The side of the square, around the creature, that looks for items.
  static constexpr float OVERLAP_SIZE = 0.5f;

  // Only registered items are lit by creatures.
  void AddNewHoverFeedback(Ref<HoverFeedback> feedback) { hoverFeedbackComponents.push_back(feedback); }
  void RemoveHoverFeedback(Ref<HoverFeedback> feedback);
  // For when the creature is dropped: the item stays lit until somebody calls this.
  void StopActiveHover();
  // The registered feedback on the active object with that id; empty if there is none.
  Ref<HoverFeedback> TryMatchInstance(uint64_t objectId) const;

  const Curve& HoverCurve() const { return animationCurves.front(); }

 private:
  void OnLoaded() override;
  void OnCreate() override { TakeOverInstance(); }
  void OnUpdate() override;
  Ref<HoverFeedback> FreeItemAt(Vec2 place) const;

  std::vector<Curve> animationCurves;  // The first drives every hover.
  std::vector<Ref<HoverFeedback>> hoverFeedbackComponents;
  Ref<HoverFeedback> activeHoverFeedback;
  DESIGNER_FIELDS(HoverFeedbackController, Component, animationCurves, hoverFeedbackComponents)
};
