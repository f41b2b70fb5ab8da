/*
 * Fades the layers of the rooms' music together, by moving the volumes of their sources a little
 * each frame. AddSources has to come first: fades, volumes and positions all go through
 * allSources. A new fade stops the routine that is running, so two never pull at the same volumes.
 */
#include "game/core/audio/music/MainGameMusic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"

REGISTER(MainGameMusic)

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float DECREASED_BEACH_VOLUME = 0.3f;

}  // namespace

void MusicAndVolume::OnLoaded() const {
  if (sources.empty()) throw BadContent("a layer of music needs a source");
}

void MainGameMusic::OnCreate() {
  if (!Object().Parent()) Object().KeepAcrossScenes();
}

// The list holds copies, so a later change to one of the three fields would not reach it.
void MainGameMusic::AddSources() {
  allSources.emplace_back(WorldTypeMusic::Garden, gardenMusic);
  allSources.emplace_back(WorldTypeMusic::Room, roomMusic);
  allSources.emplace_back(WorldTypeMusic::Beach, beachMusic);
}

const MusicAndVolume& MainGameMusic::Find(WorldTypeMusic type) const {
  const auto found = std::ranges::find(allSources, type, &Layers::value_type::first);
  if (found == allSources.end()) throw std::logic_error("the layers of music have not been added");
  return found->second;
}

void MainGameMusic::FadeIn() {
  StopAllRoutines();
  StartRoutine(RaiseLayers());
}

void MainGameMusic::FadeOut() {
  StopAllRoutines();
  StartRoutine(LowerLayers());
}

Routine MainGameMusic::RaiseLayers() {
  for (const auto& [type, layer] : allSources) {
    // Silence comes before Play, or the first moment would sound at the old volume.
    SetMusicVolume(type, 0);
    for (const Ref<AudioSource>& source : layer.sources) source->Play();
  }
  co_await ShiftVolumes(1 / FADE_SECONDS);
}

Routine MainGameMusic::LowerLayers() {
  co_await ShiftVolumes(-1 / FADE_SECONDS);
  // Runs only when the fade has reached its end. The volumes go back after the stop, so the jump
  // is not heard; a FadeIn that cuts in earlier skips this part.
  for (const auto& [type, layer] : allSources) {
    for (const Ref<AudioSource>& source : layer.sources) source->Stop();
    ResetMusicVolume(type);
  }
}

Routine MainGameMusic::ShiftVolumes(float perSecond) {
  for (float timer = 0; timer < FADE_SECONDS;) {
    timer += Time::Delta();
    for (const auto& [type, layer] : allSources) {
      for (const Ref<AudioSource>& source : layer.sources) {
        // The rate is the same for all layers, and the clamp stops each at its own volume. At 0.25
        // seconds a frame a layer of volume 0.5 is full after two frames, one of volume 1 after
        // four.
        source->SetVolume(Math::Clamp(source->Volume() + perSecond * Time::Delta(), 0, layer.volume));
      }
    }
    co_await EndOfFrame();
  }
}

void MainGameMusic::SetMusicVolume(WorldTypeMusic type, float volume) {
  for (const Ref<AudioSource>& source : Find(type).sources) source->SetVolume(volume);
}

void MainGameMusic::ResetMusicVolume(WorldTypeMusic type) { SetMusicVolume(type, Find(type).volume); }

void MainGameMusic::DecreaseBeachMusicVolume() { SetMusicVolume(WorldTypeMusic::Beach, DECREASED_BEACH_VOLUME); }

void MainGameMusic::SetMusicSourcePosition(WorldTypeMusic type, Vec2 localPosition) {
  Find(type).parentObject->SetLocalPosition({localPosition, 0});
}

void MainGameMusic::ResetMusicSourcePosition(WorldTypeMusic type) {
  SetMusicSourcePosition(type, Find(type).initialPosition);
}

void MainGameMusic::ResetAllSourcePositions() {
  for (const auto& [type, layer] : allSources) ResetMusicSourcePosition(type);
}
