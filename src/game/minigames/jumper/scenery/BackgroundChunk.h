#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Camera;
class Renderer;

namespace MiniGames::Jumper {

struct BackgroundLayer {
  Ref<GameObject> backgroudLayerObject;
  float distance = 5;  // How far it moves for each unit of the climb: -1 with the platforms, nearer 0 when far away.
  float offsetFromY = 0;
  float distanceFromCam = 25;
  RECORD_FIELDS(backgroudLayerObject, distance, offsetFromY, distanceFromCam)
};

// The scenery of one stretch of the climb, as a child of the camera. Its layers pass the middle of the screen when the
// world has been shifted `chunkIndex` times, and are shown only around then.
class BackgroundChunk : public Component {
 public:
  // After the camera has moved.
  static constexpr int EXECUTION_ORDER = 1;

  void Init(float shiftDistance, float additionalOffset);
  void SetJumperChunkIndex(int index) { jumperChunkIndex = index; }

 private:
  void OnUpdate() override;
  void SetShown(bool isShown);

  std::vector<BackgroundLayer> layers;
  int chunkIndex = 0;
  int visibilityDistance = 2;
  bool handOverHand = false;               // Leaps ahead when it has fallen behind, and so repeats for ever.
  OptionalRef<Renderer> visibilityObject;  // Keeps the chunk for as long as it is in sight.
  Ref<Camera> gameCamera;

  bool isInitiated = false;
  bool active = false;
  int jumperChunkIndex = 0;
  float repositionDistance = 0;
  float positionOffset = 0;
  DESIGNER_FIELDS(BackgroundChunk, Component, layers, chunkIndex, visibilityDistance, handOverHand, visibilityObject,
                  gameCamera)
};

}  // namespace MiniGames::Jumper
