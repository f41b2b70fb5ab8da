#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"
#include "game/minigames/jumper/JumperPresetData.h"

class Camera;
class ParticleSystem;
class Renderer;

namespace MiniGames::Jumper {

class BackgroundChunk;

// All that lies behind the platforms: the sky's colour by height, and the chunks of scenery below this object.
class JumperSky : public Component {
 public:
  void Init(Asset<JumperPresetData> data);
  // The world has been shifted down so many more times.
  void Advance(int chunks = 1);
  // Until the arrival the colours follow the rocket, and stars streak past.
  void BeginSpaceFlight();
  void ArriveInSpace(Asset<JumperPresetData> data);

 private:
  void OnLateUpdate() override;
  void InitChunks(float additionalOffset);
  void EnableStarTrailParticles();
  float CameraHeight() const;

  Ref<Camera> gameCamera;
  Ref<Renderer> skyRenderer;  // A quad of one unit.
  Gradient spaceTransitionGradient;
  Ref<ParticleSystem> rocketParticles;
  std::vector<Ref<GameObject>> regularStarChunks;  // Hidden in space.

  Asset<JumperPresetData> preset;
  std::vector<Ref<BackgroundChunk>> chunkList;
  int chunkIndex = 0;
  int chunkOffsetForSpaceTransition = 0;  // Where the sky's colours count from.
  std::optional<float> liftOffHeight;
  DESIGNER_FIELDS(JumperSky, Component, gameCamera, skyRenderer, spaceTransitionGradient, rocketParticles,
                  regularStarChunks)
  SHOWN_STATE(chunkIndex)
};

}  // namespace MiniGames::Jumper
