#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace Quobblix {

// Reports the services' own technical events to the event-logging server: a few a run, from a sample of the installs.
class VandrelWrapper : public Singleton<VandrelWrapper> {
 public:
  static constexpr const char* LOG_CATEGORY_NONE = "none";
  static constexpr const char* LOG_CATEGORY_APP_CONFIG = "app_config";
  static constexpr const char* LOG_CATEGORY_ADS = "ads";
  static constexpr const char* LOG_OBJECT_NONE = "none";
  static constexpr const char* LOG_TYPE_NONE = "none";
  static constexpr const char* LOG_TYPE_CONFIG_LOADED = "config_loaded";
  static constexpr const char* LOG_TYPE_ADS_FAILED_INIT = "ads_failed_init";
  static constexpr const char* LOG_TYPE_ADS_FAILED_LOAD = "ads_failed_load";
  static constexpr const char* LOG_TYPE_ADS_FAILED_SHOW = "ads_failed_show";
  static constexpr const char* LOG_TYPE_ADS_REMOVED_SHOW_LOCK = "ads_removed_show_lock";
  static constexpr const char* LOG_TYPE_AD_SHOWN = "ads_shown";
  static constexpr const char* LOG_TYPE_AD_QUIT = "ads_exit_while_playing";
  static constexpr const char* LOG_TYPE_AD_LOADED = "ads_loaded";

  struct Report {
    std::string category = LOG_CATEGORY_NONE;
    std::string object = LOG_OBJECT_NONE;
    std::string type = LOG_TYPE_NONE;
    std::string message = {};
    // 0 is left out.
    double value = 0;
  };

  // Needs the configuration's settings. Until then nothing is reported.
  static void Init();

  // Ad loads are too frequent to be reported, and are dropped. Each other report is also written to the debug log.
  static void Log(const Report& report);
  static void LogAdEvent(int adNetworkId, const char* type, const std::string& message, double value = 0);
  static std::string GetAdNetworkObjectByServiceID(int adNetworkId);

 private:
  void LogEvent(const Report& report);

  std::string logging_url;
  bool enabled = false;
  int max_events_per_session = 0;
  int events_logged = 0;
};

}  // namespace Quobblix
