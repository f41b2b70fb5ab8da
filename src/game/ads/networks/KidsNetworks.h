#pragma once

#include "game/ads/clients/AdClients.h"
#include "game/ads/core/AdService.h"

namespace Quobblix {

// The first kids-safe network: interstitials and rewarded videos, each unit a list of placement ids split by ";".
class SuperAwesomeWrapper : public AdService {
 public:
  SuperAwesomeWrapper() : AdService(SERVICE_SUPER_AWESOME) {}

  void SetData(const AppConfigAdNetwork& network) override;
  void Init() override;
  bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
  bool ShowAd(AdData& ad) override;

  // One of the unit's ids at random; a piece that is no number counts as 0. Throws for a unit with no ids.
  int SelectKeyForLoad(const AdData& ad) const;
  // The first id with an ad ready; 0 when none is.
  int SelectKeyForShow(const AdData& ad) const;
  static std::vector<int> ParseStringArrToIntArr(const std::vector<std::string>* texts);

  void InterstitialEvent(int placement_id, SuperAwesomeClient::Event event);
  void RewardedVideoEvent(int placement_id, SuperAwesomeClient::Event event);

 private:
  SuperAwesomeClient& Client() const;
  std::vector<int> PlacementIds(const AdData& ad) const;
  void HandleEvent(std::string_view type, int placement_id, SuperAwesomeClient::Event event);

  bool completed = false;
  std::string app_key;
  DESIGNER_FIELDS(SuperAwesomeWrapper, AdService)
};

// The second kids-safe network: an interstitial and a rewarded video, loaded without showing.
class KidozWrapper : public AdService, public KidozEvents {
 public:
  KidozWrapper() : AdService(SERVICE_KIDOZ) {}

  void SetData(const AppConfigAdNetwork& network) override;
  void Init() override;
  bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
  bool ShowAd(AdData& ad) override;

  void InterstitialOpened(const std::string&) override;
  void InterstitialClosed(const std::string&) override;
  void InterstitialLoaded(const std::string&) override;
  void InterstitialFailedToLoad(const std::string&) override;
  void InterstitialNoFill(const std::string&) override;
  void RewardedVideoCompleted(const std::string&) override;
  void RewardedVideoStarted(const std::string&) override;
  void RewardedVideoOpened(const std::string&) override;
  void RewardedVideoClosed(const std::string&) override;
  void RewardedVideoLoaded(const std::string&) override;
  void RewardedVideoFailedToLoad(const std::string&) override;
  void RewardedVideoNoFill(const std::string&) override;

 private:
  KidozClient& Client() const;

  bool completed = false;
  std::string dev_id;
  std::string token;
  DESIGNER_FIELDS(KidozWrapper, AdService)
};

}  // namespace Quobblix
