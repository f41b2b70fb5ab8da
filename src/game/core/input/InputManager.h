#pragma once

#include <vector>

#include "engine/scene/SingleInstance.h"
#include "game/core/input/QuobTouch.h"

class AnimalBase;
class CameraDrag;
class InputBlocker;
class Raycaster;

// Gives each finger that comes down to the interface, or else to the Touchables under it and to the camera's drag, and
// keeps its QuobTouch fresh until it lifts. While it is blocked or disabled it does neither; a finger that lifted
// meanwhile is cancelled afterwards. It also knows which creatures are being dragged.
class InputManager : public Component, public SingleInstance<InputManager> {
 public:
  // Before those who read the touches.
  static constexpr int EXECUTION_ORDER = -100;

  // The object of the nearest 2D collider at that place; empty if there is none.
  static Ref<GameObject> GetCollisionObject(Vec3 worldPoint);
  // For the loading screen, which outlasts scenes: every InputManager that starts from now on asks this one first.
  static void SetTopRaycaster(Ref<Raycaster> raycaster);

  // It is asked after all the others.
  void AddRayCaster(Ref<Raycaster> raycaster) { uiRaycasters.push_back(raycaster); }
  void RemoveRayCaster(Ref<Raycaster> raycaster);
  // Whether the last finger that came down, in whatever frame, landed on the interface.
  bool UIWasHitThisFrame() const { return uiWasHit; }
  // Empty in a scene whose camera cannot be dragged.
  Ref<CameraDrag> CamMovement() const { return camMov; }

  void OnAnimalDragStart(AnimalBase& animal);
  void OnAnimalDragEnd(AnimalBase& animal);
  // In the order in which they were picked up.
  std::vector<Ref<AnimalBase>> DraggingAnimals() const;
  bool IsDraggingAnimal() const { return !DraggingAnimals().empty(); }
  // Also lets go of the camera.
  void DropAllDraggingAnimals();

  Event<> onAnimalDragStart;
  Event<> onAnimalDragEnd;
  // The game lost the focus or was paused; the dragged creatures are dropped next.
  Event<> OnApplicationInputLoss;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  bool IsBlocked() const;
  void RefreshTouches();
  void Dispatch(const Touch& sample);
  Ref<GameObject> InterfaceAt(Vec2 pixel) const;
  void DispatchToWorld(const SharedTouch& touch);
  void LoseInput();

  OptionalRef<Camera> gameCamera;  // Without it nothing is dispatched.
  OptionalRef<CameraDrag> camMov;
  std::vector<Ref<Raycaster>> uiRaycasters;  // Asked in this order. None given: every canvas, front to back.
  std::vector<Ref<InputBlocker>> inputBlockingItems;

  std::vector<SharedTouch> activeTouches;
  std::vector<Ref<AnimalBase>> draggingAnimals;
  bool uiWasHit = false;

  SHOWN_STATE(UIWasHitThisFrame(), IsDraggingAnimal())
  DESIGNER_FIELDS(InputManager, Component, gameCamera, camMov, uiRaycasters, inputBlockingItems)
};
