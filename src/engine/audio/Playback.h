#pragma once

#include <limits>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/device/AudioChannel.h"

// One play of a clip. Its place in the clip is worked out from the audio clock alone; a channel of the device, where
// there is one, follows along, and falls silent when the playback lets go of it.
class Playback {
 public:
  Playback(Asset<AudioClip> clip, double startTime);

  float Position() const { return static_cast<float>(position); }
  void Seek(float seconds);
  void SetEndTime(double time) { endTime = time; }
  bool IsOver() const { return isOver; }

  // Catches up with the clock.
  void Advance(const AudioChannel::Settings& settings);

 private:
  void Sound(const AudioChannel::Settings& settings);

  Asset<AudioClip> clip;
  double playedUntil;
  double endTime = std::numeric_limits<double>::infinity();
  double position = 0;
  bool isOver = false;
  std::shared_ptr<AudioChannel> channel;
};
