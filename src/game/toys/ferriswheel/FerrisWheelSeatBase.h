#pragma once

#include <optional>

#include "game/toys/framework/ToySeat.h"

class ToyFerrisWheel;

// A gondola. Its origin is the pin that it hangs from.
class FerrisWheelSeatBase : public ToySeat {
 public:
  // A touch goes on to the wheel behind the seat, and changes nothing here; the rider only cheers.
  void OnTouch(const SharedTouch& /*touch*/) override {
    if (animal) CheerRider();
  }
  bool TransferTouch() const override { return true; }
  bool CameraMovementAllowed() const override { return false; }

  // Once the wheel has turned: it hangs down from its pin, trailing a little, and takes its rider along.
  void Hang();

 protected:
  void EndEquip() override;
  void EndRemove() override;

 private:
  Ref<ToyFerrisWheel> ferrisWheel;

  std::optional<float> lastX;
  float tilt = 0;
  float tiltVelocity = 0;
  DESIGNER_FIELDS(FerrisWheelSeatBase, ToySeat, ferrisWheel)
};
