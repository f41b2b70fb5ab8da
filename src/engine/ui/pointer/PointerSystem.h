#pragma once

#include <map>

#include "engine/base/Singleton.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "engine/ui/pointer/Raycaster.h"

struct Touch;

// Turns each finger into the calls of PointerHandlers.h. It works whatever the time scale.
class PointerSystem : public Singleton<PointerSystem> {
 public:
  // Everything under the pixel, over all raycasters, topmost first.
  std::vector<PointerHit> RaycastAll(Vec2 pixel) const;
  // The topmost of these; empty if there is none.
  Ref<GameObject> HitAt(Vec2 pixel) const;

  // How many pixels a finger moves before it drags.
  int DragThreshold() const { return dragThreshold; }
  void SetDragThreshold(int pixels) { dragThreshold = pixels; }

  const std::vector<Ref<Raycaster>>& Raycasters() const { return raycasters; }
  void AddRaycaster(Ref<Raycaster> raycaster) { raycasters.push_back(raycaster); }
  void RemoveRaycaster(Ref<Raycaster> raycaster) { std::erase(raycasters, raycaster); }

  // The engine calls it once a frame, before the updates.
  void Update();

 private:
  struct Finger {
    PointerEvent event;
    Ref<GameObject> pressTarget;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    std::vector<Ref<GameObject>> hovered;  // from the object under it up to the root
    std::vector<PointerHit> hitsAtPress;
  };

  std::vector<PointerHit> Raycast(Vec2 pixel, bool topmostOnly) const;
  void Press(const Touch& touch);
  void Move(Finger& finger, Vec2 position);
  void BeginDrag(Finger& finger);
  void Lift(Finger& finger, bool canceled);
  static void Hover(Finger& finger, Ref<GameObject> object);
  static bool IsStillOnClickTarget(const Finger& finger);

  std::vector<Ref<Raycaster>> raycasters;
  std::map<int, Finger> fingers;
  int dragThreshold = 10;
};
