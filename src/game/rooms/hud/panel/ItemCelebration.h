#pragma once

#include "game/rooms/hud/panel/ItemBehaviour.h"

// The base of the items that pop in on a special day and are used up by the party that they start.
class ItemCelebration : public ItemBehaviour {
 public:
  void Show() override;
  void OnTouch(const SharedTouch& touch) override;

 protected:
  // For a creature that stands on the ground. With false the item goes back to its slot.
  virtual bool TryStartCelebration(AnimalBehaviour& guest) = 0;

  std::string_view TagFilter() const override;
  bool IsAnimalAbleToInteract() override;
  void OnDragOnAnimalComplete() override;

 private:
  DESIGNER_FIELDS(ItemCelebration, ItemBehaviour)
};
