#pragma once

#include "game/core/input/Touchable.h"

// The parcel that the advent calendar comes in.
class ToyChristmasGiftbox : public Touchable {
 public:
  void OnTouch(const SharedTouch& touch) override;

  Event<> OnGiftBoxClick;

 private:
  DESIGNER_FIELDS(ToyChristmasGiftbox, Touchable)
};
