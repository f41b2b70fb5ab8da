#include "engine/ui/canvas/CanvasTree.h"

#include <unordered_map>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Control.h"

namespace {

using Node = CanvasTree::Node;

// The classes that a canvas looks for in each object's components, a bit for each.
class PartKinds {
 public:
  enum : unsigned { CANVAS = 1, GRAPHIC = 2, GROUP = 4, CONTROL = 8, MASK = 16, RECT_MASK = 32, RENDERER = 64 };

  // For the class and all its bases. A class's bases never change, so each class is walked once, the first time.
  unsigned Of(const TypeInfo& type) const {
    const auto [known, isNew] = walked.try_emplace(&type, 0);
    if (isNew) known->second = Walk(type);
    return known->second;
  }

 private:
  unsigned Walk(const TypeInfo& type) const {
    unsigned kinds = 0;
    for (const TypeInfo* above = &type; above; above = above->base) {
      for (const auto& [kind, bit] : bits) kinds |= above == kind ? bit : 0;
    }
    return kinds;
  }

  mutable std::unordered_map<const TypeInfo*, unsigned> walked;
  const std::pair<const TypeInfo*, unsigned> bits[7] = {
      {&Canvas::StaticType(), CANVAS},    {&Graphic::StaticType(), GRAPHIC}, {&CanvasGroup::StaticType(), GROUP},
      {&Control::StaticType(), CONTROL},  {&Mask::StaticType(), MASK},       {&RectMask::StaticType(), RECT_MASK},
      {&Renderer::StaticType(), RENDERER}};
};

// The enabled components of one object that a canvas cares about.
struct Parts {
  explicit Parts(const GameObject& object) {
    static const PartKinds KINDS;
    for (const auto& component : object.Components()) {
      const unsigned kinds = KINDS.Of(component->TypeOf());
      if (kinds & PartKinds::CANVAS) isCanvas = true;
      // As Control::IsInteractable finds it: the first, whether it is enabled or not.
      if ((kinds & PartKinds::GROUP) && !firstGroup) firstGroup = static_cast<CanvasGroup*>(component.get());
      if ((kinds & ~PartKinds::CANVAS) == 0 || !component->IsActiveAndEnabled()) continue;
      const auto take = [&]<class T>(T*& part, unsigned kind) {
        if (kinds & kind) part = static_cast<T*>(component.get());
      };
      take(graphic, PartKinds::GRAPHIC);
      take(group, PartKinds::GROUP);
      take(control, PartKinds::CONTROL);
      take(mask, PartKinds::MASK);
      take(rectMask, PartKinds::RECT_MASK);
      take(renderer, PartKinds::RENDERER);
    }
    if (!graphic) mask = nullptr;
  }

  bool isCanvas = false;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  CanvasGroup* firstGroup = nullptr;
  Control* control = nullptr;
  Mask* mask = nullptr;
  RectMask* rectMask = nullptr;
  Renderer* renderer = nullptr;
};

bool TurnsOffControls(const CanvasGroup* firstGroup) {
  return firstGroup && firstGroup->IsEnabled() && !firstGroup->IsInteractable();
}

// What an object inherits from those above it.
struct Shade {
  Color tint;
  const Graphic* singledOut = nullptr;  // a control's target, which alone takes the second tint
  Color singledOutTint;
  bool controlsWork = true;  // unless a canvas group at or above the object turns them off
};

template <class Visitor>
void VisitAbove(const GameObject& top, Visitor visit) {
  for (Ref<GameObject> above = top.Parent(); above; above = above->Parent()) visit(Parts(*above));
}

struct Drawing {
  const std::vector<Node>& nodes;
  const std::vector<Renderer*>& renderers;
  DrawList& list;

  void Draw(uint32_t index, Shade shade) const {
    const Node& node = nodes[index];
    if (node.group) shade.tint.a *= node.group->Alpha();
    if (TurnsOffControls(node.firstGroup)) shade.controlsWork = false;
    const Vec3 scale = node.object->LocalScale();
    if (shade.tint.a <= 0 || scale.x == 0 || scale.y == 0) return;
    if (node.control && node.control->Target()) {
      shade.singledOut = node.control->Target().Get();
      shade.singledOutTint = node.control->StateColor(shade.controlsWork);
    } else if (node.control) {
      shade.tint = shade.tint * node.control->StateColor(shade.controlsWork);
    }

    if (node.graphic && node.graphic->Alpha() > 0 && (!node.mask || node.mask->ShowsGraphic())) {
      node.graphic->Draw(list, node.graphic == shade.singledOut ? shade.tint * shade.singledOutTint : shade.tint);
    }
    for (uint32_t i = node.firstRenderer; i < node.firstRenderer + node.rendererCount; ++i) {
      if (renderers[i]->DrawnByParent()) list.AddRenderer(*renderers[i]);
    }

    if (node.cutsToRect) list.PushClip(node.clip->WorldCorners());
    if (node.mask) {
      list.BeginMask(node.mask->IsInverted());
      node.graphic->Draw(list, Color::WHITE);
      list.EndMask();
    }
    for (uint32_t child = index + 1; child < node.end; child = nodes[child].end) Draw(child, shade);
    if (node.mask) list.PopMask();
    if (node.cutsToRect) list.PopClip();
  }
};

struct Probe {
  const std::vector<Node>& nodes;
  const View& view;
  Vec2 pixel;
  std::vector<PointerHit>& hits;

  bool IsIn(const RectTransform& rectangle, const Rect& area) const {
    const std::optional<Vec2> local = rectangle.ScreenToLocal(pixel, view);
    return local && area.Contains(*local);
  }

  bool PassesMask(const Node& node) const {
    if (!node.cutsToRect && (!node.mask || node.mask->IsInverted())) return true;
    return IsIn(*node.clip, node.clip->LocalRect());
  }

  void Visit(uint32_t index) const {
    const Node& node = nodes[index];
    if (node.group && !node.group->BlocksRaycasts()) return;
    if (PassesMask(node)) VisitBackwards(index + 1, node.end);
    const Graphic* graphic = node.graphic;
    if (graphic && graphic->IsRaycastTarget() && IsIn(graphic->Rectangle(), graphic->TouchRect())) {
      hits.push_back({graphic->Object()});
    }
  }

  // The siblings from `child` up to `end`, the last first, as the topmost is hit first.
  void VisitBackwards(uint32_t child, uint32_t end) const {
    if (child >= end) return;
    VisitBackwards(nodes[child].end, end);
    Visit(child);
  }
};

}  // namespace

void CanvasTree::Refresh(const GameObject& top) {
  if (!nodes.empty() && stamp == top.ShapeStamp()) return;
  nodes.clear();
  renderers.clear();
  Add(top);
  stamp = top.ShapeStamp();
}

void CanvasTree::Add(const GameObject& object) {
  const Parts parts(object);
  const uint32_t index = static_cast<uint32_t>(nodes.size());
  Node& node = nodes.emplace_back(Node{.object = &object,
                                       .graphic = parts.graphic,
                                       .group = parts.group,
                                       .firstGroup = parts.firstGroup,
                                       .control = parts.control,
                                       .mask = parts.mask,
                                       .cutsToRect = parts.rectMask != nullptr});
  if (parts.rectMask || parts.mask) node.clip = object.GetComponent<RectTransform>().Get();
  if (parts.renderer) {
    node.firstRenderer = static_cast<uint32_t>(renderers.size());
    for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
      if (renderer->IsActiveAndEnabled()) renderers.push_back(renderer.Get());
    }
    node.rendererCount = static_cast<uint16_t>(renderers.size() - node.firstRenderer);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    if (child.IsActiveSelf() && !Parts(child).isCanvas) Add(child);
  }
  nodes[index].end = static_cast<uint32_t>(nodes.size());
}

void CanvasTree::Draw(const GameObject& top, DrawList& list) {
  Shade shade;
  VisitAbove(top, [&](const Parts& above) {
    if (above.group) shade.tint.a *= above.group->Alpha();
    if (TurnsOffControls(above.firstGroup)) shade.controlsWork = false;
  });
  Refresh(top);
  Drawing{nodes, renderers, list}.Draw(0, shade);
}

void CanvasTree::Raycast(const GameObject& top, const View& view, Vec2 pixel, std::vector<PointerHit>& hits) {
  bool blocks = true;
  VisitAbove(top, [&](const Parts& above) { blocks &= !above.group || above.group->BlocksRaycasts(); });
  if (!blocks) return;
  Refresh(top);
  Probe{nodes, view, pixel, hits}.Visit(0);
}
