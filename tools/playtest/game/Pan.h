#pragma once

#include "engine/base/Ref.h"

class GameObject;

namespace Playtest {

class Play;
struct Target;

// Drags the scroll view that holds the target, or else the room, until the target is well on screen or as near to
// that as it gets. Throws a PlayFailure if it stays off screen.
void PanTo(Play& play, const Target& target);
// The same for an object that may go at any moment, and with no complaint.
void PanTowards(Play& play, Ref<GameObject> object);
// Swipes the room towards that end until the view goes no further. Throws a PlayFailure outside a room.
void PanToEnd(Play& play, bool left);

}  // namespace Playtest
