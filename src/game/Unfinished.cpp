// Lets the game start while these two classes have no bodies yet. Delete it once they have.
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/toys/framework/ToyBase.h"

[[gnu::weak]] const TypeInfo& ToyBase::StaticType() { return Component::StaticType(); }
[[gnu::weak]] const TypeInfo& ItemsDisplayBase::StaticType() { return Component::StaticType(); }
