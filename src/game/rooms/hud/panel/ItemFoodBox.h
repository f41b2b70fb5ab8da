/*
 * Adapts the touch, update and drop steps of ItemBehaviour to a meal that outlasts the drop.
 */
#pragma once

#include "game/rooms/hud/panel/ItemBehaviour.h"

// Feeds an adult.
class ItemFoodBox : public ItemBehaviour {
 public:
  void OnTouch(const SharedTouch& touch) override;
  void OnUpdate() override;

 protected:
  std::string_view TagFilter() const override;
  void OnDragOnAnimalComplete() override;

 private:
  DESIGNER_FIELDS(ItemFoodBox, ItemBehaviour)
};
