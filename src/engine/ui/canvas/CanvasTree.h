#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/frame/DrawList.h"
#include "engine/ui/pointer/Raycaster.h"

class CanvasGroup;
class Control;
class Graphic;
class Mask;
class RectTransform;
class Renderer;

// The two walks over the objects of one canvas. They agree, so that a finger hits what is seen on top.
// Which objects are walked, and which of their components each walk reads, is found once and kept, in the order they
// are drawn, until the shape stamp of the canvas's object changes. The pointers kept are to objects and components
// below that object: none can go away without changing that stamp, and nothing is read through them before the stamp
// has been compared.
class CanvasTree {
 public:
  void Draw(const GameObject& top, DrawList& list);
  void Raycast(const GameObject& top, const View& view, Vec2 pixel, std::vector<PointerHit>& hits);

  // An object that is walked: itself, and the enabled components that the walks read on it.
  struct Node {
    const GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    CanvasGroup* firstGroup = nullptr;  // whether it is enabled or not, as Control::IsInteractable finds it
    Control* control = nullptr;
    Mask* mask = nullptr;                 // only with a graphic, whose shape it is
    const RectTransform* clip = nullptr;  // its rectangle, where a RectMask or a Mask cuts what lies below
    uint32_t end = 0;                     // the node after the last one below it
    uint32_t firstRenderer = 0;           // its renderers drawn among the graphics, in `renderers`
    uint16_t rendererCount = 0;
    bool cutsToRect = false;  // a RectMask
  };

 private:
  void Refresh(const GameObject& top);
  void Add(const GameObject& object);

  std::vector<Node> nodes;
  std::vector<Renderer*> renderers;
  uint64_t stamp = 0;
};
