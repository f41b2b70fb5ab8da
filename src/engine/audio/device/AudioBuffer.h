#pragma once

#include <span>

class SoundFile;

// Samples in the device's keeping.
class AudioBuffer {
 public:
  AudioBuffer();
  ~AudioBuffer();
  AudioBuffer(const AudioBuffer&) = delete;
  AudioBuffer& operator=(const AudioBuffer&) = delete;

  // With samples that were read from that file.
  void Fill(std::span<const float> samples, const SoundFile& file);
  unsigned Id() const { return id; }

 private:
  unsigned id = 0;
};
