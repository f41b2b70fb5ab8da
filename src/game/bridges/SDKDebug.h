#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/platform/clock/DateTime.h"

namespace Quobblix::Utils::Debug {

// What the services tell the developer console, which need not exist, and the test modes that it switches.
class SDKDebug : public Singleton<SDKDebug> {
 public:
  NAMED_MEMBER_ENUM(ServiceName, QuobAds, Chartboost, SuperAwesome, Kidoz, IronSourceMediation, AdMobMediation,
                    ApplovinMAX, StatsTracker, HuaweiAds, QuobTools, StagixMediation, IronSourceAnalytics, DeepLinking,
                    AddApptrMediation, StagixAnalytics, Mintegral, OdeeoPlayOn, Playwire)

  struct SDKLog {
    ServiceName service_name;
    std::string message;
    DateTime date;
  };

  static void Log(ServiceName service, std::string message);
  // Gives the service a row in the console; each call adds one.
  static void InitDebugService(ServiceName service);
  static bool IsServiceInTestMode(ServiceName service);
  static void SetTestMode(ServiceName service, bool enabled);

  // Records kept for a console that may never be opened: the oldest go first.
  static constexpr size_t QUEUE_LIMIT = 50;

  // Newest first, at most QUEUE_LIMIT. The console takes them out.
  std::deque<SDKLog> logQueue;
  std::vector<ServiceName> activated_debug_services;
  Event<ServiceName> onServiceAdded;
  // The console sets this while it is on screen.
  bool console_active = false;
};

}  // namespace Quobblix::Utils::Debug

using Quobblix::Utils::Debug::SDKDebug;
