#include "engine/ui/canvas/CanvasTree.h"

#include <unordered_map>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Control.h"

namespace {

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

  bool TurnsOffControls() const { return firstGroup && firstGroup->IsEnabled() && !firstGroup->IsInteractable(); }

  bool isCanvas = false;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  CanvasGroup* firstGroup = nullptr;
  Control* control = nullptr;
  Mask* mask = nullptr;
  RectMask* rectMask = nullptr;
  Renderer* renderer = nullptr;
};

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

void DrawRenderers(const GameObject& object, DrawList& list) {
  for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
    if (renderer->IsActiveAndEnabled() && renderer->DrawnByParent()) list.AddRenderer(*renderer);
  }
}

void DrawObject(const GameObject& object, const Parts& parts, Shade shade, DrawList& list) {
  if (parts.group) shade.tint.a *= parts.group->Alpha();
  if (parts.TurnsOffControls()) shade.controlsWork = false;
  if (shade.tint.a <= 0 || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
  if (parts.control && parts.control->Target()) {
    shade.singledOut = parts.control->Target().Get();
    shade.singledOutTint = parts.control->StateColor(shade.controlsWork);
  } else if (parts.control) {
    shade.tint = shade.tint * parts.control->StateColor(shade.controlsWork);
  }

  if (parts.graphic && parts.graphic->Alpha() > 0 && (!parts.mask || parts.mask->ShowsGraphic())) {
    parts.graphic->Draw(list, parts.graphic == shade.singledOut ? shade.tint * shade.singledOutTint : shade.tint);
  }
  if (parts.renderer) DrawRenderers(object, list);

  if (parts.rectMask) list.PushClip(object.GetComponent<RectTransform>()->WorldCorners());
  if (parts.mask) {
    list.BeginMask(parts.mask->IsInverted());
    parts.graphic->Draw(list, Color::WHITE);
    list.EndMask();
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    if (!child.IsActiveSelf()) continue;
    if (const Parts childParts(child); !childParts.isCanvas) DrawObject(child, childParts, shade, list);
  }
  if (parts.mask) list.PopMask();
  if (parts.rectMask) list.PopClip();
}

struct Probe {
  const View& view;
  Vec2 pixel;
  std::vector<PointerHit>& hits;

  bool IsIn(const RectTransform& rectangle, const Rect& area) const {
    const std::optional<Vec2> local = rectangle.ScreenToLocal(pixel, view);
    return local && area.Contains(*local);
  }

  bool PassesMask(const GameObject& object, const Parts& parts) const {
    if (!parts.rectMask && (!parts.mask || parts.mask->IsInverted())) return true;
    const RectTransform& rectangle = *object.GetComponent<RectTransform>();
    return IsIn(rectangle, rectangle.LocalRect());
  }

  void Visit(const GameObject& object, const Parts& parts) const {
    if (parts.group && !parts.group->BlocksRaycasts()) return;
    for (int i = PassesMask(object, parts) ? object.ChildCount() : 0; i-- > 0;) {
      const GameObject& child = object.Child(i);
      if (!child.IsActiveSelf()) continue;
      if (const Parts childParts(child); !childParts.isCanvas) Visit(child, childParts);
    }
    const Graphic* graphic = parts.graphic;
    if (graphic && graphic->IsRaycastTarget() && IsIn(graphic->Rectangle(), graphic->TouchRect())) {
      hits.push_back({graphic->Object()});
    }
  }
};

}  // namespace

void CanvasTree::Draw(const GameObject& top, DrawList& list) {
  Shade shade;
  VisitAbove(top, [&](const Parts& above) {
    if (above.group) shade.tint.a *= above.group->Alpha();
    if (above.TurnsOffControls()) shade.controlsWork = false;
  });
  DrawObject(top, Parts(top), shade, list);
}

void CanvasTree::Raycast(const GameObject& top, const View& view, Vec2 pixel, std::vector<PointerHit>& hits) {
  bool blocks = true;
  VisitAbove(top, [&](const Parts& above) { blocks &= !above.group || above.group->BlocksRaycasts(); });
  if (blocks) Probe{view, pixel, hits}.Visit(top, Parts(top));
}
