#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "playtest/script/Target.h"

// From a play's targets to the running game's objects. A class or a field that does not exist at all is a mistake in
// the play, and throws a PlayFailure even where the object's absence would not.
namespace Playtest {

// Empty if no active object fits, and for a point.
Ref<GameObject> FindObject(const Target& target);
Ref<GameObject> RequireObject(const Target& target);
// Every active object that fits, in the scene's order.
std::vector<Ref<GameObject>> FindObjects(const Target& target);
// The value of the target's field as text; nothing if no active object has it.
std::optional<std::string> ReadField(const Target& target);
// The pixel that a finger goes to. Throws a PlayFailure if the target is missing or off screen.
Vec2 Aim(const Target& target);

// Why FindObject or ReadField found nothing.
std::string DescribeMissing(const Target& target);

}  // namespace Playtest
