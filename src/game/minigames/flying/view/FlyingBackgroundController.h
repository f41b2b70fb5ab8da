#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/minigames/flying/LevelType.h"

class FlyingGameCamera;
class Sprite;
class SpriteRenderer;
class Template;

// A stretch of scenery: a template for each layer of the background, as wide as startX to endX.
struct StageBackgroundChunkData {
  std::vector<Asset<Template>> layers;
  float startX = 0;
  float endX = 10;
  float Length() const { return std::abs(startX - endX); }
  const std::vector<Asset<Template>>& Layers() const { return layers; }
  RECORD_FIELDS(layers, startX, endX)
};

// One island's, or the bonus run's, background: its ground and the stretches its layers are filled with.
class FlyingGameStageBackgroundData : public Resource {
 public:
  const Asset<Sprite>& Ground() const { return ground; }
  const Asset<Sprite>& Sky() const { return sky; }
  const std::vector<StageBackgroundChunkData>& Chunks() const { return backgroundChunks; }
  const std::optional<StageBackgroundChunkData>& TransitionChunk() const { return transitionChunk; }

  void OnLoaded() override;

 private:
  Asset<Sprite> ground;
  Asset<Sprite> sky;
  std::vector<StageBackgroundChunkData> backgroundChunks;
  std::optional<StageBackgroundChunkData> transitionChunk;
  DESIGNER_FIELDS(FlyingGameStageBackgroundData, Resource, ground, sky, backgroundChunks, transitionChunk)
};

// Layers that scroll, each at its own share of the level's progress.
class BackgroundControllerBase : public Component {
 public:
  struct FlyingBackgroundLayer {
    std::string name;
    Ref<GameObject> layer;
    float layerChangeSpeed = 1;
    GameObject& LayerParent() const { return *layer; }
    float LayerSpeed() const { return layerChangeSpeed; }
    void UpdatePos(float distance) const;
    RECORD_FIELDS(name, layer, layerChangeSpeed)
  };

  void UpdateBackground(float progress);
  const std::vector<FlyingBackgroundLayer>& Layers() const { return layers; }
  float MaxDistance() const { return maxDistance; }
  void SetMaxDistance(float value) { maxDistance = value; }

 protected:
  std::vector<FlyingBackgroundLayer> layers;
  float maxDistance = 0;
  float progress = 0;
  DESIGNER_FIELDS(BackgroundControllerBase, Component, layers)
};

// Fills the layers with stretches of scenery, never the same one twice running, until they cover the level and a bit
// more for the parrot's flight out.
class FlyingBackgroundController : public BackgroundControllerBase {
 public:
  void Init(float halfCameraWidth, const FlyingGameStageBackgroundData& data, LevelType level);
  void OnAspectChangeUpdateOffsets(const FlyingGameCamera& camera);
  // What is placed stays; a wider screen only adds.
  void OnAspectChange(const FlyingGameStageBackgroundData& data, const FlyingGameCamera& camera, float endLevelX,
                      float additionalExtendPercentage);
  void FillBackground(const FlyingGameStageBackgroundData& data, float visibleX);
  bool ExtendLayers(const FlyingGameStageBackgroundData& data, float visibleX);
  std::pair<float, bool> ExtendLayer(const FlyingBackgroundLayer& layer, int layerIndex,
                                     const StageBackgroundChunkData& chunkData, float distance, float visibleX);
  static bool IsLayerCompleted(float distance, float visibleX, float layerSpeed) {
    return visibleX <= distance / layerSpeed;
  }
  void UpdateExtension(float extensionProgress);
  void ClearAssets();
  int SpawnedCount() const { return static_cast<int>(spawned.size()); }

 private:
  float parallaxSpeed = 1;
  // How far the ground's top stands above the screen's bottom edge, whatever the screen's shape.
  float groundRise = 0.96f;
  Ref<SpriteRenderer> ground;
  Ref<SpriteRenderer> sky;

  std::vector<std::pair<float, bool>> layerDistances;
  const StageBackgroundChunkData* lastChunk = nullptr;
  std::vector<Ref<GameObject>> spawned;
  float screenWidth = 0;  // the visible width, in the units that the layers' coverage is measured in
  float maxDistanceWithExtension = 0;
  float endLevelX = 0;
  DESIGNER_FIELDS(FlyingBackgroundController, BackgroundControllerBase, parallaxSpeed, groundRise, ground, sky)
};
