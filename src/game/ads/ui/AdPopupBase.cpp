/*
 * Ties a popup's button to a rewarded ad. A click asks for a show at the popup's location; the
 * result comes back through OnAdFinish, which either grants the reward and closes, or leaves the
 * popup open.
 */
#include "game/ads/ui/AdPopupBase.h"

#include "game/ads/core/AdServices.h"
#include "game/ads/ui/GlobalMessage.h"
#include "game/analytics/tracking/TrackingManager.h"

REGISTER(AdPopupBase)

void AdPopupBase::OnButtonClick() {
  // Checked at the end of the ad, as the popup may be gone by then.
  const auto onFinished = [self = Ref(this)](bool success) {
    if (self) self->OnAdFinish(success);
  };
  if (AdServices::ShowAd(Keyword(), onFinished)) return OnAdTrack();
  if (const Ref<GlobalMessage> message = GlobalMessage::Current())
    message->Show(GlobalMessage::AD_NOT_AVAILABLE_MESSAGE);
  OnAdFailed();
}

void AdPopupBase::OnAdFinish(bool success) {
  if (!success) return OnAdFailed();
  OnAdShowed();
  Close();
}

void AdPopupBase::OnAdTrack() {
  if (!trackEventLabel.empty()) TrackingManager::Instance().TrackRewardedAd(trackEventLabel);
}

AdLocationKeyword AdPopupBase::Keyword() const {
  switch (adLocation) {
    case AdLocationTypes::KeywordMovieTheater: return AdLocation::KEYWORD_MOVIE_THEATER;
    case AdLocationTypes::KeywordPurchaseTimeLimit: return AdLocation::KEYWORD_PURCHASE_TIME_LIMIT;
    case AdLocationTypes::KeywordPurchaseLive: return AdLocation::KEYWORD_PURCHASE_LIVE;
  }
  // Reached only by a value outside the enum.
  return AdLocation::KEYWORD_DEBUG_CONSOLE;
}
