/*
 * Finds the 2D colliders under a pixel in two steps: a box query collects candidates along the
 * line of sight, then each is tested at the point where that line crosses its own depth. It takes
 * part in pointer raycasts only between OnEnable and OnDisable.
 */
#include "engine/ui/pointer/ColliderRaycaster.h"

#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/PointerSystem.h"

REGISTER(ColliderRaycaster)

namespace {

constexpr float SEARCH_MARGIN = 0.01f;

}  // namespace

// RaycastRank and Raycast use the camera without a null check and rely on this one.
void ColliderRaycaster::OnLoaded() {
  if (!GetComponent<Camera>()) throw BadContent("a collider raycaster needs a camera on its object");
}

void ColliderRaycaster::OnEnable() { PointerSystem::Instance().AddRaycaster(this); }

void ColliderRaycaster::OnDisable() { PointerSystem::Instance().RemoveRaycaster(this); }

Raycaster::Rank ColliderRaycaster::RaycastRank() const { return {GetComponent<Camera>()->Depth(), order}; }

// In perspective the line of sight meets each collider's plane at another x and y.
void ColliderRaycaster::Raycast(Vec2 pixel, std::vector<PointerHit>& hits) const {
  const Camera& camera = *GetComponent<Camera>();
  if (!IsActiveAndEnabled() || !camera.IsActiveAndEnabled()) return;
  const Vec3 from = camera.ScreenToWorld(Vec3(pixel, 0));
  const Vec3 to = camera.ScreenToWorld(Vec3(pixel, camera.FarClip()));
  // A collider's layer must be in both masks, this component's and the camera's.
  const Filter2D filter{.layers = {layers.bits & camera.Layers().bits}, .minZ = from.z, .maxZ = to.z};
  // The box spans the x and y that the line covers from its near to its far end. Where both ends
  // share x and y, only the margin gives it any area.
  for (const Ref<Collider2D>& collider :
       Physics2D::OverlapBoxAll((from + to) / 2.f, Vec2(glm::abs(to - from)) + SEARCH_MARGIN, 0, filter)) {
    GameObject& object = collider->Object();
    if (collider->OverlapPoint(camera.ScreenToPlane(pixel, object.Position().z))) hits.push_back({object});
  }
}
