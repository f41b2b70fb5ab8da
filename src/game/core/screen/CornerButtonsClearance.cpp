#include "game/core/screen/CornerButtonsClearance.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

REGISTER(CornerButtonsClearance)

// Its parts stay the same while they come and go, so they are found once rather than each frame.
void CornerButtonsClearance::OnStart() { renderers = Object().GetComponentsInChildren<Renderer>(Inactive::Include); }

void CornerButtonsClearance::OnLateUpdate() {
  if (Object().ShapeStamp() == hiddenAtShape) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !camera->IsOrthographic()) return;

  // What it draws, from where it stands unmoved.
  Bounds drawn{Vec3(Math::INFINITE), Vec3(-Math::INFINITE)};
  for (const Ref<Renderer>& renderer : renderers) {
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    const Bounds box = renderer->WorldBounds();
    drawn = {glm::min(drawn.min, box.min), glm::max(drawn.max, box.max)};
  }
  if (drawn.min.x > drawn.max.x) {
    hiddenAtShape = Object().ShapeStamp();
    return;
  }
  drawn.min.x -= shifted;
  drawn.max.x -= shifted;

  const Vec3 eye = camera->Object().Position();
  const float halfHeight = camera->OrthographicSize();
  const float halfWidth = halfHeight * camera->Aspect();
  const float corner = CORNER * 2 * halfHeight + gap;
  float shift = 0;
  const float left = eye.x - halfWidth + corner - drawn.min.x;
  const float right = eye.x + halfWidth - corner - drawn.max.x;
  // Below the buttons, or in a view too narrow for both corners, it stays in its place.
  if (drawn.max.y > eye.y + halfHeight - corner && left <= right) {
    shift = std::clamp(std::clamp(0.f, left, right), -reach, reach);
  }
  // Moving it passes the change on to all that it holds, so only a new shift does.
  if (shift == shifted) return;
  Object().SetPosition(Object().Position() + Vec3(shift - shifted, 0, 0));
  shifted = shift;
}
