#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

// How one shot of an AudioSource sounds, over what the source gives all of them. Times are those of
// AudioSystem::Clock; a start in the past is now.
struct AudioShot {
  float volume = 1;
  float pitch = 1;
  double startTime = 0;
  double endTime = std::numeric_limits<double>::infinity();
};

// Plays its clip, and any number of one-shots over it; all follow its volume and pitch as they change. It plays only
// while it is active and enabled, and on unscaled time. What it reports never depends on the sound card.
class AudioSource : public Component {
 public:
  static constexpr float MAX_VOLUME = 2;

  const Asset<AudioClip>& Clip() const { return clip; }
  // Another clip stops the one that plays.
  void SetClip(const Asset<AudioClip>& value);
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = Math::Clamp(value, 0, MAX_VOLUME); }
  // Also the speed.
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool IsLooping() const { return loop; }
  void SetLooping(bool value) { loop = value; }
  float MaxDistance() const { return maxDistance; }
  void SetMaxDistance(float value) { maxDistance = value; }
  // Seconds into the clip. Set while it is stopped, this is where the next play begins.
  float PlaybackTime() const;
  void SetPlaybackTime(float seconds);

  // These start the clip over, and do nothing when there is none. Times are those of AudioSystem::Clock.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float delay);
  void PlayScheduled(double startTime);
  // Cuts short the play that was started last.
  void SetScheduledEndTime(double endTime);
  // Once, over whatever is sounding; the source's own clip is left alone. Each shot keeps its own volume and pitch,
  // so that one that starts later never makes another louder, softer or out of tune halfway through.
  void PlayOneShot(const Asset<AudioClip>& shot, const AudioShot& how = {});
  // The clip and the one-shots.
  void Stop();
  // Leaves it stopped, at volume 0 and without a clip.
  void Clear();
  // Also true while it waits for a delayed start, and while a one-shot sounds.
  bool IsPlaying() const { return playback || !oneShots.empty(); }

  // Its volume after the mixer, the distance and the listener's volume.
  float HeardVolume() const;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  void Advance();
  float OffsetFromListener() const;

  OptionalAsset<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  OptionalAsset<AudioMixer> mixer;
  std::string group;
  // A spatial source is heard in full up to minDistance from the listener and not at all from maxDistance on. The
  // game is seen from the side, so only x counts.
  bool spatial = false;
  float minDistance = 1;
  float maxDistance = 20;

  struct SoundingShot {
    Playback playback;
    float volume;
    float pitch;
  };

  std::optional<Playback> playback;
  std::vector<SoundingShot> oneShots;
  float nextStartPosition = 0;

  SHOWN_STATE(IsPlaying(), HeardVolume())
  DESIGNER_ACTIONS(&AudioSource::Play, &AudioSource::Stop)
  DESIGNER_FIELDS(AudioSource, Component, clip, volume, pitch, loop, playOnEnable, mixer, group, spatial, minDistance,
                  maxDistance)
};
