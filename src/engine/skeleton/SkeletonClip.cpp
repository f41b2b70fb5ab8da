#include "engine/skeleton/SkeletonClip.h"

#include <algorithm>

namespace {

// Pictures and layers cannot be blended; a clip sets them from this weight on.
constexpr float STEP_WEIGHT = 0.25f;

}  // namespace

void SkeletonClip::Apply(Pose& pose, float time, float weight) const {
  const float position = duration > 0 ? std::clamp(time / duration, 0.f, 1.f) * intervals : 0;
  const int interval = std::min(static_cast<int>(position), intervals - 1);
  const float between = position - interval;

  for (const Channel& channel : channels) {
    const float* sample = &samples[channel.firstSample];
    const float keyed =
        channel.constant ? *sample : sample[interval] + (sample[interval + 1] - sample[interval]) * between;
    float& value = pose.values[channel.value];
    const float target = !additive ? keyed : channel.multiplies ? value * keyed : value + keyed - channel.rest;
    value += (target - value) * weight;
  }

  if (weight < STEP_WEIGHT) return;
  for (const StepChannel& channel : stepChannels) {
    int value = Pose::UNSET;
    for (const Step& key : channel.keys) {
      if (key.time > time) break;
      value = key.value;
    }
    if (value != Pose::UNSET) pose.steps[channel.step] = value;
  }
}
