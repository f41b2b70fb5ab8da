/*
 * Builds a scrolling background from stretches of scenery and moves its layers with the level's
 * progress. Init sets the sprites and the starting edge of the layers, OnAspectChange works out
 * the distances and fills the layers, and UpdateBackground then scrolls them. UpdateExtension
 * takes over past the level's end. Filling keeps a running edge for each layer, so a later call
 * for a wider screen continues from there.
 */
#include "game/minigames/flying/view/FlyingBackgroundController.h"

#include "engine/base/maths/Random.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/flying/view/FlyingGameCamera.h"

REGISTER(FlyingGameStageBackgroundData)
REGISTER(BackgroundControllerBase)
REGISTER(FlyingBackgroundController)

namespace {

constexpr float BONUS_SKY_HEIGHT = 20;

}  // namespace

// Every filling pass after the first leaves out the stretch used last, so there must be two to choose from.
void FlyingGameStageBackgroundData::OnLoaded() {
  if (backgroundChunks.size() < 2) throw BadContent("a stage needs at least 2 background chunks");
  for (const StageBackgroundChunkData& chunk : backgroundChunks) {
    // ExtendLayer picks the template by layer index, so chunks of unequal size would fail in
    // mid-fill, depending on the random pick.
    if (chunk.layers.size() != backgroundChunks.front().layers.size())
      throw BadContent("every chunk needs a template for each layer");
    // A stretch without length would not move a layer's edge, and FillBackground would loop
    // forever.
    if (chunk.Length() <= 0) throw BadContent("a chunk must have a length");
  }
}

void BackgroundControllerBase::FlyingBackgroundLayer::UpdatePos(float distance) const {
  Vec3 position = layer->LocalPosition();
  // With a speed of 0.5, a maximum distance of 100 and progress 0.4, the distance passed in is -40
  // and the layer stands at -20.
  position.x = layerChangeSpeed * distance;
  layer->SetLocalPosition(position);
}

void BackgroundControllerBase::UpdateBackground(float value) {
  progress = Math::Clamp01(value);
  for (const FlyingBackgroundLayer& layer : layers) layer.UpdatePos(-progress * maxDistance);
}

void FlyingBackgroundController::Init(float halfCameraWidth, const FlyingGameStageBackgroundData& data,
                                      LevelType level) {
  if (data.Sky()) sky->SetSprite(data.Sky());
  // The bonus run has no separate ground: its ground sprite is stretched over the sky renderer,
  // which keeps its width, and the ground renderer is turned off.
  if (level == LevelType::Bonus) {
    const Vec2 size = sky->Size();
    sky->SetSprite(data.Ground());
    sky->SetDrawMode(SpriteDrawMode::Sliced);
    sky->SetSize({size.x, BONUS_SKY_HEIGHT});
    Vec3 position = sky->Object().Position();
    position.y = 0;
    sky->Object().SetPosition(position);
    ground->SetEnabled(false);
  }
  // Stays zero until OnAspectChange knows the level's length. Layers start filling half a camera
  // width left of the origin.
  maxDistance = 0;
  while (layerDistances.size() < layers.size()) layerDistances.emplace_back(-halfCameraWidth, false);
  if (level != LevelType::Bonus) {
    // Read before the sprite changes, so the size set in the scene can be put back afterwards.
    const Vec2 size = ground->Size();
    ground->SetSprite(data.Ground());
    if (size.x > 0 && size.y > 0) ground->SetSize(size);
  }
}

void FlyingBackgroundController::OnAspectChangeUpdateOffsets(const FlyingGameCamera& camera) {
  Object().SetLocalScale(camera.RemapBasedOnAspect(1.12f, 1));
  Vec3 position = Object().Position();
  position.x = camera.RemapBasedOnAspect(2.49f, -0.04f);
  Object().SetPosition(position);
  // The view grows shorter as the screen grows wider: the ground keeps to the bottom edge, not to the middle.
  Vec3 groundAt = ground->Object().LocalPosition();
  // With the default rise of 0.96 and a half height of 5, the ground sits at -4.04.
  groundAt.y = groundRise - camera.HalfHeight();
  ground->Object().SetLocalPosition(groundAt);
}

void FlyingBackgroundController::OnAspectChange(const FlyingGameStageBackgroundData& data,
                                                const FlyingGameCamera& camera, float levelEndX,
                                                float additionalExtendPercentage) {
  const float k = 1 + additionalExtendPercentage;
  maxDistanceWithExtension = k * parallaxSpeed * levelEndX;
  endLevelX = levelEndX;
  maxDistance = parallaxSpeed * levelEndX;
  screenWidth = k * parallaxSpeed * 2 * camera.GetScreenSide();
  // With an extension of 0.2, a parallax speed of 1, a level end of 100, a screen side of 5 and
  // the object at x 0, this asks for 1.2 * 110 = 132. The object's x counts too, so
  // OnAspectChangeUpdateOffsets should run first.
  FillBackground(data, k * parallaxSpeed * (2 * camera.GetScreenSide() + levelEndX + Object().Position().x));
}

void FlyingBackgroundController::FillBackground(const FlyingGameStageBackgroundData& data, float visibleX) {
  while (!ExtendLayers(data, visibleX)) {
  }
}

bool FlyingBackgroundController::ExtendLayers(const FlyingGameStageBackgroundData& data, float visibleX) {
  std::vector<const StageBackgroundChunkData*> candidates;
  for (const StageBackgroundChunkData& chunk : data.Chunks()) {
    // Compared by address and not dereferenced, so after a switch to other data nothing is left
    // out.
    if (&chunk != lastChunk) candidates.push_back(&chunk);
  }
  const StageBackgroundChunkData& chunk = *Random::Pick(candidates);
  lastChunk = &chunk;
  bool done = true;
  for (size_t i = 0; i < layers.size(); ++i) {
    auto& [distance, completed] = layerDistances[i];
    // A slow layer scrolls by less, but still has to fill the screen's width at the end.
    const float speed = layers[i].layerChangeSpeed;
    // With visibleX 132, a screen width of 12 and speed 0.5 the goal is 144, which the layer meets
    // at an edge of 72: 60 units of scrolling plus the 12 on screen. Speeds must be above zero.
    const float layerVisibleX = visibleX + screenWidth * (1 / speed - 1);
    // The edge is tested again because a wider screen can ask more of a layer that was complete
    // before.
    if (completed && distance / speed >= layerVisibleX) continue;
    std::tie(distance, completed) = ExtendLayer(layers[i], static_cast<int>(i), chunk, distance, layerVisibleX);
    if (!completed) done = false;
  }
  return done;
}

std::pair<float, bool> FlyingBackgroundController::ExtendLayer(const FlyingBackgroundLayer& layer, int layerIndex,
                                                               const StageBackgroundChunkData& chunkData,
                                                               float distance, float visibleX) {
  if (IsLayerCompleted(distance, visibleX, layer.layerChangeSpeed)) return {distance, true};
  // In the layer's own units, so that stretches meet whatever the background's scale.
  const Ref<GameObject> scenery =
      Instantiate(chunkData.layers.at(static_cast<size_t>(layerIndex)), {.parent = layer.layer});
  // The edge is added to the template's own offset. From an edge of -5, a stretch of length 10
  // moves the next one to 5.
  scenery->SetLocalPosition(scenery->LocalPosition() + Vec3(distance, 0, 0));
  spawned.push_back(scenery);
  distance += chunkData.Length();
  return {distance, IsLayerCompleted(distance, visibleX, layer.layerChangeSpeed)};
}

void FlyingBackgroundController::UpdateExtension(float extensionProgress) {
  // Starts where UpdateBackground ends at full progress, so the scroll goes on without a jump;
  // halfway from 100 to 120 it is 110.
  const float distance = Math::Lerp(maxDistance, maxDistanceWithExtension, extensionProgress);
  for (const FlyingBackgroundLayer& layer : layers) layer.UpdatePos(-distance);
}

void FlyingBackgroundController::ClearAssets() {
  for (const Ref<GameObject>& object : spawned) {
    // A piece of scenery may already be gone, so the reference is tested first.
    if (object) object->Destroy();
  }
  spawned.clear();
}
