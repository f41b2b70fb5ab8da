#pragma once

#include "game/core/input/Touchable.h"

class Cat;

// What the cat needs of a toy of the cat room: where to jump in, whether it takes the cat, and how it lets it go.
class CatRoomToy : public Touchable {
 public:
  // Where the cat sits in it, in the world.
  virtual Vec3 ToySnapPosition() const = 0;
  // Takes the cat in, unless it is not ready for it yet; a toy that takes it calls `Cat::OnToyUse`.
  virtual void EquipToy(Cat& cat, bool selfEquipped) = 0;
  // Whether a swipe on the cat may take it out.
  virtual bool CanRemoveAnimalManually() const = 0;
  virtual void BeginRemove() = 0;
  INLINE_DESIGNER_FIELDS(CatRoomToy, Touchable)
};
