#pragma once

#include <memory>
#include <vector>

#include "engine/audio/device/AudioChannel.h"

class AudioClip;

// OpenAL's output: the sound card, or memory for tests. There is at most one at a time.
class AudioDevice {
 public:
  static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

  // Null when there is none.
  static std::unique_ptr<AudioDevice> OpenSoundCard();
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  // It starts at the next Update and falls silent once the caller lets go. Null when all voices are taken.
  std::shared_ptr<AudioChannel> OpenChannel(AudioClip& clip, double position);
  void Update(float seconds);
  void SetPaused(bool paused);
  size_t ChannelCount() const { return channels.size(); }

  // The next frames that a loopback device plays, left and right in turn.
  std::vector<float> RenderLoopback(int frames);

 private:
  struct Handles;

  explicit AudioDevice(std::unique_ptr<Handles> handles);
  static std::unique_ptr<AudioDevice> Start(std::unique_ptr<Handles> handles, const int* attributes);

  std::unique_ptr<Handles> handles;
  std::vector<std::shared_ptr<AudioChannel>> channels;
};
