/*
 * Assigns parts to slots, where a slot counts as taken while its toyPart is set. TryAddPart builds
 * on AddPartAndGetPos, which only reserves, and adds the move and the event.
 */
#include "game/toys/parts/DraggableToyPartTarget.h"

#include <algorithm>

#include "game/core/feedback/HoverFeedback.h"
#include "game/toys/parts/DraggableToyPart.h"

REGISTER(DraggableToyPartTarget)

namespace {

bool IsTaken(const ToyPartTargetData& slot) { return static_cast<bool>(slot.toyPart); }

}  // namespace

// With no slots at all this is true and HasParts is false, so TryAddPart refuses.
bool DraggableToyPartTarget::IsFull() const { return std::ranges::all_of(data, IsTaken); }
bool DraggableToyPartTarget::HasParts() const { return std::ranges::any_of(data, IsTaken); }
HoverFeedback& DraggableToyPartTarget::ScalingFeedback() const { return *scalingFeedback; }

bool DraggableToyPartTarget::TryAddPart(DraggableToyPart& part) {
  if (IsFull()) return false;
  part.Object().SetPosition(AddPartAndGetPos(part));
  // Full at this point means that this part took the last slot.
  if (IsFull()) onAllTargetsFilled.Raise();
  return true;
}

Vec3 DraggableToyPartTarget::AddPartAndGetPos(DraggableToyPart& part) {
  const auto slot = std::ranges::find_if_not(data, IsTaken);
  if (slot == data.end()) return Vec3(0);
  slot->toyPart = part;
  return slot->pos->Position();
}

void DraggableToyPartTarget::Clear() {
  for (ToyPartTargetData& slot : data) slot.toyPart = nullptr;
}
