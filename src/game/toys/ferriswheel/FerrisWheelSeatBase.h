#pragma once

#include <optional>

#include "game/toys/framework/ToySeat.h"

class ToyFerrisWheel;

// A gondola. Its origin is the pin that it hangs from.
class FerrisWheelSeatBase : public ToySeat {
 public:
  // A touch changes nothing here; the rider only cheers. The wheel turns only for a finger that starts on the wheel
  // itself, and one that starts on an empty gondola drags the room.
  void OnTouch(const SharedTouch& /*touch*/) override {
    if (animal) CheerRider();
  }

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
