#pragma once

#include "engine/scene/Component.h"

// A control or bar at the top of a room's screen. Whenever it is shown or hidden, by itself or with what holds it, it
// tells the room's controls, so that what keeps clear of them can look again.
class TopControl : public Component {
 protected:
  void OnEnable() override { Tell(); }
  void OnDisable() override { Tell(); }

 private:
  void Tell() const;
  DESIGNER_FIELDS(TopControl, Component)
};
