#pragma once

#include "game/catroom/CatRoomToy.h"

class Lamp;

// The cat's basket. The cat falls asleep in it for a while and the lamp goes out; the visitor comes to sleep beside
// it. Lighting the lamp wakes the cat, once it is fully asleep. After waking it stays the toy's usual time.
class ToyCatBed : public CatRoomToy {
 public:
  static constexpr float FALL_ASLEEP_TIME = 1;

  bool TransferTouch() const override { return true; }

  SHOWN_STATE(state, jumpState, equipedTimer, sleepTimer, catSleeping)

 protected:
  void BeginEquip() override;
  void EndEquip() override;
  void OnUpdate() override;

 private:
  Routine FallAsleep();

  Ref<::Lamp> lamp;
  float sleepTimeMin = 12;
  float sleepTimeMax = 20;
  // Seconds of sleep left; below 0 the cat wakes on the next frame, and at 0 no sleep is running.
  float sleepTimer = 0;
  bool catSleeping = false;
  DESIGNER_FIELDS(ToyCatBed, CatRoomToy, lamp, sleepTimeMin, sleepTimeMax)
};
