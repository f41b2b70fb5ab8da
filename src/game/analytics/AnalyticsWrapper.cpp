/*
 * Sends events once for each install by leaving a mark in SavedData, and reports total play time
 * in steps. The two once-only methods build their marks differently, one from category and action,
 * the other from the caller's key. The instance claimed in OnStart is kept across scenes and does
 * the timing.
 */
#include "game/analytics/AnalyticsWrapper.h"

#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

constexpr int MINUTES_TRACK_INTERVAL = 5;

int MinutesPlayed() { return static_cast<int>(SavedData::CurrentSession().total_play_time / 60); }

// Changing this format would orphan the saved marks, and events already sent would go out again.
std::string CreateTrackedKey(const std::string& category, const std::string& action) {
  return "Tracked " + category + action;
}

}  // namespace

REGISTER(AnalyticsWrapper)

bool AnalyticsWrapper::TryTrackEventOnce(const std::string& category, const std::string& action,
                                         const std::optional<std::string>& label, int value) {
  if (IsEventTracked(category, action)) return false;
  GoogleAnalytics::TrackEvent(category, action, label, value);
  SavedData::SetInt(CreateTrackedKey(category, action), 1);
  return true;
}

bool AnalyticsWrapper::IsEventTracked(const std::string& category, const std::string& action) {
  return SavedData::GetInt(CreateTrackedKey(category, action)) > 0;
}

void AnalyticsWrapper::TrackEventOnce(const std::string& key, const std::string& action,
                                      const std::optional<std::string>& label, int value) {
  const std::string savedKey = "tracked " + key;
  if (SavedData::HasKey(savedKey)) return;
  GoogleAnalytics::TrackEvent("First Time", action, label, value);
  SavedData::SetInt(savedKey, 1);
}

void AnalyticsWrapper::OnStart() {
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  // Integer division rounds down to a whole interval, so earlier play is not reported again: 13
  // minutes gives 10, and the next report comes at 15.
  last_minutes_tracked = MinutesPlayed() / MINUTES_TRACK_INTERVAL * MINUTES_TRACK_INTERVAL;
}

void AnalyticsWrapper::OnUpdate() {
  if (MinutesPlayed() < last_minutes_tracked + MINUTES_TRACK_INTERVAL) return;
  // Moves one step at a time, so if several marks were passed at once, the following frames report
  // them in turn.
  last_minutes_tracked += MINUTES_TRACK_INTERVAL;
  GoogleAnalytics::TrackEvent(fmt::format("Played for {} minutes", last_minutes_tracked));
}

}  // namespace Quobblix
