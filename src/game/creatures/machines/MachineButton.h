#pragma once

#include "game/core/input/Touchable.h"

class Machine;

// A button in the room. It sinks under a finger, and counts a click when that lifts near where it came down.
class MachineButton : public Touchable {
 public:
  NAMED_MEMBER_ENUM(ButtonState, Neutral, Clicked, Canceled)

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;
  // True once for each click.
  bool HasClicked() { return std::exchange(state, ButtonState::Neutral) == ButtonState::Clicked; }

 protected:
  void OnUpdate() override;

 private:
  void ScaleCap(float scale);

  Ref<GameObject> cap;
  ButtonState state = ButtonState::Neutral;
  DESIGNER_FIELDS(MachineButton, Touchable, cap)
};

class ButtonMachineStart : public MachineButton {
  void OnUpdate() override;

  Ref<Machine> machine;
  DESIGNER_FIELDS(ButtonMachineStart, MachineButton, machine)
};
