/*
 * Turns the raw touch samples of a frame into shared records and routes each new one. An update
 * first refreshes the records of fingers already down, then makes a record for each sample that
 * has just begun. The interface is asked before the world, and the camera is offered what no
 * Touchable took or what a Touchable lets it share. As the records are shared, receivers see
 * position and phase change without being called again.
 */
#include "game/core/input/InputManager.h"

#include <algorithm>

#include "engine/base/Singleton.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/core/input/AnimalBase.h"
#include "game/core/input/CameraDrag.h"
#include "game/core/input/InputBlocker.h"

REGISTER(InputManager)

namespace {

struct TopRaycaster : Singleton<TopRaycaster> {
  Ref<Raycaster> raycaster;
};

std::vector<Ref<Raycaster>> CanvasesFrontToBack() {
  std::vector<Ref<Raycaster>> canvases;
  // Inactive canvases are listed too, because the list is built only once and one of them may be
  // shown later.
  for (const Ref<Canvas>& canvas : FindComponents<Canvas>(Inactive::Include)) canvases.emplace_back(canvas);
  std::ranges::stable_sort(canvases, std::greater(), &Raycaster::RaycastRank);
  return canvases;
}

Ref<Touchable> TouchableOf(const GameObject& object) {
  const Ref<Collideable> area = object.GetComponent<Collideable>();
  return area ? area->GetTouchable() : nullptr;
}

}  // namespace

Ref<GameObject> InputManager::GetCollisionObject(Vec3 worldPoint) {
  const Ref<Collider2D> collider = Physics2D::OverlapPoint(worldPoint);
  return collider ? &collider->Object() : nullptr;
}

void InputManager::SetTopRaycaster(Ref<Raycaster> raycaster) { TopRaycaster::Instance().raycaster = raycaster; }

void InputManager::OnCreate() {
  // A list given by the scene is kept as it stands; only an empty one is filled.
  if (ClaimInstance() && uiRaycasters.empty()) uiRaycasters = CanvasesFrontToBack();
}

// The loading screen's canvas is among every canvas found, and is asked first, once.
void InputManager::OnStart() {
  const Ref<Raycaster> top = TopRaycaster::Instance().raycaster;
  if (!top) return;
  std::erase(uiRaycasters, top);
  uiRaycasters.insert(uiRaycasters.begin(), top);
}

void InputManager::RemoveRayCaster(Ref<Raycaster> raycaster) {
  const auto found = std::ranges::find(uiRaycasters, raycaster);
  if (found != uiRaycasters.end()) uiRaycasters.erase(found);
}

void InputManager::OnUpdate() {
  if (!gameCamera || IsBlocked()) return;
  // Has to run before the dispatch: a record made in this frame still has a sample that says
  // Began, and would be cancelled here at once.
  RefreshTouches();
  for (const Touch& sample : Input::Touches()) {
    if (sample.phase == TouchPhase::Began) Dispatch(sample);
  }
}

bool InputManager::IsBlocked() const {
  return std::ranges::any_of(inputBlockingItems, [](const auto& blocker) { return blocker && blocker->IsBlocking(); });
}

void InputManager::RefreshTouches() {
  const std::span<const Touch> samples = Input::Touches();
  for (const SharedTouch& record : activeTouches) {
    const auto sample = std::ranges::find(samples, record->touch.fingerId, &Touch::fingerId);
    if (sample == samples.end() || sample->phase == TouchPhase::Began) {
      record->touch.phase = TouchPhase::Canceled;  // It lifted unseen, and its number may be a new finger's by now.
    } else {
      record->touch = *sample;
      record->UpdatePos();
    }
    record->active = !record->TouchPhaseConcluded();
  }
  // Whoever still holds a finished record keeps it alive and can read its last phase; it is just
  // not refreshed any more.
  std::erase_if(activeTouches, [](const SharedTouch& record) { return !record->active; });
}

void InputManager::Dispatch(const Touch& sample) {
  const SharedTouch& touch = activeTouches.emplace_back(std::make_shared<QuobTouch>(sample, gameCamera));
  const Ref<GameObject> element = InterfaceAt(sample.position);
  uiWasHit = static_cast<bool>(element);
  // An element without a Touchable still stops the touch, so neither the world nor the camera gets
  // it.
  if (!element) {
    DispatchToWorld(touch);
  } else if (const Ref<Touchable> touchable = TouchableOf(*element)) {
    touchable->OnTouch(touch);
  }
}

Ref<GameObject> InputManager::InterfaceAt(Vec2 pixel) const {
  std::vector<PointerHit> hits;
  for (const Ref<Raycaster>& raycaster : uiRaycasters) {
    if (raycaster) raycaster->Raycast(pixel, hits);
    // The first canvas with a hit decides, and those behind it are not asked.
    if (!hits.empty()) return hits.front().object;
  }
  return nullptr;
}

void InputManager::DispatchToWorld(const SharedTouch& touch) {
  bool taken = false;
  for (const Ref<Collider2D>& collider : Physics2D::OverlapPointAll(touch->pos)) {
    const Ref<Touchable> touchable = collider ? TouchableOf(collider->Object()) : nullptr;
    if (!touchable) continue;
    taken = true;
    touchable->OnTouch(touch);
    // The Touchable may be gone after its own OnTouch, so it is checked again before it is asked
    // anything more.
    if (!touchable) return;
    if (camMov && touchable->CameraMovementAllowed()) camMov->BeginDragging(touch);
    // One that transfers lets the next collider have the touch as well, and the camera may then be
    // offered it again.
    if (!touchable->TransferTouch()) return;
  }
  // Any Touchable that was hit rules this out, even one that forbids camera movement.
  if (camMov && !taken) camMov->BeginDragging(touch);
}

void InputManager::OnAnimalDragStart(AnimalBase& animal) {
  std::erase(draggingAnimals, nullptr);
  // A creature that is already listed keeps its place, but the event is raised all the same.
  if (std::ranges::count(draggingAnimals, Ref(&animal)) == 0) draggingAnimals.emplace_back(animal);
  onAnimalDragStart.Raise();
}

void InputManager::OnAnimalDragEnd(AnimalBase& animal) {
  std::erase(draggingAnimals, &animal);
  onAnimalDragEnd.Raise();
}

std::vector<Ref<AnimalBase>> InputManager::DraggingAnimals() const {
  std::vector<Ref<AnimalBase>> living = draggingAnimals;
  std::erase(living, nullptr);
  return living;
}

void InputManager::DropAllDraggingAnimals() {
  // Walks over a copy, since ending a drag may take creatures off the list. The check inside skips
  // those that an earlier drop has destroyed or already ended.
  for (const Ref<AnimalBase>& animal : DraggingAnimals()) {
    if (animal && std::ranges::count(draggingAnimals, animal) > 0) animal->OnDragEnd(false);
  }
  if (camMov) camMov->ClearTouch();
}

void InputManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) LoseInput();
}

void InputManager::OnApplicationPause(bool paused) {
  if (paused) LoseInput();
}

void InputManager::LoseInput() {
  OnApplicationInputLoss.Raise();
  DropAllDraggingAnimals();
}
