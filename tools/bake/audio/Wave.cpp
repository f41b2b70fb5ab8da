/*
 * Measures and edits a sound in place, as one interleaved list of samples. Frame counts are
 * multiplied by the channel count before they index that list, which keeps the channels apart.
 * Peak and Loudness only measure; Normalize scales by what both find, and TrimQuietEnd judges
 * quietness against the peak.
 */
#include "bake/audio/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float SPEAKER_LOW_END_HZ = 150;
constexpr float QUIET_BELOW_PEAK_DB = -54;

// Rises smoothly from 0 at the wave's edge to 1 at `length` frames from it.
float EdgeGain(size_t distance, size_t length) {
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * distance / length);
}

}  // namespace

size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE)); }

float DecibelsToFactor(float decibels) { return std::pow(10.f, decibels / 20); }

float Wave::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Wave::Loudness(double windowSeconds) const {
  const size_t window = FramesIn(windowSeconds);
  // The bass estimate moves about 2% of the way to the signal at each frame (2 pi * 150 / 44100 =
  // 0.021), so it follows slow swings; what remains after subtracting it is counted.
  const float bassFollow = 2 * std::numbers::pi_v<float> * SPEAKER_LOW_END_HZ / SAMPLE_RATE;
  std::vector<float> energies(Frames());
  float bass = 0;
  double sum = 0;
  double loudest = 0;
  for (size_t frame = 0; frame < energies.size(); ++frame) {
    float mono = 0;
    for (int channel = 0; channel < channels; ++channel) mono += samples[frame * channels + channel] / channels;
    bass += (mono - bass) * bassFollow;
    energies[frame] = (mono - bass) * (mono - bass);
    sum += energies[frame];
    if (frame >= window) sum -= energies[frame - window];
    loudest = std::max(loudest, sum);
  }
  // Divides by the full window even when the wave is shorter, so a steady tone lasting half a
  // window measures 0.71 of its level.
  return static_cast<float>(std::sqrt(loudest / window));
}

void Wave::Scale(float factor) {
  for (float& sample : samples) sample *= factor;
}

void Wave::Mix(const Wave& other, size_t startFrame, float gain) {
  const size_t start = startFrame * channels;
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Wave::Normalize(float loudness, double windowSeconds, float maxPeak) {
  const float peak = Peak();
  if (peak > 0) Scale(std::min(loudness / Loudness(windowSeconds), maxPeak / peak));
}

void Wave::FoldIntoLoop(size_t frames) {
  const size_t size = frames * channels;
  // With a mono loop of 10 frames, sample 23 is added to sample 3, so a long tail goes round more
  // than once.
  for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
  samples.resize(size);
}

void Wave::TrimQuietEnd() {
  const float threshold = Peak() * DecibelsToFactor(QUIET_BELOW_PEAK_DB);
  size_t size = samples.size();
  while (size > 0 && std::abs(samples[size - 1]) <= threshold) --size;
  // Rounds up to a whole frame: 5 samples left in stereo become 6.
  samples.resize((size + channels - 1) / channels * channels);
}

void Wave::FadeIn(double seconds) {
  const size_t length = std::min(FramesIn(seconds), Frames());
  for (size_t i = 0; i < length * channels; ++i) samples[i] *= EdgeGain(i / channels, length);
}

void Wave::FadeOut(double seconds) {
  const size_t length = std::min(FramesIn(seconds), Frames());
  for (size_t i = 0; i < length * channels; ++i) samples[samples.size() - 1 - i] *= EdgeGain(i / channels, length);
}
