#pragma once

#include <vector>

#include "game/toys/framework/ToyBase.h"

// One of the places on a toy for several. Its holder calls Init as it springs out of its gift box.
class ToySeat : public ToyBase {
 public:
  // For a creature that was dropped on the holder, and missed the seats themselves.
  static void OfferNearestFree(const std::vector<Ref<ToySeat>>& seats, AnimalBehaviour& dropped);

  // It takes nobody until the holder has its full size.
  void Init() override;
  void TryForceRemove() override { EndRemove(); }

 private:
  void EnableEquip() { scaleInAnimInProgress = false; }

  DESIGNER_FIELDS(ToySeat, ToyBase)
};
