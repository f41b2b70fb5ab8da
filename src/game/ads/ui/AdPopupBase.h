#pragma once

#include "game/ads/core/AdLocation.h"
#include "game/core/coins/CoinsPopupBase.h"

// A popup whose main button offers a reward for watching an ad.
class AdPopupBase : public CoinsPopupBase {
 public:
  NAMED_MEMBER_ENUM(AdLocationTypes, KeywordMovieTheater, KeywordPurchaseTimeLimit, KeywordPurchaseLive)

 protected:
  void OnButtonClick() override;
  // The reward is due; the popup closes afterwards.
  virtual void OnAdShowed() = 0;
  // The popup stays open.
  virtual void OnAdFailed() = 0;
  virtual void OnAdTrack();
  void OnAdFinish(bool success);

 private:
  AdLocationKeyword Keyword() const;

  // Names the place to the analytics; without one, nothing is counted.
  std::string trackEventLabel;
  AdLocationTypes adLocation = AdLocationTypes::KeywordMovieTheater;
  DESIGNER_FIELDS(AdPopupBase, CoinsPopupBase, trackEventLabel, adLocation)
};
