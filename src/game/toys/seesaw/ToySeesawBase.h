#pragma once

#include "game/toys/framework/ToySeat.h"

class ToySeesaw;

// One end of a seesaw. Its rider's time runs only while the other end is going up, so nobody leaves in a toss.
class ToySeesawBase : public ToySeat {
 public:
  void OnTouch(const SharedTouch& touch) override;

  // These two do nothing unless somebody sits on it.
  void PlaySwing();
  // That far above the seat, and turned about its middle.
  void PlaceRider(float lift, float angle);

 protected:
  void EndEquip() override;
  void EquipedUpdate() override;

 private:
  Ref<ToySeesaw> seesaw;
  int side = 1;  // As the seesaw counts.
  DESIGNER_FIELDS(ToySeesawBase, ToySeat, seesaw, side)
};
