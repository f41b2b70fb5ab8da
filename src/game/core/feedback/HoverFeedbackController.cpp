/*
 * While a creature is dragged, looks each frame for the first registered item near it that may be
 * hovered, and moves the hover there from the item before. The lit item is kept between frames, so
 * the old one is switched off before the new one is switched on. Without a dragged creature the
 * update stops early and touches nothing.
 */
#include "game/core/feedback/HoverFeedbackController.h"

#include "engine/physics/2d/Physics2D.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/input/AnimalBase.h"
#include "game/core/input/InputManager.h"

REGISTER(HoverFeedbackController)

void HoverFeedbackController::OnLoaded() {
  if (animationCurves.empty()) throw BadContent("animationCurves needs at least the hover curve");
}

void HoverFeedbackController::RemoveHoverFeedback(Ref<HoverFeedback> feedback) {
  // Empty references go out in the same sweep, and a feedback that was registered twice loses both
  // entries.
  std::erase_if(hoverFeedbackComponents, [&](const Ref<HoverFeedback>& known) { return !known || known == feedback; });
}

void HoverFeedbackController::StopActiveHover() {
  if (activeHoverFeedback) activeHoverFeedback->SetHovering(false);
  activeHoverFeedback = nullptr;
}

Ref<HoverFeedback> HoverFeedbackController::TryMatchInstance(uint64_t objectId) const {
  for (const Ref<HoverFeedback>& feedback : hoverFeedbackComponents) {
    if (feedback && feedback->Object().IsActiveSelf() && feedback->Object().InstanceId() == objectId) return feedback;
  }
  return nullptr;
}

void HoverFeedbackController::OnUpdate() {
  const Ref<InputManager> input = InputManager::Current();
  if (!input || !input->IsDraggingAnimal()) return;
  const Ref<AnimalBase> animal = input->DraggingAnimals().front();
  const Ref<HoverFeedback> item = animal->CanTriggerHoverFeedback() ? FreeItemAt(animal->Object().Position()) : nullptr;
  // An item that stops allowing hover is no longer found, so it is switched off here even if the
  // creature has not moved.
  if (item != activeHoverFeedback) StopActiveHover();
  activeHoverFeedback = item;
  if (item) item->SetHovering(true);
}

Ref<HoverFeedback> HoverFeedbackController::FreeItemAt(Vec2 place) const {
  // With a side of 0.5, the square reaches 0.25 from the place in each direction.
  for (const Ref<Collider2D>& collider : Physics2D::OverlapBoxAll(place, Vec2(OVERLAP_SIZE))) {
    const Ref<HoverFeedback> feedback = TryMatchInstance(collider->Object().InstanceId());
    if (feedback && feedback->CanHover()) return feedback;
  }
  return nullptr;
}
