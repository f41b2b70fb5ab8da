#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// Decodes a baked clip, a piece at a time.
class SoundFile {
 public:
  // Throws BadContent unless it is a mono or stereo sound with some length.
  explicit SoundFile(const std::filesystem::path& file);

  int Channels() const { return channels; }
  int SampleRate() const { return sampleRate; }
  int64_t Frames() const { return frames; }

  void Seek(int64_t frame);
  // Interleaved samples, 1 being full scale; fewer than asked for at the end.
  std::vector<float> Read(int64_t frameCount);

 private:
  std::shared_ptr<struct sf_private_tag> handle;
  int channels = 0;
  int sampleRate = 0;
  int64_t frames = 0;
};
