#pragma once

#include "game/core/popups/PopupController.h"

namespace MiniGames::Food {

// The restaurants' win and lose popups: the coins a play earned, after the coin's own picture in the text.
class FoodGamePopup : public PopupController {
 protected:
  std::string FormatCoins(const RewardData& data) const override;

  DESIGNER_FIELDS(FoodGamePopup, PopupController)
};

}  // namespace MiniGames::Food
