#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SingleInstance.h"
#include "game/core/audio/SoundSettings.h"
#include "game/core/audio/lists/SoundKinds.h"
#include "game/core/audio/lists/SoundListData.h"

class AnimalSoundListData;
class InteractionSoundListData;
class MainRoomSoundListData;
class MinigameSoundListData;
class SecondRoomSoundListData;
class SoundSource;
class Template;
class Tween;
class UISoundListData;

// The one player of sound effects; it outlives the scenes. Plain sounds overlap on a shared source, each at its own
// volume and pitch. Spatial and looping ones each take a source from a pool. Of one kind, a few sound at once at most,
// and never two that begin together.
class SoundController : public Component, public SingleInstance<SoundController> {
 public:
  static constexpr const char* SFX_PREFS_TAG = "SFX";
  static constexpr const char* SFX_MIXER_VOLUME_TAG = "SFXVolume";
  static constexpr float MIN_SFX_MIXER_VOLUME = -80;
  static constexpr float MAX_SFX_MIXER_VOLUME = 0;
  static constexpr size_t AUDIO_SOURCES_POOL_SIZE = 8;

  // Each plays one of the kind's clips and gives its source, or empty when the sound is refused: after FadeOutSFX,
  // while the loading screen is up, and, unless it loops, while that kind is crowded. A pooled source serves another
  // sound once this one has ended.
  Ref<AudioSource> PlayAnimalSound(::AnimalSounds type, const SoundSettings& settings = {});
  Ref<AudioSource> PlayInteractionSound(InteractionSounds type, const SoundSettings& settings = {});
  Ref<AudioSource> PlayMainRoomToySound(MainRoomToysSounds type, const SoundSettings& settings = {});
  Ref<AudioSource> PlaySecondRoomToySound(::SecondRoomToysSounds type, const SoundSettings& settings = {});
  Ref<AudioSource> PlayMinigameSound(MinigameSounds type, const SoundSettings& settings = {});
  Ref<AudioSource> PlayUISound(UISounds type, const SoundSettings& settings = {});
  Ref<AudioSource> PlayAudioClip(const Asset<AudioClip>& clip, const SoundSettings& settings = {});
  // The same for a kind of any other table; null clips stand for a kind that it lacks.
  Ref<AudioSource> PlayKind(const AudioClips* clips, const std::string& kind, const SoundSettings& settings = {});

  // Spatial, with no loop and no fade, unless a pooled source is playing that clip or kind already.
  void PlaySpatialAudioClipOnce(const Asset<AudioClip>& clip, const SoundSettings& settings = {});
  void PlayAnimalSpatialSoundOnce(::AnimalSounds type, const SoundSettings& settings = {});
  void PlayMinigameSpatialSoundOnce(MinigameSounds type, const SoundSettings& settings = {});

  // Only a pooled source is stopped; an empty reference is fine.
  void StopAudioSource(Ref<AudioSource> audioSource);
  void StopAudioSourceWithFade(Ref<AudioSource> audioSource, float fadeDuration);

  // For the scene switcher. No sound starts between the two.
  void FadeOutSFX();
  void FadeInSFX();
  // The switcher keeps this the same as its own FadeActive.
  void SetLoadingScreenUp(bool isUp) { isLoadingScreenUp = isUp; }
  bool IsFadingOut() const { return isFadingOut; }
  float GlobalAudioVolume() const { return Math::Clamp01(globalAudioVolume); }

  // The stored switch takes effect through SetSFXEnabled only.
  static bool IsSFXEnabled();
  void SetSFXEnabled(bool isOn);
  void ToggleMixerParameter(const std::string& parameter, bool isOn);

  const ClipsByKind<::AnimalSounds>& AnimalSounds() const;
  const ClipsByKind<::SecondRoomToysSounds>& SecondRoomToysSounds() const;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  template <class Kind>
  Ref<AudioSource> PlayFrom(const ClipsByKind<Kind>& sounds, Kind type, const SoundSettings& settings);
  Ref<AudioSource> PlayOnSharedSource(const Asset<AudioClip>& clip, const SoundSettings& settings);
  Ref<AudioSource> PlayOnPooledSource(const Asset<AudioClip>& clip, const SoundSettings& settings);
  bool IsRefused(const SoundSettings& settings) const;
  // Whether a play of that kind to begin at `start` would come too soon after the last or join too many. Also
  // forgets the plain plays that have ended.
  bool IsCrowded(const std::string& kind, const AudioClips& clips, double start);
  bool IsAnyPlaying(const AudioClips* clips) const;

  SoundSource& TakePooledSource();
  SoundSource& AddPooledSource();
  void RecycleWhere(const std::function<bool(const AudioSource&)>& isDone);
  void StopAllSounds();

  Tween TweenVolume(Ref<AudioSource> audioSource, float target, float duration);
  Routine FadeAllSounds(float initialVolume, float targetVolume, std::function<void()> onComplete);

  Asset<AudioMixer> mixer;
  Ref<AudioSource> source;
  Asset<Template> soundSourceTemplate;
  Ref<GameObject> sourcesParent;
  Asset<AnimalSoundListData> animalSoundsList;
  Asset<InteractionSoundListData> interactionSoundsList;
  Asset<MainRoomSoundListData> mainRoomSoundsList;
  Asset<SecondRoomSoundListData> secondRoomSoundsList;
  Asset<MinigameSoundListData> minigameSoundsList;
  Asset<UISoundListData> uiSoundsList;

  float globalAudioVolume = 1;
  bool isFadingOut = false;
  bool isLoadingScreenUp = false;
  RoutineHandle fadeSoundRoutine;
  std::vector<Ref<SoundSource>> pooledSoundSources;
  std::vector<Ref<SoundSource>> playingSounds;
  // Of each kind that is not a loop, on the audio clock: when its latest play begins, and when those on the shared
  // source end. Pooled ones are counted on the pool.
  struct KindPlays {
    double lastStart = 0;
    std::vector<double> sharedEnds;
  };
  std::map<std::string, KindPlays> playsOfKind;

  SHOWN_STATE(isFadingOut, globalAudioVolume, IsSFXEnabled())
  DESIGNER_FIELDS(SoundController, Component, mixer, source, soundSourceTemplate, sourcesParent, animalSoundsList,
                  interactionSoundsList, mainRoomSoundsList, secondRoomSoundsList, minigameSoundsList, uiSoundsList)
};
