#pragma once

// The frame's unscaled time, above zero and capped, so that a long stall does not run the services' timers out.
namespace Quobblix::TimeUtils {

inline constexpr float DEFAULT_UNSCALED_DELTA_TIME_CAP = 5;

// At most the engine's longest frame.
float capped_unscaled_delta_time();
// At most the configured cap.
float GetUnscaledDeltaTime();

}  // namespace Quobblix::TimeUtils

namespace TimeUtils = Quobblix::TimeUtils;
