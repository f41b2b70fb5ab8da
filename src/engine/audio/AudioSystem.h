#pragma once

#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

class AudioDevice;
class AudioListener;
class AudioSource;

// Moves every source on once a frame and hands the result to the device. Until it is given a device all plays the
// same, in silence.
class AudioSystem : public Singleton<AudioSystem> {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // In seconds. It steps with the frames, whatever the time scale.
  static double Clock();

  // Stays silent when the machine has none. The card is opened on a worker, which can take a few frames' time: what
  // plays meanwhile is heard from where it has got to once the card is open.
  void OpenSoundCard();
  // Once, before anything is to be heard.
  void SetDevice(std::unique_ptr<AudioDevice> value);
  // Null in silence. For use on the spot.
  AudioDevice* Device() const { return device.get(); }
  // Holds all sound while no frames are run.
  void SetPaused(bool paused);

  // What was started during one frame begins on the same sample.
  void Update();

  // For tools that watch the game: the path of each clip that is played, and any name that the game has for it.
  Event<std::string_view> OnSoundPlayed;

 private:
  friend class AudioListener;
  friend class AudioSource;

  float ListenerX() const;

  std::unique_ptr<AudioDevice> device;
  std::future<std::unique_ptr<AudioDevice>> opening;
  bool paused = false;
  std::vector<Ref<AudioSource>> sources;
  std::vector<Ref<AudioListener>> listeners;
  float listenerVolume = 1;
};
