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

[[maybe_unused]] const bool REGISTERED = PackageVersions::Register<AnalyticsPackageVersions>();

}  // namespace

void FirebaseClient::LogEvent(const std::string& name, const EventParameters& parameters) {
  WriteEvent("Firebase", name, parameters);
}

void SingularClient::LogEvent(const std::string& name, const EventParameters& attributes) {
  WriteEvent("Singular", name, attributes);
}

void StagixAnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters) {
  WriteEvent("Stagix", name, parameters);
}

}  // namespace Quobblix
