#pragma once

#include "engine/assets/Resources.h"
#include "game/minigames/flying/LevelType.h"
#include "game/rooms/hud/panel/ItemCelebration.h"

class Image;
class Sprite;

// The propeller hat in the items panel. Whoever gets it flies round the room.
class ItemFlyingHat : public ItemCelebration {
 public:
  void SetData(LevelType area, const Asset<Sprite>& hat);

 private:
  bool TryStartCelebration(AnimalBehaviour& guest) override;

  Ref<Image> hatImage;
  LevelType type = LevelType::Ocean;
  DESIGNER_FIELDS(ItemFlyingHat, ItemCelebration, hatImage)
};
