/*
 * Moves the layers of a chunk past the camera by how far the climb has come from the chunk's own
 * index, and hides them when it is far off. Nothing moves until Init has given the shift distance;
 * after that JumperSky supplies the current index.
 */
#include "game/minigames/jumper/scenery/BackgroundChunk.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace MiniGames::Jumper {

REGISTER(BackgroundChunk)

void BackgroundChunk::Init(float shiftDistance, float additionalOffset) {
  repositionDistance = shiftDistance;
  positionOffset = additionalOffset;
  isInitiated = true;
  SetShown(active);
}

void BackgroundChunk::OnUpdate() {
  if (!isInitiated) return;
  const int ahead = chunkIndex - jumperChunkIndex;
  if (handOverHand) {
    SetShown(true);
    // With a visibilityDistance of 2, chunk 3 leaps to 7 when the jumper reaches index 5.
    if (ahead <= -visibilityDistance) chunkIndex += 2 * visibilityDistance;
  } else {
    SetShown(std::abs(ahead) <= visibilityDistance || (active && visibilityObject && visibilityObject->IsVisible()));
  }
  if (!active) return;

  // Adds back one repositionDistance for each shift past this chunk's index, so that the layers do
  // not jump when the world is shifted.
  const float climbed =
      gameCamera->Object().Position().y + repositionDistance * static_cast<float>(jumperChunkIndex - chunkIndex);
  for (const BackgroundLayer& layer : layers) {
    const float y = positionOffset + layer.distance * climbed + layer.offsetFromY;
    layer.backgroudLayerObject->SetLocalPosition({0, y, layer.distanceFromCam});
  }
}

void BackgroundChunk::SetShown(bool isShown) {
  active = isShown;
  for (const BackgroundLayer& layer : layers) layer.backgroudLayerObject->SetActive(isShown);
}

}  // namespace MiniGames::Jumper
