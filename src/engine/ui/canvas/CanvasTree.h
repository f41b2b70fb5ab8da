#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/frame/DrawList.h"
#include "engine/ui/pointer/Raycaster.h"

class Canvas;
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
// has been compared. What lies above the canvas is kept in the same way, while the objects above it are the same and
// have the same components, as their components stamps tell.
class CanvasTree {
 public:
  void Draw(const GameObject& top, DrawList& list);
  void Raycast(const GameObject& top, const View& view, Vec2 pixel, std::vector<PointerHit>& hits);
  // The first canvas on the highest object above `top` that has one; null if none has.
  const Canvas* OutermostAbove(const GameObject& top);

  // What the walks read of an object besides its graphic. Most objects have none of it, so it lies apart.
  struct Extras {
    CanvasGroup* group = nullptr;
    CanvasGroup* firstGroup = nullptr;  // whether it is enabled or not, as Control::IsInteractable finds it
    Control* control = nullptr;
    Mask* mask = nullptr;                 // only with a graphic, whose shape it is
    const RectTransform* clip = nullptr;  // its rectangle, where a RectMask or a Mask cuts what lies below
    uint32_t firstRenderer = 0;           // its renderers drawn among the graphics, in `renderers`
    uint32_t rendererCount = 0;
    bool cutsToRect = false;  // a RectMask
  };
  // An object that is walked, and its enabled graphic.
  struct Node {
    static constexpr uint32_t NO_EXTRAS = UINT32_MAX;

    const GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    uint32_t end = 0;  // the node after the last one below it
    uint32_t extras = NO_EXTRAS;
  };

 private:
  // An object above the canvas, and its canvas groups in `aboveGroups`.
  struct Above {
    uint64_t componentsStamp = 0;
    uint32_t firstGroup = 0;
    uint32_t groupCount = 0;
  };

  void Refresh(const GameObject& top);
  void Add(const GameObject& object);
  void RefreshAbove(const GameObject& top);
  // The group whose alpha counts at each object above, and whether controls below it work.
  template <class Visitor>
  void VisitAbove(const GameObject& top, Visitor visit);

  std::vector<Node> nodes;
  std::vector<Extras> extras;
  std::vector<Renderer*> renderers;
  uint64_t stamp = 0;
  std::vector<Above> above;  // from the parent up
  std::vector<CanvasGroup*> aboveGroups;
  const Canvas* outermost = nullptr;
  uint64_t shapesSeen = UINT64_MAX;  // the last shape stamp of all when the objects above were looked at
};
