#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"

// All that the game asks of the outside services' client libraries. As they stand here they send nothing: each
// writes a debug log line for an event and answers at once. A build that has a library derives from its class, and
// must bring every callback to the main thread.
namespace Quobblix {

using EventParameters = Json::Object;

class FirebaseClient {
 public:
  NAMED_MEMBER_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther)

  virtual ~FirebaseClient() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    answer(DependencyStatus::Available);
  }
  virtual void SetCollectionEnabled(bool) {}
  virtual void LogEvent(const std::string& name, const EventParameters& parameters);
};

class SingularClient {
 public:
  struct Options {
    std::string key;
    std::string secret;
    int sessionTimeout = 0;
    bool limitDataSharing = false;
    bool trackingUnder13 = false;
    std::function<void(int)> onConversionValue = nullptr;
  };

  // One ad's revenue, as a mediation network reports it.
  struct AdRevenueData {
    std::string platform;
    std::string currency;
    double revenue = 0;
    std::string ad_unit_id;
    std::string ad_unit_name;
    std::string impression_id;
    std::string network_name;
    std::string placement_name;
    std::string ad_type;
  };

  virtual ~SingularClient() = default;
  virtual void Start(const Options&) {}
  virtual void SetTrackingStopped(bool) {}
  virtual void LogEvent(const std::string& name, const EventParameters& attributes);
  virtual void AdRevenue(const AdRevenueData& data);
};

class IronSourceAnalyticsClient {
 public:
  enum class ResourceKind { Currencies, Placements, UserActions };

  virtual ~IronSourceAnalyticsClient() = default;
  virtual void SetAppResources(ResourceKind, const std::vector<std::string>&) {}
  virtual void Start(const std::string& /*appKey*/) {}
};

class StagixAnalyticsClient {
 public:
  virtual ~StagixAnalyticsClient() = default;
  // Answers with an empty text, or with what went wrong.
  virtual void StartServices(std::function<void(const std::string& error)> answer) { answer(""); }
  virtual std::vector<std::string> RequiredConsents() { return {}; }
  virtual void ProvideOptInConsent(const std::string& /*consent*/, bool /*given*/) {}
  virtual void LogEvent(const std::string& name, const EventParameters& parameters);
};

class AdQualityClient {
 public:
  NAMED_MEMBER_ENUM(InitError, NoNetworkConnection, IllegalAppKey, IllegalUserId, Unexpected)

  class InitCallback {
   public:
    virtual ~InitCallback() = default;
    virtual void adQualitySdkInitSuccess() = 0;
    virtual void adQualitySdkInitFailed(InitError error, const std::string& errorMessage) = 0;
  };
  struct Options {
    std::string appKey;
    std::string userId;
    std::shared_ptr<InitCallback> callback;
    bool testMode = false;
  };

  virtual ~AdQualityClient() = default;
  virtual void SetUserConsent(bool) {}
  virtual void Start(const Options& options) { options.callback->adQualitySdkInitSuccess(); }
};

// The clients in use. Replace them before the first scene loads.
struct AnalyticsClients : Singleton<AnalyticsClients> {
  std::shared_ptr<FirebaseClient> firebase = std::make_shared<FirebaseClient>();
  // Null in a build that leaves attribution out.
  std::shared_ptr<SingularClient> singular = std::make_shared<SingularClient>();
  std::shared_ptr<IronSourceAnalyticsClient> ironSource = std::make_shared<IronSourceAnalyticsClient>();
  std::shared_ptr<StagixAnalyticsClient> stagix = std::make_shared<StagixAnalyticsClient>();
  std::shared_ptr<AdQualityClient> adQuality = std::make_shared<AdQualityClient>();
};

}  // namespace Quobblix
