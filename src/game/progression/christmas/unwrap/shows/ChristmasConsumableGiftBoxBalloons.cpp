/*
 * Turns on a designer-filled list of balloon objects when the box opens, and moves none of them
 * itself; Init does nothing here, and an empty list shows nothing.
 */
#include "game/progression/celebrations/balloons/Balloon.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"

// A bunch of balloons rises from the box.
class ChristmasConsumableGiftBoxBalloons : public ChristmasConsumableGiftBoxAsset {
  void Init() override {}
  void OnGiftBoxOpened() override {
    for (const Ref<Balloon>& balloon : balloons) balloon->Object().SetActive(true);
  }

  std::vector<Ref<Balloon>> balloons;
  DESIGNER_FIELDS(ChristmasConsumableGiftBoxBalloons, ChristmasConsumableGiftBoxAsset, balloons)
};

REGISTER(ChristmasConsumableGiftBoxBalloons)
