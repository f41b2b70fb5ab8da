/*
 * Starts the IronSource analytics client once, handing it the app's names for currencies,
 * placements and user actions before the start.
 */
#include "game/analytics/wrappers/IronSourceAnalyticsWrapper.h"

#include "game/analytics/clients/AnalyticsClients.h"
#include "game/bridges/SDKDebug.h"
#include "game/config/AppConfig.h"

namespace Quobblix {

void IronSourceAnalyticsWrapper::Init(const Names& currencies, const Names& resource_placements,
                                      const Names& user_actions) {
  using enum IronSourceAnalyticsClient::ResourceKind;
  constexpr auto SERVICE = SDKDebug::ServiceName::IronSourceAnalytics;
  // The flag is set before any work, so a later call returns here and the names it brings are
  // ignored.
  if (std::exchange(Instance().initialized, true)) return;

  SDKDebug::InitDebugService(SERVICE);
  IronSourceAnalyticsClient& client = *AnalyticsClients::Instance().ironSource;
  // An empty list, which is the default, is not passed on at all.
  if (!currencies.empty()) client.SetAppResources(Currencies, currencies);
  if (!resource_placements.empty()) client.SetAppResources(Placements, resource_placements);
  if (!user_actions.empty()) client.SetAppResources(UserActions, user_actions);
  client.Start(AppConfig::Instance().settings.value().iron_source_analytics_app_key);
  SDKDebug::Log(SERVICE, "[IronSource Analytics] Initialized SDK");
}

}  // namespace Quobblix
