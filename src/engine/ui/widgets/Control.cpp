/*
 * Works out whether a control can be used, from its own flag and the canvas groups on its object
 * and ancestors, and picks its tint from that.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/ui/canvas/CanvasGroup.h"

REGISTER(Control)

bool Control::IsInteractable() const {
  for (Ref<GameObject> object = Object(); interactable && object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    // A disabled group blocks nothing; the walk goes on past it.
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return interactable;
}

Color Control::StateColor() const { return StateColor(IsInteractable()); }

Color Control::StateColor(bool groupsAllow) const {
  if (!interactable || !groupsAllow) return colors.disabled;
  return IsPressed() ? colors.pressed : hoveringFingers > 0 ? colors.highlighted : colors.normal;
}
