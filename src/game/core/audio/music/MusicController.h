#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/SingleInstance.h"
#include "game/core/audio/music/MainGameMusic.h"
#include "game/core/audio/music/Track.h"
#include "game/minigames/flying/LevelType.h"
#include "game/minigames/restaurant/RestaurantType.h"
#include "game/progression/celebrations/CelebrationTypes.h"

class AudioLoadData;
class AudioSource;

// The one player of music; it outlives the scenes. A track is one clip, but for Track::Main: that is the rooms' layers,
// with two party layers that run silently in step with them until a celebration turns one up.
class MusicController : public Component, public SingleInstance<MusicController> {
 public:
  static constexpr const char* MUSIC_PREFS_TAG = "Music";
  static constexpr const char* MUSIC_MIXER_VOLUME_TAG = "MusicVolume";
  static constexpr float FADE_EFFECT_DURATION = 0.7f;
  static constexpr float BIRTHDAY_MUSIC_VOLUME = 0.6f;

  // Does nothing when that track is the current one. Only StopCurrentTrack stops the rooms' layers.
  void PlayMusic(Track newTrack);
  void StopCurrentTrack() { SwitchTrack(Track::None); }
  // These two start the tune over, even if it is playing.
  void PlayRestaurantMusic(RestaurantType restaurant);
  void PlayFlyingGameMusic(LevelType area);
  Track CurrentTrack() const { return track; }

  void PlayCelebrationMusic(CelebrationTypes type);
  void FadeOutCelebrationMusic(CelebrationTypes type);

  // The stored switch takes effect through SetMusicEnabled only.
  static bool IsMusicEnabled();
  void SetMusicEnabled(bool isOn);

  MainGameMusic& MainMusic() const { return *mainMusic; }

  void OnCreate() override;
  void OnStart() override;

 private:
  void SwitchTrack(Track newTrack);
  void StartSoundtrack(const std::string& path);
  AudioSource& PartyLayer(CelebrationTypes type) const;
  void PreparePartyLayers();
  void FadeOutPartyLayers();
  void UnloadPartyLayers();

  Asset<AudioLoadData> audioLoadData;
  Ref<AudioSource> sourceMusic;
  Ref<AudioSource> birthdayMusic;
  Ref<AudioSource> xmasPartyMusic;
  Ref<MainGameMusic> mainMusic;

  bool isCelebMusicFadingOut = false;
  Track track = Track::None;

  SHOWN_STATE(track, IsMusicEnabled())
  DESIGNER_FIELDS(MusicController, Component, audioLoadData, sourceMusic, birthdayMusic, xmasPartyMusic, mainMusic)
};
