#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TouchableEvent;

// The lamp by the cat's bed. A tap puts it out, and the room goes dark; another lights it again.
class Lamp : public Component {
 public:
  static constexpr float TOGGLE_VOLUME = 0.45f;
  static constexpr float TOGGLE_PITCH = 0.85f;

  void Toggle();
  bool IsOn() const;

  SHOWN_STATE(IsOn())

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> darkOverlay;
  std::vector<Ref<GameObject>> glow;
  Ref<TouchableEvent> touchableEvent;
  DESIGNER_FIELDS(Lamp, Component, darkOverlay, glow, touchableEvent)
};
