/*
 * Starts the ad quality client and marks the app config as loaded once the outcome is known.
 * Success, failure, an empty key and a time limit each lead to SetAppConfigLoaded, so a client
 * that fails or stays silent does not hold up loading.
 */
#include "game/analytics/wrappers/SoomlaWrapper.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "game/analytics/clients/AnalyticsClients.h"
#include "game/config/AppConfig.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

constexpr double LONGEST_WAIT = 5;
constexpr const char* USER_ID = "soomla_uid";
constexpr int USER_ID_LENGTH = 10;

void SetAppConfigLoaded() { AppConfig::Instance().SetLoaded(); }

class SoomlaCallback : public AdQualityClient::InitCallback {
  void adQualitySdkInitSuccess() override { SetAppConfigLoaded(); }
  // A failed start is logged and otherwise treated like a good one.
  void adQualitySdkInitFailed(AdQualityClient::InitError error, const std::string& errorMessage) override {
    Log::Info("Ad Quality Sdk Init Failed: {}, error: {}", EnumName(error), errorMessage);
    SetAppConfigLoaded();
  }
};

std::string RandomString(int length) {
  constexpr std::string_view SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text;
  for (int i = 0; i < length; ++i) text += Random::Pick(SYMBOLS);
  return text;
}

}  // namespace

void SoomlaWrapper::Init() {
  SoomlaWrapper& self = Instance();
  if (self.initialized) return;
  const std::string& key = AppConfig::Instance().settings.value().soomla_app_key;
  if (key.empty()) {
    Log::Info("SoomlaWrapper:Init Soomla app key is null or empty, app key: ");
    // `initialized` stays false here, so a later call looks at the key again.
    return SetAppConfigLoaded();
  }

  // The id is made once and then read from the saved data, so later runs use the same one.
  if (!SavedData::HasKey(USER_ID)) SavedData::SetString(USER_ID, RandomString(USER_ID_LENGTH));
  self.initialized = true;
  // Started before the client, so the limit holds even if no callback ever comes.
  self.StartRoutine(self.TimeOut());
  AdQualityClient& client = *AnalyticsClients::Instance().adQuality;
  client.SetUserConsent(false);
  client.Start(
      {.appKey = key, .userId = SavedData::GetString(USER_ID), .callback = std::make_shared<SoomlaCallback>()});
}

Routine SoomlaWrapper::TimeOut() {
  co_await RealSeconds(LONGEST_WAIT);
  // Nothing stops this routine when a callback comes first, so SetLoaded can be called a second
  // time.
  SetAppConfigLoaded();
}

}  // namespace Quobblix
