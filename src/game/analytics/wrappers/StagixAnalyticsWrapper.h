#pragma once

#include "game/analytics/clients/AnalyticsClients.h"

namespace Quobblix {

// Starts its client on first use, declining the consent that it may ask for. Events wait until it has started.
class StagixAnalyticsWrapper : public Singleton<StagixAnalyticsWrapper> {
 public:
  StagixAnalyticsWrapper();

  void TrackCustomEvent(const std::string& event_name, const EventParameters& parameters = {});

  bool IsInitialized() const { return initialized; }

 private:
  void FinishStart(const std::string& error);
  Routine SendWhenStarted(std::string name, EventParameters parameters);

  bool initialized = false;
};

}  // namespace Quobblix
