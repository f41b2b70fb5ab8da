#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/audio/music/Track.h"

class AudioSource;

// One layer of the rooms' music: positional sources under one parent. The first source carries the layer's clip.
struct MusicAndVolume {
  Vec2 initialPosition;
  Ref<GameObject> parentObject;
  std::vector<Ref<AudioSource>> sources;
  float volume = 1;
  RECORD_FIELDS(initialPosition, parentObject, sources, volume)

  void OnLoaded() const;
};

// The music of the rooms. Its three layers start and stop together, and where the camera is decides which is heard.
class MainGameMusic : public Component {
 public:
  using Layers = std::vector<std::pair<WorldTypeMusic, MusicAndVolume>>;

  // Called once, by the MusicController.
  void AddSources();
  const Layers& AllSources() const { return allSources; }

  // Starts all layers from the top.
  void FadeIn();
  void FadeOut();

  void SetMusicVolume(WorldTypeMusic type, float volume);
  void ResetMusicVolume(WorldTypeMusic type);
  void DecreaseBeachMusicVolume();
  void ResetBeachMusicVolume() { ResetMusicVolume(WorldTypeMusic::Beach); }

  // A scene of its own brings a layer to its camera, or pushes one out of earshot.
  void SetMusicSourcePosition(WorldTypeMusic type, Vec2 localPosition);
  void ResetMusicSourcePosition(WorldTypeMusic type);
  void ResetAllSourcePositions();

  void OnCreate() override;

 private:
  const MusicAndVolume& Find(WorldTypeMusic type) const;
  Routine RaiseLayers();
  Routine LowerLayers();
  Routine ShiftVolumes(float perSecond);

  MusicAndVolume gardenMusic;
  MusicAndVolume roomMusic;
  MusicAndVolume beachMusic;
  Layers allSources;
  DESIGNER_FIELDS(MainGameMusic, Component, gardenMusic, roomMusic, beachMusic)
};
