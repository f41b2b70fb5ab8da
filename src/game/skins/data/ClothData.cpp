/*
 * Refuses a piece of clothing without pictures at load, unless it is a remove entry.
 */
#include "game/skins/data/ClothData.h"

REGISTER(ClothData)
REGISTER(ClothSetData)

void ClothData::OnLoaded() {
  if (clothParts.empty() && !isRemoveEntry) throw BadContent("a piece of clothing needs its clothParts");
}

// The set's own setParts, style and maxIconSize stay untouched.
void ClothSetData::InitFromClothData(const ClothData& data) {
  icon = data.icon;
  cellHeightInScroll = data.cellHeightInScroll;
  notificationY = data.notificationY;
  order = data.order;
  isRemoveEntry = data.isRemoveEntry;
}
