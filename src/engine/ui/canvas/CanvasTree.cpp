/*
 * Flattens the objects of a canvas into an array of nodes in drawing order, then walks it to draw
 * the graphics or to find those under a pixel. Refresh rebuilds the array when the top object's
 * shape stamp has changed, while RefreshAbove keeps a separate record of the canvases and groups
 * above. Draw and Raycast take in the groups above, refresh, and walk from node 0. The nodes hold
 * plain pointers, so a walk has to follow a refresh.
 */
#include "engine/ui/canvas/CanvasTree.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Control.h"

namespace {

using Node = CanvasTree::Node;
using Extras = CanvasTree::Extras;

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
      // Bits add up along the bases: a Canvas is also a Renderer, so it gets 1 + 64 = 65.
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

const PartKinds& Kinds() {
  static const PartKinds KINDS;
  return KINDS;
}

// The enabled components of one object that a canvas cares about.
struct Parts {
  explicit Parts(const GameObject& object) {
    const PartKinds& KINDS = Kinds();
    for (const auto& component : object.Components()) {
      const unsigned kinds = KINDS.Of(component->TypeOf());
      // Noted before the test for enabled: a canvas that is off still keeps its objects out of the
      // outer canvas.
      if (kinds & PartKinds::CANVAS) isCanvas = true;
      // As Control::IsInteractable finds it: the first, whether it is enabled or not.
      if ((kinds & PartKinds::GROUP) && !firstGroup) firstGroup = static_cast<CanvasGroup*>(component.get());
      if ((kinds & ~PartKinds::CANVAS) == 0 || !component->IsActiveAndEnabled()) continue;
      const auto take = [&]<class T>(T*& part, unsigned kind) {
        // The bit vouches for the cast. A later enabled component of the same kind replaces an
        // earlier one.
        if (kinds & kind) part = static_cast<T*>(component.get());
      };
      take(graphic, PartKinds::GRAPHIC);
      take(group, PartKinds::GROUP);
      take(control, PartKinds::CONTROL);
      take(mask, PartKinds::MASK);
      take(rectMask, PartKinds::RECT_MASK);
      take(renderer, PartKinds::RENDERER);
    }
    // A mask takes its shape from the graphic, so without an enabled one it is dropped.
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

// The extras of a node, or none.
struct Walk {
  const std::vector<Node>& nodes;
  const std::vector<Extras>& extras;

  // Gives a shared empty one where a node has none, so that callers read the fields without a
  // test.
  const Extras& Of(const Node& node) const {
    static const Extras NONE;
    return node.extras == Node::NO_EXTRAS ? NONE : extras[node.extras];
  }
};

struct Drawing : Walk {
  const std::vector<Renderer*>& renderers;
  DrawList& list;

  // The shade is a copy, so what is changed here reaches the children but not the siblings.
  void Draw(uint32_t index, Shade shade) const {
    const Node& node = nodes[index];
    const Extras& more = Of(node);
    if (more.group) shade.tint.a *= more.group->Alpha();
    if (TurnsOffControls(more.firstGroup)) shade.controlsWork = false;
    const Vec3 scale = node.object->LocalScale();
    // Children inherit both the tint and the scale, so the whole branch is skipped.
    if (shade.tint.a <= 0 || scale.x == 0 || scale.y == 0) return;
    if (more.control && more.control->Target()) {
      shade.singledOut = more.control->Target().Get();
      shade.singledOutTint = more.control->StateColor(shade.controlsWork);
    } else if (more.control) {
      // With no target, the state colour goes to everything from here down.
      shade.tint = shade.tint * more.control->StateColor(shade.controlsWork);
    }

    if (node.graphic && node.graphic->Alpha() > 0 && (!more.mask || more.mask->ShowsGraphic())) {
      node.graphic->Draw(list, node.graphic == shade.singledOut ? shade.tint * shade.singledOutTint : shade.tint);
    }
    for (uint32_t i = more.firstRenderer; i < more.firstRenderer + more.rendererCount; ++i) {
      // The tree does not record whether a renderer is drawn by its parent, so that is asked on
      // each draw.
      if (renderers[i]->DrawnByParent()) list.AddRenderer(*renderers[i]);
    }

    // Pushed after the object's own graphic and renderers, so these are not cut, and popped in
    // reverse order once the children are drawn.
    if (more.cutsToRect) list.PushClip(more.clip->WorldCorners());
    if (more.mask) {
      list.BeginMask(more.mask->IsInverted());
      // White instead of the inherited tint, so that a fade from above does not thin the mask.
      node.graphic->Draw(list, Color::WHITE);
      list.EndMask();
    }
    // `end` is one past a node's branch, so this steps from sibling to sibling: if node 1 ends at
    // 3, node 2 is its child and node 3 the next sibling.
    for (uint32_t child = index + 1; child < node.end; child = nodes[child].end) Draw(child, shade);
    if (more.mask) list.PopMask();
    if (more.cutsToRect) list.PopClip();
  }
};

struct Probe : Walk {
  const View& view;
  Vec2 pixel;
  std::vector<PointerHit>& hits;

  bool IsIn(const RectTransform& rectangle, const Rect& area) const {
    const std::optional<Vec2> local = rectangle.ScreenToLocal(pixel, view);
    return local && area.Contains(*local);
  }

  bool PassesMask(const Extras& more) const {
    // Touches are tested against the rectangle, not the mask's shape; an inverted mask alone stops
    // none.
    if (!more.cutsToRect && (!more.mask || more.mask->IsInverted())) return true;
    return IsIn(*more.clip, more.clip->LocalRect());
  }

  void Visit(uint32_t index) const {
    const Node& node = nodes[index];
    const Extras& more = Of(node);
    if (more.group && !more.group->BlocksRaycasts()) return;
    // Children are drawn over their parent, so they go into the hits first. The mask test is only
    // for them, not for the object's own graphic.
    if (PassesMask(more)) VisitBackwards(index + 1, node.end);
    const Graphic* graphic = node.graphic;
    if (graphic && graphic->IsRaycastTarget() && IsIn(graphic->Rectangle(), graphic->TouchRect())) {
      hits.push_back({graphic->Object()});
    }
  }

  // The siblings from `child` up to `end`, the last first, as the topmost is hit first.
  void VisitBackwards(uint32_t child, uint32_t end) const {
    if (child >= end) return;
    // Goes on to the last sibling and visits on the way back, because the nodes link forwards
    // only. The recursion is as deep as there are siblings.
    VisitBackwards(nodes[child].end, end);
    Visit(child);
  }
};

}  // namespace

void CanvasTree::Refresh(const GameObject& top) {
  // The stamp means nothing until the first build, hence the test for an empty list.
  if (!nodes.empty() && stamp == top.ShapeStamp()) return;
  nodes.clear();
  extras.clear();
  renderers.clear();
  Add(top);
  stamp = top.ShapeStamp();
}

void CanvasTree::Add(const GameObject& object) {
  const Parts parts(object);
  // Kept as an index, because adding the children can move the vector's contents.
  const uint32_t index = static_cast<uint32_t>(nodes.size());
  nodes.push_back({.object = &object, .graphic = parts.graphic});
  if (parts.group || parts.firstGroup || parts.control || parts.mask || parts.rectMask || parts.renderer) {
    nodes[index].extras = static_cast<uint32_t>(extras.size());
    // This reference holds only until the children are added, as they may grow the vector.
    Extras& more = extras.emplace_back(Extras{.group = parts.group,
                                              .firstGroup = parts.firstGroup,
                                              .control = parts.control,
                                              .mask = parts.mask,
                                              .cutsToRect = parts.rectMask != nullptr});
    if (parts.rectMask || parts.mask) more.clip = object.GetComponent<RectTransform>().Get();
    if (parts.renderer) {
      more.firstRenderer = static_cast<uint32_t>(renderers.size());
      // Parts keeps one renderer, but an object may have several; they are stored in a row, so
      // that a start and a count describe them.
      for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
        if (renderer->IsActiveAndEnabled()) renderers.push_back(renderer.Get());
      }
      more.rendererCount = static_cast<uint32_t>(renderers.size() - more.firstRenderer);
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    // A canvas below draws its own branch, so it is left out here with all its children.
    if (child.IsActiveSelf() && !Parts(child).isCanvas) Add(child);
  }
  // Set last, when the whole branch has been added.
  nodes[index].end = static_cast<uint32_t>(nodes.size());
}

void CanvasTree::RefreshAbove(const GameObject& top) {
  // No object anywhere has gained or lost a parent or a component since the last look.
  if (shapesSeen == GameObject::LastShapeStamp()) return;
  shapesSeen = GameObject::LastShapeStamp();
  size_t depth = 0;
  Ref<GameObject> object = top.Parent();
  for (; object && depth < above.size(); object = object->Parent(), ++depth) {
    if (above[depth].componentsStamp != object->ComponentsStamp()) break;
  }
  // Both must run out together: a parent more or fewer also calls for a new record.
  if (!object && depth == above.size()) return;
  above.clear();
  aboveGroups.clear();
  outermost = nullptr;
  for (object = top.Parent(); object; object = object->Parent()) {
    Above& entry = above.emplace_back(
        Above{.componentsStamp = object->ComponentsStamp(), .firstGroup = static_cast<uint32_t>(aboveGroups.size())});
    const Canvas* canvas = nullptr;
    for (const auto& component : object->Components()) {
      const unsigned kinds = Kinds().Of(component->TypeOf());
      if (kinds & PartKinds::GROUP) aboveGroups.push_back(static_cast<CanvasGroup*>(component.get()));
      if ((kinds & PartKinds::CANVAS) && !canvas) canvas = static_cast<const Canvas*>(component.get());
    }
    entry.groupCount = static_cast<uint32_t>(aboveGroups.size() - entry.firstGroup);
    // The walk goes upwards, so the last canvas met is the outermost. It counts even when
    // disabled.
    if (canvas) outermost = canvas;
  }
}

template <class Visitor>
void CanvasTree::VisitAbove(const GameObject& top, Visitor visit) {
  RefreshAbove(top);
  for (const Above& entry : above) {
    const std::span<CanvasGroup* const> groups(aboveGroups.data() + entry.firstGroup, entry.groupCount);
    if (groups.empty()) continue;
    // As on the objects below: the alpha of the last enabled group, and the switch of the first group.
    const auto enabled = std::ranges::find_if(groups.rbegin(), groups.rend(), &CanvasGroup::IsActiveAndEnabled);
    visit(enabled == groups.rend() ? nullptr : *enabled, TurnsOffControls(groups.front()));
  }
}

const Canvas* CanvasTree::OutermostAbove(const GameObject& top) {
  RefreshAbove(top);
  return outermost;
}

void CanvasTree::Draw(const GameObject& top, DrawList& list) {
  Shade shade;
  VisitAbove(top, [&](const CanvasGroup* group, bool turnsOffControls) {
    // Groups above a nested canvas still fade it, and their alphas multiply: 0.5 and 0.5 leave
    // 0.25.
    if (group) shade.tint.a *= group->Alpha();
    if (turnsOffControls) shade.controlsWork = false;
  });
  Refresh(top);
  Drawing{{nodes, extras}, renderers, list}.Draw(0, shade);
}

void CanvasTree::Raycast(const GameObject& top, const View& view, Vec2 pixel, std::vector<PointerHit>& hits) {
  bool blocks = true;
  // One object above whose group lets fingers through is enough to skip the canvas. The switch for
  // controls is ignored, as a control that is off still catches them.
  VisitAbove(top, [&](const CanvasGroup* group, bool) { blocks &= !group || group->BlocksRaycasts(); });
  if (!blocks) return;
  Refresh(top);
  Probe{{nodes, extras}, view, pixel, hits}.Visit(0);
}
