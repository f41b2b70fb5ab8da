/*
 * Counts frames over a stretch of time and turns them into one average for a location. A start
 * waits out its delay, then BeginMeasuring gives up if the location's key is already saved;
 * otherwise OnUpdate counts until the time is full and StopMeasuring hands over the result. That
 * goes to the analytics and saves the key, or to an on-screen text while the console is active.
 */
#include "game/devtools/fps/SceneFPSTracker.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/bridges/PlatformUtils.h"
#include "game/bridges/SDKDebug.h"
#include "game/bridges/TimeUtils.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

constexpr float DEFAULT_MEASURE_DURATION = 10;
constexpr float DEFAULT_TEXT_SHOW_DURATION = 10;
constexpr const char* DEFAULT_CATEGORY = "FPS";

Ref<Text> CreateDebugText() {
  return Instantiate(Resources::Load<Template>("devtools/scene-fps"))->GetComponentInChildren<Text>();
}

}  // namespace

REGISTER(SceneFPSTracker)

void SceneFPSTracker::OnCreate() {
  // The first tracker keeps the place; a later one switches itself off and removes its own
  // component.
  if (!Current()) return TakeOverInstance();
  Log::Warning("Found another SceneFPSTracker instance, destroying this script...");
  SetEnabled(false);
  DestroyComponent();
}

void SceneFPSTracker::OnStart() {
  if (autoStart) StartMeasuring();
}

void SceneFPSTracker::OnUpdate() {
  if (!measuringInProgress) return;
  // Tested before counting, so the frame that passes ten seconds still counts and the result
  // follows one update later. The average divides by the time really measured, not by the nominal
  // ten.
  if (measureTime >= DEFAULT_MEASURE_DURATION) return StopMeasuring(true);
  ++framesElapsed;
  measureTime += TimeUtils::capped_unscaled_delta_time();
}

void SceneFPSTracker::StartMeasuring(float customDelay) { CallAfter(customDelay, &SceneFPSTracker::BeginMeasuring); }

void SceneFPSTracker::StartMeasuring(float customDelay, std::string customLocation) {
  // Set at once, not after the delay, so it also renames a measurement that is already running,
  // and it stays for later starts.
  locationName = std::move(customLocation);
  StartMeasuring(customDelay);
}

void SceneFPSTracker::StopMeasuring(bool shouldTrack) {
  if (!measuringInProgress) return;
  // An early stop may still report, over a shorter time, but never with zero time, by which
  // TryTrackEvent would divide.
  if (shouldTrack && measureTime > 0) TryTrackEvent();
  measuringInProgress = false;
  framesElapsed = 0;
  measureTime = 0;
}

bool SceneFPSTracker::IsAlreadyTracked() const { return SavedData::HasKey(GetFormattedSaveKey()); }

std::string SceneFPSTracker::GetTrackingLocation() const {
  // Case and outer spaces matter only for this comparison: " Default " means the active scene,
  // while any other name is returned exactly as given.
  const bool isDefault = Strings::ToLower(Strings::Trim(locationName)) == "default";
  return isDefault ? SceneManager::Instance().ActiveScene().Name() : locationName;
}

std::string SceneFPSTracker::GetTrackingActionName() const {
  return fmt::format("{} ({})", GetTrackingLocation(), PlatformUtils::PLATFORM_TITLE);
}

void SceneFPSTracker::BeginMeasuring() {
  // Looked up only after the delay, so the scene active by then gives the name, and a key saved in
  // the meantime counts.
  if (IsAlreadyTracked()) return Log::Info("FPS already tracked in '{}'", GetTrackingLocation());
  Log::Info("Started measuring FPS for '{}'", GetTrackingLocation());
  measuringInProgress = true;
}

void SceneFPSTracker::TryTrackEvent() {
  const int average = Math::RoundToInt(static_cast<float>(framesElapsed) / measureTime);
  if (SDKDebug::Instance().console_active) {
    TrackConsole(average);
  } else if (IsAlreadyTracked()) {
    Log::Info("FPS already tracked in '{}'. This should never happen.", GetTrackingLocation());
  } else {
    TrackAnalytics(average);
  }
}

void SceneFPSTracker::TrackAnalytics(int average) {
  GoogleAnalytics::TrackEvent(DEFAULT_CATEGORY, GetTrackingActionName(), std::to_string(average), average);
  // This key makes later calls of BeginMeasuring stop for the same location and platform.
  SavedData::SetInt(GetFormattedSaveKey(), 1);
  Log::Info("FPS tracked successfully for '{}'", GetTrackingLocation());
}

void SceneFPSTracker::TrackConsole(int average) {
  const std::string message = fmt::format("'{}' average FPS: {}. Measure duration: {}s.", GetTrackingLocation(),
                                          average, DEFAULT_MEASURE_DURATION);
  if (!debugText) debugText = CreateDebugText();
  debugText->SetText(message);
  debugText->Object().SetActive(true);
  Log::Info("{}", message);
  CallAfter(DEFAULT_TEXT_SHOW_DURATION, &SceneFPSTracker::HideDebugText);
}

void SceneFPSTracker::HideDebugText() {
  // Runs ten seconds after a result was shown, so the text is checked again before use.
  if (debugText) debugText->Object().SetActive(false);
}

}  // namespace Quobblix
