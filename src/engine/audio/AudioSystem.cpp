/*
 * Update first takes over a sound card that has finished opening, then advances the sources, which
 * open and adjust channels, and last updates the device, so that voices opened in this frame start
 * in it.
 */
#include "engine/audio/AudioSystem.h"

#include <chrono>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/device/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/routines/Time.h"

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

double AudioSystem::Clock() { return Time::UnscaledNow(); }

void AudioSystem::OpenSoundCard() { opening = std::async(std::launch::async, AudioDevice::OpenSoundCard); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> value) { device = std::move(value); }

void AudioSystem::SetPaused(bool value) {
  paused = value;
  if (device) device->SetPaused(paused);
}

void AudioSystem::Update() {
  // Polls without blocking the frame; get() leaves the future invalid, so each opening is taken
  // once.
  if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    SetDevice(opening.get());
    if (!device) Log::Info("There is no sound card: playing silently");
    // A pause set while the card was opening had no device to reach.
    if (device && paused) device->SetPaused(true);
  }
  for (const Ref<AudioSource>& source : sources) {
    if (source) Guard(source, [&] { source->Advance(); });
  }
  if (device) device->Update(Time::UnscaledDelta());
}

float AudioSystem::ListenerX() const { return listeners.empty() ? 0 : listeners.back()->Object().Position().x; }
