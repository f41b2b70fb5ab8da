/*
 * Turns a play's target into objects of the running game. One walk over the scene tests each
 * object's path, class and filters; the target's field, if it has one, then leads from a match to
 * the object it refers to. The public functions share this search and differ in how many matches
 * they take and in what they do when nothing fits: some return nothing, while RequireObject and
 * Aim throw. The failure text comes from searching again under looser conditions, so that it can
 * tell a missing object from one switched off.
 */
#include "playtest/inspect/Finder.h"

#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "playtest/PlayFailure.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/Reach.h"
#include "playtest/inspect/Tree.h"
#include "playtest/script/Comparison.h"

namespace Playtest {
namespace {

// Referent reads the component as soon as the target has a field, so a target with a field must
// name a class too.
struct Match {
  Ref<GameObject> object;
  // Empty if the target names no class.
  Ref<Component> component;
};

// Compares whole names from the last one back, going up a parent each time. For "Room/Shelf", an
// object `Shelf` leaves "Room/", and its parent must then match "Room". For "TopShelf" the same
// object leaves "Top", which ends in no slash, so half a name does not match.
bool PathEndsWith(const GameObject& object, std::string_view pathEnd) {
  if (!pathEnd.ends_with(object.Name())) return false;
  pathEnd.remove_suffix(object.Name().size());
  if (pathEnd.empty()) return true;
  if (!pathEnd.ends_with('/')) return false;
  pathEnd.remove_suffix(1);
  return object.Parent() ? PathEndsWith(*object.Parent(), pathEnd) : pathEnd.empty();
}

// A field whose way ends at something absent fails the filter whatever its value is; an empty
// reference is still compared, as the text "null".
bool Passes(const Component& component, const Target::Filter& filter) {
  const auto value = FieldOf(component, filter.field);
  return value && Comparison{.value = filter.value}.HoldsFor(TextOf(*value));
}

// Every match in the scene's order, until `visit` returns true.
template <typename Visit>
void VisitMatches(const Target& target, Inactive inactive, Visit visit) {
  if (target.point) return;
  for (const Ref<GameObject>& object : AllObjects(inactive)) {
    if (!target.pathEnd.empty() && !PathEndsWith(*object, target.pathEnd)) continue;
    if (target.className.empty()) {
      if (visit(Match{object})) return;
      continue;
    }
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
      const auto passes = [&](const Target::Filter& filter) { return Passes(*component, filter); };
      // The class has to be tested before the filters: FieldOf throws for a class without the
      // field, so filtering a component of another class would fail the play.
      if (component && component->TypeOf().Is(target.className) && std::ranges::all_of(target.filters, passes)) {
        if (visit(Match{object, component})) return;
        // An object counts once, even if several of its components would pass.
        break;
      }
    }
  }
  // Without this, a misspelt class would look the same as one that has no object at the moment. It
  // is reached when no visit has ended the walk.
  if (!target.className.empty() && !TypeInfo::IsKnown(target.className)) {
    throw PlayFailure("the name of a component class", target.className);
  }
}

Match FirstMatch(const Target& target, Inactive inactive = Inactive::Skip) {
  Match first;
  VisitMatches(target, inactive, [&](const Match& match) {
    first = match;
    return true;
  });
  return first;
}

// Active or not.
Ref<GameObject> Referent(const Match& match, const Target& target) {
  if (!match.object || target.field.empty()) return match.object;
  const auto value = FieldOf(*match.component, target.field);
  // An absent value and an empty reference both mean no object; a number or a text here is a
  // mistake in the play, and throws below.
  if (!value || value->IsNull()) return nullptr;
  if (!ObjectOf(*value)) throw PlayFailure(fmt::format("{} to refer to an object", target.text), TextOf(*value));
  return ObjectOf(*value);
}

// What the filtered fields hold on the objects that the filters turned down.
std::string DescribeRejected(Target target) {
  const std::vector<Target::Filter> filters = std::exchange(target.filters, {});
  std::vector<std::string> rejected;
  for (const Ref<GameObject>& object : AllObjects()) {
    const Ref<Component> component = ComponentOfClass(*object, target.className);
    if (!component) continue;
    std::string text = object->Name();
    for (const Target::Filter& filter : filters) {
      // Gives, for example, `Cat[mood=sad]` for a cat that a filter on another mood turned down.
      text += fmt::format("[{}={}]", filter.field, TextOf(FieldOf(*component, filter.field).value_or(Node())));
    }
    rejected.push_back(text);
  }
  return rejected.empty() ? "no such object" : "only " + Strings::Join(rejected, ", ");
}

}  // namespace

Ref<GameObject> FindObject(const Target& target) {
  // The first match decides: if its field leads to nothing or to an inactive object, later matches
  // are not tried. The walk has skipped inactive matches, but a reference can lead to an inactive
  // object, hence the second check.
  const Ref<GameObject> object = Referent(FirstMatch(target), target);
  return object && object->IsActiveInHierarchy() ? object : nullptr;
}

std::vector<Ref<GameObject>> FindObjects(const Target& target) {
  std::vector<Ref<GameObject>> found;
  VisitMatches(target, Inactive::Skip, [&](const Match& match) {
    const Ref<GameObject> object = Referent(match, target);
    // Two matches that refer to the same object put it into the list twice.
    if (object && object->IsActiveInHierarchy()) found.push_back(object);
    return false;
  });
  return found;
}

Ref<GameObject> RequireObject(const Target& target) {
  const Ref<GameObject> object = FindObject(target);
  if (!object) throw PlayFailure("an active object " + target.text, DescribeMissing(target));
  return object;
}

std::optional<std::string> ReadField(const Target& target) {
  const Match match = FirstMatch(target);
  const auto value = match.component ? FieldOf(*match.component, target.field) : std::nullopt;
  return value ? std::optional(TextOf(*value)) : std::nullopt;
}

Vec2 Aim(const Target& target) {
  if (target.point) {
    const Vec2 fraction = *target.point;
    if (glm::clamp(fraction, 0.f, 1.f) != fraction) throw PlayFailure("fractions from 0 to 1", target.text);
    // The play counts its fractions from the top left, the screen its pixels from the bottom left,
    // so the height is turned over. On a screen of 1000 by 500, (0.25, 0.2) becomes (250, 400).
    // The limit keeps a fraction of 1 on the last pixel, 999 and not 1000.
    return glm::min(Vec2(fraction.x, 1 - fraction.y) * Screen::Size(), Screen::Size() - 1.f);
  }
  const Ref<GameObject> object = RequireObject(target);
  const auto point = ReachablePoint(*object);
  if (!point) throw PlayFailure(target.text + " on screen", DescribePlace(*object));
  return *point;
}

// Meant for after a failed search: it takes the failure as given, and would call an active object
// that fits switched off.
std::string DescribeMissing(const Target& target) {
  if (target.point) return "a point, which is no object";
  Match match = FirstMatch(target);
  // Inactive objects come second, so that one of them is not blamed while an active match exists
  // whose field is the real cause.
  if (!match.object) match = FirstMatch(target, Inactive::Include);
  if (!match.object) return target.filters.empty() ? "no such object" : DescribeRejected(target);
  if (!match.object->IsActiveInHierarchy()) return match.object->Path() + " is switched off";

  const Ref<GameObject> referent = Referent(match, target);
  if (referent) return referent->Path() + " is switched off";
  return fmt::format("{} has nothing in {}", match.object->Path(), target.field);
}

}  // namespace Playtest
