/*
 * Colours the sky from the height climbed and passes the number of world shifts on to the chunks
 * of scenery. Init must come first, as the shift distance and the gradient are read from its
 * preset. BeginSpaceFlight switches to the gradient of the flight, measured from the height of
 * lift-off, and ArriveInSpace switches back to height colours with the new preset.
 */
#include "game/minigames/jumper/scenery/JumperSky.h"

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/materials/MaterialProperties.h"
#include "game/minigames/jumper/scenery/BackgroundChunk.h"

namespace MiniGames::Jumper {

REGISTER(JumperSky)

namespace {

constexpr float FLIGHT_GRADIENT_MULTIPLIER = 0.007f;
// The flight covers ten chunks and counts as five. For the far planets, the offset makes up the difference.
constexpr int FLIGHT_CHUNKS = 5;
constexpr float SPACE_CHUNK_OFFSET = -12.812f;

constexpr float STAR_TRAIL_TIME = 3.88f;
constexpr float STAR_TRAIL_RATE = 80;
constexpr float STAR_TRAIL_LIFETIME = 2;
constexpr float STAR_TRAIL_LEAST_SPEED = 0.25f;

}  // namespace

void JumperSky::Init(Asset<JumperPresetData> data) {
  preset = std::move(data);
  chunkList = Object().GetComponentsInChildren<BackgroundChunk>();
  InitChunks(0);
}

void JumperSky::InitChunks(float additionalOffset) {
  for (const Ref<BackgroundChunk>& chunk : chunkList) chunk->Init(preset->repositionDistance, additionalOffset);
}

void JumperSky::Advance(int chunks) {
  chunkIndex += chunks;
  for (const Ref<BackgroundChunk>& chunk : chunkList) chunk->SetJumperChunkIndex(chunkIndex);
}

void JumperSky::BeginSpaceFlight() {
  liftOffHeight = CameraHeight();
  EnableStarTrailParticles();
}

void JumperSky::EnableStarTrailParticles() {
  rocketParticles->rate = STAR_TRAIL_RATE;
  rocketParticles->lifetime = STAR_TRAIL_LIFETIME;
  rocketParticles->Play();
  // The tween runs down to 0 but the stars never go slower than the least speed, so they still
  // drift until the emitter stops.
  Tween::Value(this, 1, 0, STAR_TRAIL_TIME)
      .OnUpdate(this, [this](float speed) { rocketParticles->speed = std::max(speed, STAR_TRAIL_LEAST_SPEED); })
      .OnComplete(this, [this] { rocketParticles->Stop(); });
}

void JumperSky::ArriveInSpace(Asset<JumperPresetData> data) {
  preset = std::move(data);
  // While this holds a value, the preset's own gradient is ignored.
  liftOffHeight.reset();
  // The chunks keep their own copy of the shift distance, so they need the one from the new
  // preset.
  InitChunks(SPACE_CHUNK_OFFSET);
  Advance(FLIGHT_CHUNKS);
  // This must follow Advance. If the index was 3, it is now 8 and the sky counts from 8, so the
  // space gradient starts with no shifts behind it, while the chunks go on from the full count.
  chunkOffsetForSpaceTransition = chunkIndex;
  for (const Ref<GameObject>& stars : regularStarChunks) stars->SetActive(false);
}

float JumperSky::CameraHeight() const { return gameCamera->Object().Position().y; }

void JumperSky::OnLateUpdate() {
  if (!preset) return;
  const float halfHeight = gameCamera->OrthographicSize();
  // The orthographic size is half the height of the view. A size of 10 at an aspect of 0.5 makes
  // the quad 10 wide and 20 high, which just fills the screen.
  skyRenderer->Object().SetLocalScale({2 * halfHeight * gameCamera->Aspect(), 2 * halfHeight, 1});

  const auto colorAt = [&](float edge) {
    if (liftOffHeight)
      return spaceTransitionGradient.Evaluate(FLIGHT_GRADIENT_MULTIPLIER * (CameraHeight() - *liftOffHeight));
    const float shifted = preset->repositionDistance * static_cast<float>(chunkIndex - chunkOffsetForSpaceTransition);
    // The edge is plus or minus half the view's height, so the top and the bottom read different
    // places in the gradient. In flight the edge plays no part and both get the same colour.
    const float height = CameraHeight() + shifted + edge * preset->skyHeightMultiplier;
    return preset->skyGradient.Evaluate(preset->skyGradientMultiplier * height);
  };
  skyRenderer->Properties().SetColor("_TopColor", colorAt(halfHeight));
  skyRenderer->Properties().SetColor("_BottomColor", colorAt(-halfHeight));
}

}  // namespace MiniGames::Jumper
