/*
 * Turns the names written in an object's fields into objects, components and actions by searching
 * outwards from that object. References and dotted actions go through FindObject, which hands
 * plain names to Nearest, scope after scope, until Outer answers null at the top of the tree. A
 * name that leads nowhere, or to two objects equally near, ends in Fail on the node it was written
 * in.
 */
#include "engine/scene/building/TreeContext.h"

#include <fmt/core.h>

namespace {

// Matches from the last name backwards, one parent for each name: for `Panel/Title` the object
// must be Title and its parent Panel. The slash is required so that `SubTitle` does not match an
// object called Title.
bool PathEndsWith(const GameObject& object, std::string_view path) {
  if (!path.ends_with(object.Name()) || object.Name().empty()) return false;
  path.remove_suffix(object.Name().size());
  if (path.empty()) return true;
  return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

// The shallowest match below the scope; the scope itself only as a last resort.
GameObject* Nearest(const GameObject& scope, std::string_view path, const Node& place) {
  for (std::vector<const GameObject*> level{&scope}; !level.empty();) {
    std::vector<const GameObject*> next;
    GameObject* match = nullptr;
    for (const GameObject* parent : level) {
      for (int i = 0; i < parent->ChildCount(); ++i) {
        GameObject& child = parent->Child(i);
        next.push_back(&child);
        if (!PathEndsWith(child, path)) continue;
        // Two matches at one depth are an error, but a match further down is never reached, since
        // the search stops at the first level that has one.
        if (match) place.Fail(fmt::format("'{}' could be {} or {}", path, match->Path(), child.Path()));
        match = &child;
      }
    }
    if (match) return match;
    level = std::move(next);
  }
  return PathEndsWith(scope, path) ? const_cast<GameObject*>(&scope) : nullptr;
}

}  // namespace

const GameObject* TreeContext::Outer(const GameObject& scope) const {
  if (&scope == &top) return nullptr;
  return scope.Parent() ? scope.Parent().Get() : &top;
}

GameObject& TreeContext::FindObject(std::string_view path, const Node& place) const {
  const GameObject* found = nullptr;
  if (path == ".") {
    found = &self;
  } else if (path.starts_with('/')) {
    found = top.Find(path.substr(1)).Get();
  } else if (path.starts_with("..")) {
    std::string_view rest = path;
    // Each turn drops one `../` and steps out once; the min covers a bare `..`, which is shorter.
    // Climbing past the top leaves null, which fails below.
    for (found = &self; found && rest.starts_with(".."); found = Outer(*found)) {
      rest.remove_prefix(std::min(rest.size(), std::string_view("../").size()));
    }
    if (found) found = found->Find(rest).Get();
  } else {
    for (const GameObject* scope = &self; scope && !found; scope = Outer(*scope)) found = Nearest(*scope, path, place);
  }
  if (!found) place.Fail(fmt::format("there is no object '{}'", path));
  return const_cast<GameObject&>(*found);
}

Tracked& TreeContext::FindReference(const Node& path, bool (*accepts)(Tracked&), const std::type_info& type) const {
  GameObject& object = FindObject(path.Text(), path);
  // The object itself is tried before its components, and the first that is accepted wins.
  if (accepts(object)) return object;
  for (const auto& component : object.Components()) {
    if (accepts(*component)) return *component;
  }
  path.Fail(fmt::format("{} has no {}", object.Path(), ReadableName(type)));
}

ActionCall TreeContext::FindAction(const Node& call) const {
  std::string_view text = call.Text();
  Node argument;
  // The argument comes off first, so that a dot within the brackets is not taken for the one
  // before the method. `Panel.Open(3)` gives the argument `3`, the object `Panel` and the method
  // `Open`.
  if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
    argument = Node(std::string(text.substr(open + 1, text.size() - open - 2))).SetPlace(call);
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  const bool named = dot != std::string_view::npos;
  const std::string_view method = named ? text.substr(dot + 1) : text;
  const GameObject* object = named ? &FindObject(text.substr(0, dot), call) : &self;
  // A named object is the only one asked; without a name the call goes to this object and then
  // outwards through its parents.
  for (; object; object = named ? nullptr : Outer(*object)) {
    for (const auto& component : object->Components()) {
      if (auto action = component->FindAction(method)) return {component.get(), std::move(*action), argument};
    }
  }
  call.Fail(fmt::format("no component there has an action '{}'", method));
}
