#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/documents/Node.h"
#include "engine/scene/Component.h"

// Reading the game's objects by the names of their classes and fields, so that plays need no game code.
namespace Playtest {

// Depth first, scene by scene.
std::vector<Ref<GameObject>> AllObjects(Inactive inactive = Inactive::Skip);

// A derived class counts.
Ref<Component> ComponentOfClass(const GameObject& object, std::string_view className);

// A designer field or a piece of shown state. Dots lead on into records, lists (by index), maps and what a reference
// refers to. Gives nothing where the way ends at something absent; throws a PlayFailure for a field that the class
// does not have.
std::optional<Node> FieldOf(const Reflected& owner, std::string_view path);

// As plays compare it. An empty reference reads "null".
std::string TextOf(const Node& value);
// The object that a shown reference leads to, itself or by way of a component.
Ref<GameObject> ObjectOf(const Node& value);

}  // namespace Playtest
