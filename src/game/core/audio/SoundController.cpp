/*
 * Turns a request for a kind of sound into a clip on a source, or refuses it. The Play methods of
 * the sound tables go through PlayFrom to PlayKind, which checks for crowding and settles the
 * pitch, and on to PlayAudioClip, which chooses the shared source or a pooled one. Pooled sources
 * in use are listed in playingSounds; OnUpdate hands finished ones back through RecycleWhere, as
 * the stop methods do. FadeOutSFX sets isFadingOut, and from then on plays are refused until
 * FadeInSFX clears it.
 */
#include "game/core/audio/SoundController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/files/Preferences.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundSource.h"
#include "game/core/audio/lists/SoundLists.h"

REGISTER(SoundController)

namespace {

constexpr float MIN_RANDOM_PITCH = 0.95f;
constexpr float MAX_RANDOM_PITCH = 1.05f;
constexpr float SPATIAL_SOUND_Z = -5.5f;
constexpr float SPATIAL_MAX_DISTANCE = 20;
constexpr float GLOBAL_FADE_SECONDS = 0.5f;
// The same kind asked for again this soon is the same moment: two buttons' handlers for one tap, two creatures that
// land together. A second copy would only make it louder and hollow.
constexpr double SAME_MOMENT_SECONDS = 0.05;
// Beyond this many of one kind at once, a ball's bounces and a crowd's footsteps pile up into a roar.
constexpr size_t MOST_OF_A_KIND = 3;
// 20 dB under full: too soft to hide another, such a play neither waits for its kind nor keeps it waiting. A ball that
// a creature nudges touches it this softly every few frames.
constexpr float FAINT_VOLUME = 0.1f;

// A customPitch of 0 or less means none was asked for. Once PlayKind has stored its choice there,
// later calls return it unchanged.
float ChoosePitch(const SoundSettings& settings) {
  return settings.customPitch > 0 ? settings.customPitch : Random::Range(MIN_RANDOM_PITCH, MAX_RANDOM_PITCH);
}

void StartClip(AudioSource& source, const Asset<AudioClip>& clip, const SoundSettings& settings) {
  // One reading of the clock serves both ends: at clock 10 with delay 0.5 and customClipDuration
  // 2, the clip runs from 10.5 to 12.5.
  const double startTime = AudioSystem::Clock() + settings.delay;
  source.SetClip(clip);
  source.PlayScheduled(startTime);
  if (settings.customClipDuration > 0) source.SetScheduledEndTime(startTime + settings.customClipDuration);
}

SoundSettings SpatialOnce(SoundSettings settings) {
  settings.isSpatial = true;
  settings.isLooping = false;
  settings.fadeDuration = 0;
  return settings;
}

}  // namespace

void SoundController::OnCreate() {
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  while (pooledSoundSources.size() < AUDIO_SOURCES_POOL_SIZE) AddPooledSource().Object().SetActive(false);
}

void SoundController::OnUpdate() {
  RecycleWhere([](const AudioSource& playing) { return !playing.IsPlaying(); });
}

// Inside the class this method hides the enumeration of the same name, hence ::AnimalSounds in the
// parameter lists; the return type stands outside that scope.
const ClipsByKind<AnimalSounds>& SoundController::AnimalSounds() const { return animalSoundsList->SoundMap(); }

const ClipsByKind<SecondRoomToysSounds>& SoundController::SecondRoomToysSounds() const {
  return secondRoomSoundsList->SoundMap();
}

template <class Kind>
Ref<AudioSource> SoundController::PlayFrom(const ClipsByKind<Kind>& sounds, Kind type, const SoundSettings& settings) {
  return PlayKind(FindClips(sounds, type), EnumName(type), settings);
}

Ref<AudioSource> SoundController::PlayAnimalSound(::AnimalSounds type, const SoundSettings& settings) {
  return PlayFrom(AnimalSounds(), type, settings);
}

Ref<AudioSource> SoundController::PlayInteractionSound(InteractionSounds type, const SoundSettings& settings) {
  return PlayFrom(interactionSoundsList->SoundMap(), type, settings);
}

Ref<AudioSource> SoundController::PlayMainRoomToySound(MainRoomToysSounds type, const SoundSettings& settings) {
  return PlayFrom(mainRoomSoundsList->SoundMap(), type, settings);
}

Ref<AudioSource> SoundController::PlaySecondRoomToySound(::SecondRoomToysSounds type, const SoundSettings& settings) {
  return PlayFrom(SecondRoomToysSounds(), type, settings);
}

Ref<AudioSource> SoundController::PlayMinigameSound(MinigameSounds type, const SoundSettings& settings) {
  return PlayFrom(minigameSoundsList->SoundMap(), type, settings);
}

Ref<AudioSource> SoundController::PlayUISound(UISounds type, const SoundSettings& settings) {
  return PlayFrom(uiSoundsList->SoundMap(), type, settings);
}

Ref<AudioSource> SoundController::PlayKind(const AudioClips* clips, const std::string& kind,
                                           const SoundSettings& settings) {
  if (!clips) {
    Log::Error("{} sound was not found in dictionary!", kind);
    return nullptr;
  }
  const Asset<AudioClip> clip = PickClip(*clips);
  // A loop is its holder's to stop, and never stands in a crowd.
  const bool counts = !settings.isLooping && settings.volume >= FAINT_VOLUME;
  const double start = AudioSystem::Clock() + settings.delay;
  if (IsRefused(settings) || (counts && IsCrowded(kind, *clips, start))) return nullptr;
  SoundSettings chosen = settings;
  // Settled here rather than further down, so that the end reckoned below uses the pitch that is
  // really played.
  chosen.customPitch = ChoosePitch(settings);
  const Ref<AudioSource> used = PlayAudioClip(clip, chosen);
  AudioSystem::Instance().OnSoundPlayed.Raise(kind);
  if (!counts || !clip) return used;
  KindPlays& plays = playsOfKind[kind];
  plays.lastStart = start;
  // Plays on the shared source have no entry in playingSounds, so their ends are noted here. A 2 s
  // clip begun at 10 with pitch 0.8 ends at 12.5.
  if (used == source) {
    const double length = settings.customClipDuration > 0 ? settings.customClipDuration : clip->Length();
    plays.sharedEnds.push_back(start + length / chosen.customPitch);
  }
  return used;
}

bool SoundController::IsCrowded(const std::string& kind, const AudioClips& clips, double start) {
  const auto found = playsOfKind.find(kind);
  if (found == playsOfKind.end()) return false;
  KindPlays& plays = found->second;
  const double now = AudioSystem::Clock();
  std::erase_if(plays.sharedEnds, [now](double end) { return end <= now; });
  // Compares beginnings, not requests: after one begun at 10, another for 10.03 is refused, while
  // one delayed to 10.3 goes on to the count. The latest start may lie ahead, hence std::abs.
  if (std::abs(plays.lastStart - start) < SAME_MOMENT_SECONDS) return true;
  // A pooled sound that was stopped early no longer counts.
  const auto pooled = std::ranges::count_if(playingSounds, [&](const Ref<SoundSource>& playing) {
    return playing->InitialVolume() >= FAINT_VOLUME && playing->Source().IsPlaying() &&
           std::ranges::count(clips, playing->Source().Clip()) > 0;
  });
  return static_cast<size_t>(pooled) + plays.sharedEnds.size() >= MOST_OF_A_KIND;
}

Ref<AudioSource> SoundController::PlayAudioClip(const Asset<AudioClip>& clip, const SoundSettings& settings) {
  if (IsRefused(settings)) return nullptr;
  // A loop goes to the pool even when it isn't spatial, since StopAudioSource finds only pooled
  // sources. Crowding is not checked here; PlayKind does that beforehand.
  return settings.isSpatial || settings.isLooping ? PlayOnPooledSource(clip, settings)
                                                  : PlayOnSharedSource(clip, settings);
}

void SoundController::PlaySpatialAudioClipOnce(const Asset<AudioClip>& clip, const SoundSettings& settings) {
  const AudioClips clips = {clip};
  if (!IsAnyPlaying(&clips)) PlayAudioClip(clip, SpatialOnce(settings));
}

void SoundController::PlayAnimalSpatialSoundOnce(::AnimalSounds type, const SoundSettings& settings) {
  // An unlisted kind gives null, which counts as not playing, so PlayAnimalSound still runs and
  // logs the error.
  if (!IsAnyPlaying(FindClips(AnimalSounds(), type))) PlayAnimalSound(type, SpatialOnce(settings));
}

void SoundController::PlayMinigameSpatialSoundOnce(MinigameSounds type, const SoundSettings& settings) {
  if (!IsAnyPlaying(FindClips(minigameSoundsList->SoundMap(), type))) PlayMinigameSound(type, SpatialOnce(settings));
}

Ref<AudioSource> SoundController::PlayOnSharedSource(const Asset<AudioClip>& clip, const SoundSettings& settings) {
  // The shared source carries only the global fade; each sound on it keeps its own volume and pitch.
  source->SetVolume(GlobalAudioVolume());
  const double startTime = AudioSystem::Clock() + settings.delay;
  AudioShot shot = {.volume = settings.volume, .pitch = ChoosePitch(settings), .startTime = startTime};
  if (settings.customClipDuration > 0) shot.endTime = startTime + settings.customClipDuration;
  source->PlayOneShot(clip, shot);
  return source;
}

Ref<AudioSource> SoundController::PlayOnPooledSource(const Asset<AudioClip>& clip, const SoundSettings& settings) {
  SoundSource& pooled = TakePooledSource();
  pooled.Object().SetPosition({settings.positionX, 0, SPATIAL_SOUND_Z});
  pooled.SetInitialVolume(settings.volume);
  playingSounds.emplace_back(pooled);

  AudioSource& own = pooled.Source();
  const bool fadesIn = settings.fadeDuration > 0;
  own.SetPitch(ChoosePitch(settings));
  own.SetVolume(fadesIn ? 0 : GlobalAudioVolume() * settings.volume);
  own.SetLooping(settings.isLooping);
  own.SetMaxDistance(SPATIAL_MAX_DISTANCE);
  StartClip(own, clip, settings);
  // With delay 2 and fadeDuration 1 the volume rises from second 2 to 3; without the delay the
  // fade would be over before the clip begins.
  if (fadesIn) TweenVolume(own, settings.volume, settings.fadeDuration).Delay(settings.delay);
  return own;
}

bool SoundController::IsRefused(const SoundSettings& settings) const {
  // ignoreSceneTransitionMuting gets past the loading screen only; it doesn't lift isFadingOut.
  return isFadingOut || (isLoadingScreenUp && !settings.ignoreSceneTransitionMuting);
}

bool SoundController::IsAnyPlaying(const AudioClips* clips) const {
  return clips && std::ranges::any_of(playingSounds, [&](const Ref<SoundSource>& pooled) {
           return pooled->Source().IsPlaying() && std::ranges::count(*clips, pooled->Source().Clip()) > 0;
         });
}

void SoundController::StopAudioSource(Ref<AudioSource> audioSource) {
  // The shared source is never in playingSounds, so giving it here stops nothing and spares the
  // other plain sounds.
  RecycleWhere([&](const AudioSource& playing) { return audioSource == &playing; });
}

void SoundController::StopAudioSourceWithFade(Ref<AudioSource> audioSource, float fadeDuration) {
  // A source that has gone back to the pool must not be faded: the fade would meet its next sound.
  if (!audioSource || !audioSource->IsActiveAndEnabled()) return;
  if (fadeDuration <= 0) return StopAudioSource(audioSource);
  // Recycle cancels the source's tweens, so if the sound ends before the fade does, this stop
  // can't strike the sound that takes the source next.
  TweenVolume(audioSource, 0, fadeDuration).OnComplete(this, [this, audioSource] { StopAudioSource(audioSource); });
}

SoundSource& SoundController::TakePooledSource() {
  const auto idle = std::ranges::find_if(pooledSoundSources, [](const auto& pooled) { return pooled->IsIdle(); });
  // With all sources busy the pool grows, so a ninth sound gets a new one; StopAllSounds trims the
  // surplus later.
  SoundSource& taken = idle != pooledSoundSources.end() ? **idle : AddPooledSource();
  taken.Object().SetActive(true);
  return taken;
}

SoundSource& SoundController::AddPooledSource() {
  return *pooledSoundSources.emplace_back(Instantiate<SoundSource>(soundSourceTemplate, {.parent = sourcesParent}));
}

void SoundController::RecycleWhere(const std::function<bool(const AudioSource&)>& isDone) {
  // The predicate recycles as it goes, so neither isDone nor Recycle may add to or remove from
  // playingSounds.
  std::erase_if(playingSounds, [&](const Ref<SoundSource>& pooled) {
    if (!isDone(pooled->Source())) return false;
    pooled->Recycle();
    return true;
  });
}

void SoundController::StopAllSounds() {
  // Comes first so that playingSounds is empty before surplus sources are destroyed; otherwise it
  // would keep references to them.
  RecycleWhere([](const AudioSource&) { return true; });
  for (; pooledSoundSources.size() > AUDIO_SOURCES_POOL_SIZE; pooledSoundSources.pop_back()) {
    pooledSoundSources.back()->Discard();
  }
  source->Clear();
  // The shared plays were cut off just now; their noted ends would otherwise still count as a
  // crowd.
  playsOfKind.clear();
  ToggleMixerParameter(SFX_MIXER_VOLUME_TAG, false);
}

Tween SoundController::TweenVolume(Ref<AudioSource> audioSource, float target, float duration) {
  const auto write = [this, audioSource](float volume) {
    // While isFadingOut is set, FadeAllSounds has charge of the volumes, and a source's own fade
    // must not overwrite them.
    if (!isFadingOut) audioSource->SetVolume(volume);
  };
  // Two fades on one source would fight over its volume; the new one carries on from the present
  // level.
  Tween::CancelAll(audioSource);
  return Tween::Value(audioSource, audioSource->Volume(), target, duration).OnUpdate(this, write);
}

void SoundController::FadeOutSFX() {
  if (IsSFXEnabled()) {
    fadeSoundRoutine.Stop();
    fadeSoundRoutine = StartRoutine(FadeAllSounds(1, 0, [this] { StopAllSounds(); }));
  } else {
    StopAllSounds();
  }
  // Set in both cases, so no new sound can slip in while the fade runs or afterwards.
  isFadingOut = true;
}

void SoundController::FadeInSFX() {
  if (IsSFXEnabled()) {
    // A fade-out still running would otherwise finish later, and its StopAllSounds would mute the
    // mixer again.
    fadeSoundRoutine.Stop();
    StopAllSounds();
    fadeSoundRoutine = StartRoutine(FadeAllSounds(0, 1, nullptr));
    // Has to follow StopAllSounds, which has just muted the mixer.
    ToggleMixerParameter(SFX_MIXER_VOLUME_TAG, true);
  }
  isFadingOut = false;
}

Routine SoundController::FadeAllSounds(float initialVolume, float targetVolume, std::function<void()> onComplete) {
  for (float sourceFadeTimer = 0; sourceFadeTimer <= 1;) {
    globalAudioVolume = Math::Lerp(initialVolume, targetVolume, sourceFadeTimer);
    for (const Ref<SoundSource>& pooled : playingSounds) {
      // Worked out from InitialVolume each frame, so the steps don't compound: 0.5 at a global 0.4
      // gives 0.2.
      pooled->Source().SetVolume(pooled->InitialVolume() * GlobalAudioVolume());
    }
    source->SetVolume(GlobalAudioVolume());
    sourceFadeTimer += Time::Delta() / GLOBAL_FADE_SECONDS;
    co_await NextFrame();
  }
  if (onComplete) onComplete();
  // The last step can fall short of 1, so the exact target is stored at the end.
  globalAudioVolume = targetVolume;
}

// Sound counts as on until a value other than 1 is stored.
bool SoundController::IsSFXEnabled() { return Preferences::Instance().GetInt(SFX_PREFS_TAG, 1) == 1; }

void SoundController::SetSFXEnabled(bool isOn) {
  Preferences::Instance().SetInt(SFX_PREFS_TAG, isOn);
  globalAudioVolume = isOn ? 1 : 0;
  // The new globalAudioVolume reaches sources only as a sound starts or in a global fade; the
  // mixer is what acts on those already playing.
  ToggleMixerParameter(SFX_MIXER_VOLUME_TAG, isOn);
}

void SoundController::ToggleMixerParameter(const std::string& parameter, bool isOn) {
  mixer->SetDecibels(parameter, isOn ? MAX_SFX_MIXER_VOLUME : MIN_SFX_MIXER_VOLUME);
}
