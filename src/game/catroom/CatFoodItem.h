#pragma once

#include "engine/base/Event.h"
#include "game/catroom/Cat.h"
#include "game/rooms/hud/panel/ItemBehaviour.h"

class Camera;

// The bowl, the water or the snack on the cat room's panel. Carried near the cat, it makes it stop and wait; let go
// over it, the cat eats. Let go anywhere else, it glides back to its slot. Near the screen's sides it pans the room.
class CatFoodItem : public ItemBehaviour {
 public:
  // How far from the item a cat is found, in the world.
  static constexpr float CAT_REACH = 1;
  // The room's pan at the very edge of the screen, in units a second.
  static constexpr float EDGE_PAN_SPEED = 16;

  void Init() override;
  CatFoodType FoodType() const { return type; }
  Ref<::Cat> CatUnder() const { return cat; }

  Event<float> OnItemMoveCamera;

  SHOWN_STATE(state, type, cat)

 protected:
  std::string_view TagFilter() const override { return "CatRoomAnimal"; }
  void UpdateCameraPosition() override;
  void UpdateDraggingLogic() override;
  bool IsAnimalAbleToInteract() override;
  void OnDragOnAnimalComplete() override;

 private:
  Ref<::Cat> DetectCat() const;

  CatFoodType type = CatFoodType::Food;
  Ref<::Cat> cat;
  Ref<Camera> mainCam;
  DESIGNER_FIELDS(CatFoodItem, ItemBehaviour, type)
};
