/*
 * Limits the frame's unscaled time from both sides. The two functions differ only in the cap, and
 * the configured one has a default for when there are no settings.
 */
#include "game/bridges/TimeUtils.h"

#include <algorithm>
#include <limits>

#include "engine/base/routines/Time.h"
#include "game/config/AppConfig.h"

namespace Quobblix::TimeUtils {
namespace {

float CappedAt(float cap) {
  // With a cap of 5, a frame of 12 seconds counts as 5, and one of 0 as the smallest positive
  // float.
  return std::max(std::min(Time::UnscaledDelta(), cap), std::numeric_limits<float>::denorm_min());
}

}  // namespace

float capped_unscaled_delta_time() { return CappedAt(Time::MAX_DELTA); }

float GetUnscaledDeltaTime() {
  const auto& settings = AppConfig::Instance().settings;
  return CappedAt(settings ? settings->unscaled_delta_time_cap : DEFAULT_UNSCALED_DELTA_TIME_CAP);
}

}  // namespace Quobblix::TimeUtils
