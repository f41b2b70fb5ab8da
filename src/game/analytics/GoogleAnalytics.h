#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace Quobblix {

// Sends page views and events as measurement-protocol hits, and forgets them. Hits wait in a queue until the
// configuration says whether this install takes part. Sent or not, each is written to the debug log.
class GoogleAnalytics : public Singleton<GoogleAnalytics> {
 public:
  enum State { STATE_DISABLED, STATE_INITIALIZING, STATE_ENABLED, STATE_SKIPPED };
  static constexpr int NO_VALUE = std::numeric_limits<int>::min();

  static void Init();
  static void Update();

  static void TrackPageview(const std::string& page);
  // What is not given is left out of the hit.
  static void TrackEvent(const std::string& category, const std::optional<std::string>& action = {},
                         const std::optional<std::string>& label = {}, int value = NO_VALUE);

  State state = STATE_DISABLED;
  // Seconds since a hit was last sent.
  double time_from_last_call = 0;

 private:
  struct URLStackItem {
    // All of the hit that follows the tracking id.
    std::string url;
    // Milliseconds that it has waited.
    double time = 0;
  };

  State DecideState();
  void SendData(std::string_view type, const std::string& params);
  void CallURL(const std::string& hit);
  static void TrackGlobalSession();

  std::string ga_id;
  double device_track_amount = 0;
  std::vector<URLStackItem> url_stack;
};

}  // namespace Quobblix

using Quobblix::GoogleAnalytics;
