#pragma once

#include "game/ads/ui/AdPopupBase.h"

class RewardsData;
class Text;

// Pays coins for watching an ad. The game is free of ads, so it declines to be shown.
class WatchAdPopup : public AdPopupBase {
 public:
  bool TryShow() { return false; }

  void OnCreate() override;

 protected:
  void OnAdShowed() override;
  void OnAdFailed() override {}

 private:
  Asset<RewardsData> rewardsData;
  OptionalRef<Text> rewardText;
  DESIGNER_FIELDS(WatchAdPopup, AdPopupBase, rewardsData, rewardText)
};
