/*
 * Finds the button for a type of clothing by searching the buttons' groups in order.
 */
#include "game/activities/dressup/panel/ClothTypeButtonDataHolder.h"

#include <algorithm>

REGISTER(ClothTypeButtonDataHolder)

int ClothTypeButtonDataHolder::ButtonIdOf(ClothType type) const {
  for (const ClothTypeButtonData& button : buttonData) {
    if (std::ranges::count(button.types, type) > 0) return button.id;
  }
  return 0;
}
