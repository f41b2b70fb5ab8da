/*
 * Writes the reward's size on the popup at creation and adds that same amount in OnAdShowed.
 */
#include "game/ads/ui/WatchAdPopup.h"

#include "engine/ui/Text.h"
#include "game/core/data/RewardsData.h"

REGISTER(WatchAdPopup)

void WatchAdPopup::OnCreate() {
  AdPopupBase::OnCreate();
  if (rewardText) rewardText->SetText(std::to_string(rewardsData->watchAdCoins));
}

void WatchAdPopup::OnAdShowed() { AddCoins(rewardsData->watchAdCoins, true); }
