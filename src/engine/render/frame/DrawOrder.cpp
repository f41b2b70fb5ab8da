/*
 * Gives each renderer, and each sorting group with something to draw, a 64-bit key of scope, order
 * and depth, sorts them all at once, then walks the scene's entries and descends into a group
 * where its entry stands. Scope 0 is the scene and scope n the group at index n - 1. Fill needs a
 * list already reset to the right view, since depth is measured along its forward direction.
 * Sprite masks are written late, when a renderer that heeds them comes up.
 */
#include "engine/render/frame/DrawOrder.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/RenderWorld.h"
#include "engine/render/sprites/SortingGroup.h"
#include "engine/render/sprites/SpriteMask.h"

namespace {

constexpr uint32_t SCENE = 0;
constexpr uint32_t NO_SCOPE = std::numeric_limits<uint32_t>::max();
constexpr int SCOPE_SHIFT = 48;
constexpr int ORDER_SHIFT = 32;
constexpr int ORDER_REACH = 32768;

// Bits that sort as the number does, without giving up any of its precision.
uint32_t SortableBits(float value) {
  constexpr uint32_t SIGN = 0x80000000;
  const auto bits = std::bit_cast<uint32_t>(value + 0.0f);  // the sum turns -0 into 0
  // Negative numbers are flipped whole, so that larger magnitudes sort lower, and the others move
  // above them: -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF, 0 gives 0x80000000 and 1 gives
  // 0xBF800000.
  return bits & SIGN ? ~bits : bits | SIGN;
}

}  // namespace

void DrawOrder::Fill(DrawList& target, const std::vector<Renderer*>& renderers, const Camera* camera) {
  list = &target;
  byDepth = camera != nullptr;
  writtenMasks = NO_SCOPE;
  entries.clear();

  FindGroups();
  scopes[SCENE] = Scope{};
  for (const uint32_t scope : touched) scopes[scope] = Scope{};
  touched.clear();
  if (camera) AddMasks(*camera);
  for (Renderer* renderer : renderers) {
    const GameObject& object = renderer->Object();
    entries.push_back(
        {KeyOf(Reach(ScopeOf(&object)), renderer->SortingOrder(), object), renderer->Serial(), renderer, SCENE});
  }
  // The serial settles equal keys, because std::sort promises no order among equals.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.serial < b.serial; });
  // Going backwards leaves each scope with the lowest index among its entries.
  for (size_t i = entries.size(); i-- > 0;) scopes[entries[i].key >> SCOPE_SHIFT].firstEntry = i;
  DrawScope(SCENE);
}

// A group never leaves its object, so the table stays right until a group is switched on or off.
void DrawOrder::FindGroups() {
  const RenderWorld& world = RenderWorld::Instance();
  if (groupsFound && foundGroupChanges == world.GroupChanges()) return;
  groupsFound = true;
  foundGroupChanges = world.GroupChanges();
  const auto& groups = world.Groups();
  scopes.assign(groups.size() + 1, Scope{});
  // The old scope numbers may lie past the end of the new table.
  touched.clear();
  scopeOfGroup.clear();
  for (uint32_t scope = 1; scope < scopes.size(); ++scope)
    scopeOfGroup.emplace_back(&groups[scope - 1]->Object(), scope);
  // Of two groups on one object, the later one holds: the search finds the last of equal objects.
  std::ranges::sort(scopeOfGroup);
}

uint32_t DrawOrder::Reach(uint32_t scope) {
  if (scope == SCENE || std::exchange(scopes[scope].reached, true)) return scope;
  touched.push_back(scope);
  const SortingGroup& group = *RenderWorld::Instance().Groups()[scope - 1];
  // The search starts at the parent, since the object itself would lead back to this group.
  scopes[scope].parent = Reach(ScopeOf(group.Object().Parent().Get()));
  entries.push_back(
      {KeyOf(scopes[scope].parent, group.SortingOrder(), group.Object()), group.Serial(), nullptr, scope});
  return scope;
}

void DrawOrder::AddMasks(const Camera& camera) {
  for (const Ref<SpriteMask>& mask : RenderWorld::Instance().masks) {
    if (!camera.Layers().Contains(mask->Object().GetLayer())) continue;
    const uint32_t scope = ScopeOf(&mask->Object());
    scopes[scope].masks.push_back(mask.Get());
    // Noted even if nothing in the group is drawn, or its masks would pile up from one fill to the
    // next.
    touched.push_back(scope);
  }
}

uint32_t DrawOrder::ScopeOf(const GameObject* object) const {
  if (scopeOfGroup.empty()) return SCENE;
  for (; object; object = object->Parent().Get()) {
    const auto found =
        std::ranges::upper_bound(scopeOfGroup, object, {}, &std::pair<const GameObject*, uint32_t>::first);
    if (found != scopeOfGroup.begin() && found[-1].first == object) return found[-1].second;
  }
  return SCENE;
}

uint64_t DrawOrder::KeyOf(uint32_t scope, int order, const GameObject& object) const {
  // Clamped and moved to 0 through 65535, so that an order cannot spill into the scope's bits: -1
  // gives 32767, and 40000 gives 65535.
  const uint64_t rank = std::clamp(order, -ORDER_REACH, ORDER_REACH - 1) + ORDER_REACH;
  // The camera's own place is left out: it is the same for all, and subtracting it would cost precision.
  const float nearness = byDepth ? -glm::dot(object.Position(), list->GetView().forward) : 0;
  // Farther things get lower keys and are painted first: distances of 10 and 3 along the view
  // count as -10 and -3.
  return uint64_t{scope} << SCOPE_SHIFT | rank << ORDER_SHIFT | SortableBits(nearness);
}

void DrawOrder::DrawScope(uint32_t scope) {
  // The sort has put a scope's entries side by side, so the first key of another scope ends the
  // walk.
  for (size_t i = scopes[scope].firstEntry; i < entries.size() && entries[i].key >> SCOPE_SHIFT == scope; ++i) {
    entries[i].renderer ? Draw(*entries[i].renderer, scope) : DrawScope(entries[i].group);
  }
}

void DrawOrder::Draw(Renderer& renderer, uint32_t scope) {
  if (renderer.GetMaskInteraction() != MaskInteraction::None) WriteMasks(scope);
  list->SetMaskInteraction(renderer.GetMaskInteraction());
  Guard(renderer, [&] { list->AddRenderer(renderer); });
}

// A scope without masks shares those of the nearest scope around it that has some, so going from
// one to the other writes nothing anew.
void DrawOrder::WriteMasks(uint32_t scope) {
  while (scope != SCENE && scopes[scope].masks.empty()) scope = scopes[scope].parent;
  if (std::exchange(writtenMasks, scope) == scope) return;
  list->BeginSpriteMasks();
  // A group's masks add to those of the scopes around it, the scene's included; masks in sibling
  // or inner groups stay out.
  for (;; scope = scopes[scope].parent) {
    for (const SpriteMask* mask : scopes[scope].masks) mask->Draw(*list);
    if (scope == SCENE) break;
  }
  list->EndSpriteMasks();
}
