#include "engine/platform/window/FramePacer.h"

#include <algorithm>

namespace {

constexpr int USUAL_RATE = 60;
// Rates this close count as the same: a "60 Hz" display may say 59.
constexpr double RATE_TOLERANCE = 1.05;

double PacedRate(int targetRate, int syncRate) {
  if (targetRate <= 0) targetRate = syncRate > 0 ? syncRate : USUAL_RATE;
  // Where the display sets the pace, a second clock at the same rate would only fight it and drop frames. Ours then
  // runs a little fast, and matters only if the driver does not wait after all, as with a covered window.
  const bool displayPaces = syncRate > 0 && syncRate <= targetRate * RATE_TOLERANCE;
  return displayPaces ? std::max(targetRate, syncRate) * RATE_TOLERANCE : targetRate;
}

}  // namespace

FramePacer::Moment FramePacer::NextFrame(Moment now, int targetRate, int syncRate) {
  const std::chrono::duration<double> period(1 / PacedRate(targetRate, syncRate));
  // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for with a burst.
  due = std::max(due + std::chrono::duration_cast<Moment::duration>(period), now);
  return due;
}
