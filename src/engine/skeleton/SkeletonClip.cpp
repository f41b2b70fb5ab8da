/*
 * Lays one clip over a pose: it blends two neighbouring rows of samples into the values, then sets
 * the stepped channels from their latest key.
 */
#include "engine/skeleton/SkeletonClip.h"

#include <algorithm>
#include <span>

namespace {

// Pictures and layers cannot be blended; a clip sets them from this weight on.
constexpr float STEP_WEIGHT = 0.25f;

}  // namespace

void SkeletonClip::Apply(Pose& pose, float time, float weight) const {
  const float position = duration > 0 ? std::clamp(time / duration, 0.f, 1.f) * intervals : 0;
  // At the end `position` equals `intervals`, so the last interval is kept with `between` at 1;
  // there is no row past its end to read. Halfway through 3 intervals, `position` is 1.5: rows 1
  // and 2 mix evenly.
  const int interval = std::min(static_cast<int>(position), intervals - 1);
  const float between = position - interval;

  const auto lay = [&](int index, float keyed, size_t channel) {
    float& value = pose.values[index];
    if (!additive) {
      value += (keyed - value) * weight;
      return;
    }
    const Addition& addition = additions[channel];
    // From value 10, keyed 5, rest 3 and weight 0.5, the target is 12 and the value becomes 11.
    const float target = addition.multiplies ? value * keyed : value + keyed - addition.rest;
    value += (target - value) * weight;
  };
  if (!moving.empty()) {
    const float* from = &samples[interval * moving.size()];
    const float* to = from + moving.size();
    for (size_t i = 0; i < moving.size(); i++) lay(moving[i], from[i] + (to[i] - from[i]) * between, i);
  }
  for (size_t i = 0; i < held.size(); i++) lay(held[i].value, held[i].sample, moving.size() + i);

  if (weight < STEP_WEIGHT) return;
  for (const StepChannel& channel : stepChannels) {
    int value = Pose::UNSET;
    for (const Step& key : std::span(stepKeys).subspan(channel.firstKey, channel.keyCount)) {
      if (key.time > time) break;
      value = key.value;
    }
    // Before the channel's first key the pose keeps its step.
    if (value != Pose::UNSET) pose.steps[channel.step] = value;
  }
}
