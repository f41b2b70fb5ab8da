/*
 * Counts frames and unscaled time in two sets, one since Init and one for the current minute, and
 * sends a rounded rate to the analytics when a minute ends. Update has to run once a frame.
 */
#include "game/devtools/fps/FPSTracker.h"

#include <fmt/format.h>

#include <cmath>

#include "game/analytics/GoogleAnalytics.h"
#include "game/bridges/TimeUtils.h"

namespace Quobblix {
namespace {

constexpr double MINUTE = 60;
constexpr double IDLE_SECONDS = 300;

void Report(const std::string& action, int64_t frames, double seconds) {
  GoogleAnalytics::TrackEvent("FPS", action, {}, static_cast<int>(std::lrint(static_cast<double>(frames) / seconds)));
}

}  // namespace

void FPSTracker::Update() {
  const double step = TimeUtils::GetUnscaledDeltaTime();
  total_time += step;
  last_minute_time += step;
  ++total_frames;
  ++last_minute_frames;
  // Measured against whole minutes since Init, so overshoot does not add up: a minute closed at
  // 60.02 s is followed by one due at 120 s.
  if (total_time < static_cast<double>(minutes_passed + 1) * MINUTE) return;

  ++minutes_passed;
  if (minutes_passed == 1 || minutes_passed == 5) {
    Report(fmt::format("After {} min", minutes_passed), total_frames, total_time);
  } else if (GoogleAnalytics::Instance().time_from_last_call >= IDLE_SECONDS) {
    Report(fmt::format("Minute {}", minutes_passed), last_minute_frames, last_minute_time);
  }
  last_minute_time = 0;
  last_minute_frames = 0;
}

}  // namespace Quobblix
