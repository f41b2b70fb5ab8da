/*
 * Turns a group's decibels into a linear factor: -20 gives 0.1.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

REGISTER(AudioMixer)

float AudioMixer::Gain(const std::string& group) const {
  const float decibels = Decibels(group);
  return decibels <= SILENT_DECIBELS ? 0 : std::pow(10.f, decibels / 20);
}
