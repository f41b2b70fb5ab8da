#pragma once

#include "game/ads/core/AdLocation.h"

namespace Quobblix {

class AdService;
struct AppConfigAd;

// One loadable ad of one network, which several locations may share, and the pace at which it is asked for.
class AdData : public Tracked {
 public:
  enum State { STATE_EMPTY, STATE_LOADING, STATE_LOADED };

  static constexpr std::string_view TYPE_INTERSTITIAL = "interstitial";
  static constexpr std::string_view TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
  static constexpr std::string_view TYPE_STATIC = "static";
  // A rewarded one.
  static constexpr std::string_view TYPE_VIDEO = "video";
  static constexpr std::string_view TYPE_BANNER = "banner";
  static constexpr std::string_view TYPE_MORE_APPS = "more_apps";
  static constexpr std::string_view TYPE_PANEL = "panel";
  static constexpr std::string_view TYPE_PLAYABLE = "playable";

  explicit AdData(const AppConfigAd& config);

  // The seconds to wait after that many failures: 0, 3, 6, 12 and so on, up to the largest int.
  static int GetTimeoutLenght(int iteration);

  void SetAdService(AdService& service);
  void UpdateAdLocation(Ref<AdLocation> location) { ad_location = location; }
  bool CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }
  // Below 0 there is no limit.
  int MaxAttempts() const { return max_attempts; }
  int Attempt() const { return attempt; }

  // The network calls these.
  void SetStartedLoading();
  void SetLoaded();
  // Once it has been shown, the next is asked for at once; each failure from then on doubles the wait.
  void SetEmpty();
  void SetFailedToLoad() { SetEmpty(); }

  const int ad_network_id;
  const std::string key;
  // For players over the kids-protection age.
  const std::string key_no_comp;
  const std::string type;

  State state = STATE_EMPTY;
  Ref<AdService> ad_service;
  // The one that it serves now.
  Ref<AdLocation> ad_location;
  // Seconds until it is asked for, or until its load is given up.
  double preload_timeout = 0;

 private:
  void SetMaxAttempts();

  double start_load_time = 0;
  // Below 0 there is no limit.
  int max_attempts = -1;
  int attempt = 0;
};

}  // namespace Quobblix
