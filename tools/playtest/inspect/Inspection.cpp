/*
 * Follows dotted paths through the nodes by which the game's objects show their state. The owner
 * gives the first name's value, and each further name is looked up in the value before it, be it a
 * reference, a map or a list. A name that cannot be right throws, while a way that ends at
 * something absent gives nothing, and callers rely on that difference. The last node can then be
 * turned into text or into the object it refers to.
 */
#include "playtest/inspect/Inspection.h"

#include "engine/base/Strings.h"
#include "engine/scene/SceneManager.h"
#include "playtest/PlayFailure.h"

namespace Playtest {
namespace {

// Whether an accessor or its field is shown is the class's own business, so `State` and `state` are one.
const Node* FindEntry(const Node& map, std::string_view name) {
  // The exact spelling goes first, so that of two keys that differ only in case each can still be
  // reached.
  if (const Node* exact = map.Find(name)) return exact;
  for (const Node& entry : map.Entries()) {
    if (Strings::ToLower(entry.Key()) == Strings::ToLower(name)) return &entry;
  }
  return nullptr;
}

// Returns a copy, because the entry found belongs to `fields`, which ends with this call.
Node OwnField(const Reflected& owner, std::string_view name) {
  const Node fields = owner.Inspect();
  if (const Node* field = FindEntry(fields, name)) return *field;

  std::vector<std::string> names;
  for (const Node& field : fields.Entries()) names.push_back(field.Key());
  throw PlayFailure(fmt::format("{} to show a field '{}'", owner.TypeOf().name, name), Strings::Join(names, ", "));
}

std::optional<Node> Member(const Node& value, std::string_view name) {
  if (const Ref<const Reflected> target = value.Target().As<const Reflected>()) return OwnField(*target, name);
  if (value.IsMap()) {
    const Node* entry = FindEntry(value, name);
    return entry ? std::optional(*entry) : std::nullopt;
  }
  if (value.IsList()) {
    // In a list of three, "0" to "2" give an item, "3" and "-1" give nothing, and "first" throws.
    // "count" is no number, so it has to be tested before the parsing.
    if (name == "count") return Node(static_cast<int>(value.Items().size()));
    const auto index = Strings::ParseInteger(name);
    if (!index) throw PlayFailure("an index or 'count' after a list", name);
    return *index >= 0 && *index < std::ssize(value.Items()) ? std::optional(value.Items()[*index]) : std::nullopt;
  }
  if (value.IsNull()) return std::nullopt;
  throw PlayFailure(fmt::format("something with a member '{}'", name), TextOf(value));
}

}  // namespace

std::vector<Ref<GameObject>> AllObjects(Inactive inactive) {
  std::vector<Ref<GameObject>> objects;
  for (const Ref<Scene>& scene : SceneManager::Instance().LoadedScenes()) {
    scene->Root().Walk(
        [&](GameObject& object) {
          // The root is left out, but the objects below it are still walked.
          if (&object != &scene->Root()) objects.emplace_back(object);
        },
        inactive);
  }
  return objects;
}

Ref<Component> ComponentOfClass(const GameObject& object, std::string_view className) {
  for (const auto& component : object.Components()) {
    // A component that is no longer alive is passed over, and the first living one of the class
    // wins.
    if (component->IsAlive() && component->TypeOf().Is(className)) return component.get();
  }
  return nullptr;
}

std::optional<Node> FieldOf(const Reflected& owner, std::string_view path) {
  const std::vector<std::string_view> names = Strings::Split(path, '.');
  std::optional<Node> value = OwnField(owner, names.at(0));
  // For "guests.0.name", the owner gives `guests`, then Member takes item 0 and its `name`. With
  // no guests the value is empty after "0", and the loop stops there.
  for (size_t next = 1; value && next < names.size(); ++next) value = Member(*value, names[next]);
  return value;
}

std::string TextOf(const Node& value) {
  if (value.IsNull()) return "null";
  return value.IsScalar() ? value.Text() : value.ToString();
}

Ref<GameObject> ObjectOf(const Node& value) {
  if (const auto component = value.Target().As<const Component>()) return component->Object();
  // Nodes refer to their targets as const, while callers need an object they can act on. Anything
  // but a component or an object gives null.
  return const_cast<GameObject*>(value.Target().As<const GameObject>().Get());
}

}  // namespace Playtest
