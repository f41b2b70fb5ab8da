#include "game/activities/makeup/MakeUpCamera.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(MakeUpCamera)

namespace {

// A screen that falls short of a shape by this little counts as that shape.
constexpr float ASPECT_THRESHOLD = 0.05f;
constexpr float WIDE_ASPECT = 16.f / 9;
constexpr float NARROW_PAINTING_Z = 0;
constexpr float MOVE_DURATION = 0.5f;

float DepthFor(float aspect) {
  if (aspect >= WIDE_ASPECT) return MakeUpCamera::DEFAULT_Z_POS;
  if (aspect >= 1.6f) return -0.5f;
  return aspect >= 4.f / 3 ? -1.5f : -1.78f;
}

}  // namespace

Camera& MakeUpCamera::Camera() const { return *mainCamera; }

void MakeUpCamera::AdaptToAspectRatio() {
  aspectRatio = mainCamera->Aspect() + ASPECT_THRESHOLD;
  if (DepthFor(aspectRatio) != zPos) CameraZoom(DepthFor(aspectRatio), false);
}

void MakeUpCamera::CameraZoom(float zPosition, bool hasMakeUpEventStarted) {
  zPos = hasMakeUpEventStarted && aspectRatio < WIDE_ASPECT ? NARROW_PAINTING_Z : zPosition;
  const float height = hasMakeUpEventStarted ? HeightKeepingMirrorTop(zPos) : 0;
  Tween::CancelAll(mainCamera);
  Tween::Move(mainCamera, {0, height, zPos}, MOVE_DURATION).Ease(EaseType::easeOutSine);
}

// Seen from height h and distance d, the mirror's top at height y stands (y - h) / d above the middle of the view: h
// keeps that what it is from the resting camera, at height 0.
float MakeUpCamera::HeightKeepingMirrorTop(float depth) const {
  const Bounds bounds = mirror->WorldBounds();
  const float restingDistance = bounds.Center().z - DepthFor(aspectRatio);
  if (restingDistance <= 0) return 0;
  return bounds.max.y * (1 - (bounds.Center().z - depth) / restingDistance);
}
