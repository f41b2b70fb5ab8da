#pragma once

#include "game/toys/wardrobe/WardrobeToyBase.h"

class WardrobeAnimationsData;

// The main room's wardrobe: it opens wide for a creature and closes its doors over it.
class WardrobeController : public WardrobeToyBase {
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  Routine DoorsClosed(float animDuration);

  Asset<WardrobeAnimationsData> animations;
  DESIGNER_FIELDS(WardrobeController, WardrobeToyBase, animations)
};
