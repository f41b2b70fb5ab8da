#pragma once

#include "engine/assets/Resources.h"
#include "game/ads/ui/SimpleAdPopup.h"

class RewardsData;
class SpeedUpTimer;
class ToyWashingMachine;

// Offers the end of a wash for coins. It closes by itself when the wash ends first.
class SkipWashingPopup : public SimpleAdPopup {
 public:
  void Init(ToyWashingMachine& machine);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnComplete(bool isPaid);

  Asset<RewardsData> rewardsData;
  Ref<SpeedUpTimer> speedUp;

  Ref<ToyWashingMachine> washingMachine;
  DESIGNER_FIELDS(SkipWashingPopup, SimpleAdPopup, rewardsData, speedUp)
};
