#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"

namespace Quobblix::Utils::Debug {

// Scene wiring: calls what the scene names when its object is switched on, and when it is switched off.
class EventTrigger : public Component {
 public:
  void OnEnable() override { EnabledEvent.Raise(); }
  void OnDisable() override { DisabledEvent.Raise(); }

  DesignerEvent<> EnabledEvent;
  DesignerEvent<> DisabledEvent;

 private:
  DESIGNER_FIELDS(EventTrigger, Component, EnabledEvent, DisabledEvent)
};

}  // namespace Quobblix::Utils::Debug
