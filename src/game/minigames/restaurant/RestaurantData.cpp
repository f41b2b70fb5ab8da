/*
 * Registers the restaurant resource, whose accessors are all inline in its header.
 */
#include "game/minigames/restaurant/RestaurantData.h"

#include "engine/render/sprites/Sprite.h"
#include "game/skins/data/ClothesTables.h"

namespace MiniGames::Food {

REGISTER(RestaurantData)

}  // namespace MiniGames::Food
