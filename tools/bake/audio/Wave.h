#pragma once

#include <cstddef>
#include <vector>

constexpr int SAMPLE_RATE = 44100;

size_t FramesIn(double seconds);
float DecibelsToFactor(float decibels);

// Sound being worked on: interleaved samples at SAMPLE_RATE, 1 being full scale.
struct Wave {
  std::vector<float> samples;
  int channels = 1;

  size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
  float Peak() const;
  // The RMS of the loudest stretch of the given length, leaving out the bass that a tablet's speaker cannot play.
  float Loudness(double windowSeconds) const;

  void Scale(float factor);
  // Adds another wave from the given frame on, growing as needed.
  void Mix(const Wave& other, size_t startFrame, float gain);
  // Scales to the given loudness, or as near to it as the peak allows.
  void Normalize(float loudness, double windowSeconds, float maxPeak);
  // Makes the wave exactly this long; what rings on past the end is laid over the start, as it sounds in a loop.
  void FoldIntoLoop(size_t frames);
  void TrimQuietEnd();
  void FadeIn(double seconds);
  void FadeOut(double seconds);
};
