#include "engine/audio/Playback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/device/AudioDevice.h"

Playback::Playback(Asset<AudioClip> clip, double startTime)
    : clip(std::move(clip)), playedUntil(std::max(startTime, AudioSystem::Clock())) {
  AudioSystem::Instance().OnSoundPlayed.Raise(this->clip->ResourcePath());
}

void Playback::Seek(float seconds) {
  position = std::clamp(seconds, 0.f, clip->Length());
  channel = nullptr;
}

void Playback::Advance(const AudioChannel::Settings& settings) {
  const double now = AudioSystem::Clock();
  isOver = now >= endTime;
  if (isOver || now < playedUntil) return;

  // Before the position moves on, so that a sound whose start falls between two frames keeps its attack.
  Sound(settings);
  position += (now - std::exchange(playedUntil, now)) * settings.pitch;
  if (settings.loop) position = std::fmod(position, clip->Length());
  isOver = position >= clip->Length();
  if (isOver && channel) channel->RingOut();
}

void Playback::Sound(const AudioChannel::Settings& settings) {
  AudioDevice* device = AudioSystem::Instance().Device();
  if (!device) return;
  // Streams that ran dry during a stall all start again from the clock, so layers of music stay together.
  if (!channel || channel->HasStarved()) channel = device->OpenChannel(*clip, position);
  if (channel) channel->Apply(settings);
}
