/*
 * Refuses to load a food asset that has no food for the book or fewer than two special ones.
 */
#include "game/toys/kitchen/KitchenFoodsData.h"

REGISTER(KitchenFoodsData)

void KitchenFoodsData::OnLoaded() {
  if (data.empty()) throw BadContent("'data' needs a food");
  if (specialFood.size() < 2) throw BadContent("'specialFood' needs one for the oven and one for the cabinet");
}
