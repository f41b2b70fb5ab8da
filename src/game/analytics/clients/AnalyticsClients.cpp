/*
 * Gives the clients' default event methods one shared body: each passes its service's name and the
 * event to WriteEvent, which logs the parameters as JSON. It also registers package version
 * entries for four of the wrappers.
 */
#include "game/analytics/clients/AnalyticsClients.h"

#include "engine/base/Log.h"
#include "game/bridges/PackageVersions.h"

namespace Quobblix {
namespace {

void WriteEvent(std::string_view client, const std::string& name, const EventParameters& parameters) {
  Log::Debug("{} event: {} {}", client, name, Json(parameters).Dump());
}

class AnalyticsPackageVersions : public IOnPackageVersionAdd {
  void OnPackageVersionAdd(std::vector<PackageVersion>& versions) const override {
    for (const char* wrapper : {"Firebase", "Singular", "IronSource Analytics", "Stagix Analytics"}) {
      versions.push_back({fmt::format("{} Package", wrapper), "1.0.0"});
    }
  }
};

// Initialising this variable is what performs the registration, with no call from elsewhere. Its
// value is not read, hence the attribute.
[[maybe_unused]] const bool REGISTERED = PackageVersions::Register<AnalyticsPackageVersions>();

}  // namespace

void FirebaseClient::LogEvent(const std::string& name, const EventParameters& parameters) {
  WriteEvent("Firebase", name, parameters);
}

void SingularClient::LogEvent(const std::string& name, const EventParameters& attributes) {
  WriteEvent("Singular", name, attributes);
}

// Flattens the struct into an "ad_revenue" event. All nine keys are written even when a text is
// empty or the revenue is 0, and a field added to AdRevenueData must be added here too before it
// shows up.
void SingularClient::AdRevenue(const AdRevenueData& data) {
  WriteEvent("Singular", "ad_revenue",
             {{"platform", Json(data.platform)},
              {"currency", Json(data.currency)},
              {"revenue", Json(data.revenue)},
              {"ad_unit_id", Json(data.ad_unit_id)},
              {"ad_unit_name", Json(data.ad_unit_name)},
              {"impression_id", Json(data.impression_id)},
              {"network_name", Json(data.network_name)},
              {"placement_name", Json(data.placement_name)},
              {"ad_type", Json(data.ad_type)}});
}

void StagixAnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters) {
  WriteEvent("Stagix", name, parameters);
}

}  // namespace Quobblix
