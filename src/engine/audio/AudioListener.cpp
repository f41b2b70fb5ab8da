/*
 * Enters each listener in AudioSystem's list when it is enabled, so the newest stands last, and
 * clamps the shared volume there.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

REGISTER(AudioListener)

float AudioListener::Volume() { return AudioSystem::Instance().listenerVolume; }
void AudioListener::SetVolume(float volume) { AudioSystem::Instance().listenerVolume = Math::Clamp01(volume); }

void AudioListener::OnEnable() { AudioSystem::Instance().listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(AudioSystem::Instance().listeners, this); }
