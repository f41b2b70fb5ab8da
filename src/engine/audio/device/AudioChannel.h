#pragma once

#include <deque>
#include <memory>

class AudioBuffer;
class SoundFile;

// One voice of the device, sounding a whole decoded clip or a stream.
class AudioChannel {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 right. A stereo clip is never panned.
    bool loop = false;
  };

  void Apply(const Settings& settings);
  // Lets it play to the clip's end after its owner has let go: the device runs a little behind the game.
  void RingOut() { ringsOut = true; }
  // True for a stream that was not fed in time and has stopped.
  bool HasStarved() const;

  ~AudioChannel();

 private:
  friend class AudioDevice;

  explicit AudioChannel(unsigned id);

  void PlayWhole(std::shared_ptr<AudioBuffer> buffer, double position);
  void PlayStream(std::unique_ptr<SoundFile> file, double position);
  void Feed();
  bool IsSounding() const;
  // For a channel without an owner. True once it can be closed without a click.
  bool DieAway(float seconds);
  // Before the device closes, for a channel that is still owned.
  void Close();

  unsigned id;
  std::deque<std::shared_ptr<AudioBuffer>> queue;
  std::unique_ptr<SoundFile> stream;
  bool loop = false;
  bool hasStarted = false;
  bool hasStreamEnded = false;
  bool ringsOut = false;
  float mutedFor = 0;
};
