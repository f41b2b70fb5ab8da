/*
 * Writes the collected coins as a sprite tag followed by the number, zero included.
 */
#include "game/minigames/restaurant/serving/FoodGamePopup.h"

#include "game/core/popups/RewardData.h"

namespace MiniGames::Food {

REGISTER(FoodGamePopup)

std::string FoodGamePopup::FormatCoins(const RewardData& data) const {
  return "<sprite=0> " + std::to_string(data.coinsCollected);
}

}  // namespace MiniGames::Food
