#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "game/rooms/hud/panel/ItemBehaviour.h"

// An item that stays on its slot and works as a button.
class ItemSpeaker : public ItemBehaviour {
 public:
  void OnTouch(const SharedTouch& touch) override;
  void OnUpdate() override;

  DesignerEvent<> onClick;

 protected:
  std::string_view TagFilter() const override { return {}; }

 private:
  DESIGNER_FIELDS(ItemSpeaker, ItemBehaviour, onClick)
};
