/*
 * Works out how a source sounds and runs its playbacks. Starting a clip or a one-shot only creates
 * a Playback. AudioSystem's update then calls Advance, which derives gain, pitch and pan from the
 * current settings, passes them to each playback and drops those that are over. Enabling enters
 * the source in AudioSystem's list, and disabling stops it and takes it out.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"

REGISTER(AudioSource)

namespace {

constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 4;

}  // namespace

void AudioSource::SetClip(const Asset<AudioClip>& value) {
  // Setting the same clip again lets it play on.
  if (Clip() == value) return;
  playback.reset();
  clip = value;
}

void AudioSource::SetPitch(float value) { pitch = Math::Clamp(value, MIN_PITCH, MAX_PITCH); }

float AudioSource::PlaybackTime() const { return playback ? playback->Position() : nextStartPosition; }

void AudioSource::SetPlaybackTime(float seconds) {
  if (playback) {
    playback->Seek(seconds);
  } else {
    nextStartPosition = seconds;
  }
}

void AudioSource::PlayDelayed(float delay) { PlayScheduled(AudioSystem::Clock() + delay); }

void AudioSource::PlayScheduled(double startTime) {
  if (!clip || !IsActiveAndEnabled()) return;
  playback.emplace(clip, startTime);
  // The stored position serves one play: after SetPlaybackTime(3) on a stopped source, the first
  // play begins at 3 s and the next at 0.
  playback->Seek(std::exchange(nextStartPosition, 0));
}

void AudioSource::SetScheduledEndTime(double endTime) {
  if (playback) playback->SetEndTime(endTime);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, const AudioShot& how) {
  if (!shot || !IsActiveAndEnabled()) return;
  SoundingShot& sounding = oneShots.emplace_back(Playback(shot, how.startTime), Math::Clamp(how.volume, 0, MAX_VOLUME),
                                                 Math::Clamp(how.pitch, MIN_PITCH, MAX_PITCH));
  sounding.playback.SetEndTime(how.endTime);
}

void AudioSource::Stop() {
  playback.reset();
  oneShots.clear();
  nextStartPosition = 0;
}

void AudioSource::Clear() {
  Stop();
  volume = 0;
  clip = nullptr;
}

float AudioSource::HeardVolume() const {
  float heard = volume * AudioSystem::Instance().listenerVolume;
  if (mixer) heard *= mixer->Gain(group);
  const float distance = std::abs(OffsetFromListener());
  // Fades in a straight line: with distances 1 and 20, a source 10.5 away gets (20 - 10.5) / 19 =
  // 0.5. Testing maxDistance first also keeps equal distances from dividing by zero.
  if (distance > minDistance)
    heard *= distance >= maxDistance ? 0 : Math::InverseLerp(maxDistance, minDistance, distance);
  return heard;
}

void AudioSource::OnLoaded() {
  if (mixer ? !mixer->HasGroup(group) : !group.empty()) {
    throw BadContent(fmt::format("the source has no mixer with a group '{}'", group));
  }
  SetVolume(volume);
  SetPitch(pitch);
}

void AudioSource::OnEnable() {
  AudioSystem::Instance().sources.emplace_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Stop();
  std::erase(AudioSystem::Instance().sources, this);
}

void AudioSource::Advance() {
  if (!IsPlaying()) return;
  AudioChannel::Settings settings = {.gain = HeardVolume(), .pitch = pitch};
  // A source 5 to the right with maxDistance 20 gets pan 0.25.
  if (maxDistance > 0) settings.pan = Math::Clamp(OffsetFromListener() / maxDistance, -1, 1);
  for (SoundingShot& shot : oneShots) {
    AudioChannel::Settings own = settings;
    own.gain *= shot.volume;
    // Clamped again, since the product can leave the range: 3 times 2 gives 4.
    own.pitch = Math::Clamp(own.pitch * shot.pitch, MIN_PITCH, MAX_PITCH);
    shot.playback.Advance(own);
  }
  std::erase_if(oneShots, [](const SoundingShot& shot) { return shot.playback.IsOver(); });

  if (!playback) return;
  // Set only after the one-shots have copied the settings, so they never loop.
  settings.loop = loop;
  playback->Advance(settings);
  if (playback->IsOver()) playback.reset();
}

float AudioSource::OffsetFromListener() const {
  return spatial ? Object().Position().x - AudioSystem::Instance().ListenerX() : 0;
}
