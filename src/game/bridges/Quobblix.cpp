#include "game/bridges/Quobblix.h"

#include "engine/base/Log.h"
#include "game/ads/core/AdServices.h"
#include "game/analytics/ABTesting.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/analytics/clients/AnalyticsClients.h"
#include "game/bridges/PlatformUtils.h"
#include "game/bridges/SDKDebug.h"
#include "game/bridges/SystemUtils.h"
#include "game/bridges/java/Java.h"
#include "game/config/AppConfig.h"
#include "game/devtools/snapshots/GameSnapshotController.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {
constexpr std::string_view AD_OVERLAY_NAME = "AdOverlay";
}

REGISTER(Quobblix)

void Quobblix::OnCreate() {
  if (!ClaimInstance()) return;
  adOverlay = Object().Find(AD_OVERLAY_NAME);
  SetOverlay(false);
  Object().KeepAcrossScenes();
  Init();
}

void Quobblix::Init() {
  Log::Info("Bundle ID: {}, platform: {}, package version: {}", SystemUtils::GetBundleID(),
            PlatformUtils::PLATFORM_TITLE, AppConfig::PACKAGE_VERSION);
  // A start that had to take the player's save from a copy tells the analytics why.
  SavedData::Instance().onRecovered.Add(this, [](const std::string& cause) {
    AnalyticsClients::Instance().firebase->LogEvent("saved_data_recovered", {{"error_cause", Json(cause)}});
  });
  // A snapshot load that was cut off puts the player's own files back before anything reads them, and what an upload
  // that was cut off left goes.
  SavedDataManager::GameSnapshotController::RecoverInterruptedLoad();
  SavedDataManager::GameSnapshotController::ClearUnfinishedUploads();
  SavedData::Init();
  AppConfig::Init();
  ABTesting::Init();
  AdServices::Init();
  GoogleAnalytics::Init();
  fps_tracker.Init();
  GoogleAnalytics::TrackPageview("Loader");
  SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
}

void Quobblix::OnUpdate() {
  Java::NativeMessages::Instance().Deliver();
  SavedData::Update();
  AppConfig::Update();
  ABTesting::Update();
  AdServices::Update();
  GoogleAnalytics::Update();
  fps_tracker.Update();
  SetOverlay(AdServices::Instance().state == AdServices::STATE_SHOWING_AD);
}

void Quobblix::OnApplicationPause(bool paused) { AdServices::OnApllicationPause(paused); }

void Quobblix::OnApplicationQuit() { SavedData::Save(); }

void Quobblix::SetOverlay(bool active) {
  if (adOverlay) adOverlay->SetActive(active);
}

}  // namespace Quobblix
