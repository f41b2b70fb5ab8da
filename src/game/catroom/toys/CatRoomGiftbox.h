#pragma once

#include "engine/scene/building/Template.h"
#include "game/catroom/CatRoomToy.h"
#include "game/core/input/Touchable.h"

// A wrapped present that hides one of the cat's toys. A tap opens it for good: the toy springs up in its place, and
// the house remembers it under the toy's name, for this room and for the cat house in the kitchen.
class CatRoomGiftbox : public Touchable {
 public:
  // Whether the present of this toy has been opened.
  static bool IsOpened(CatRoomToys toy);
  // A present opened on an earlier visit stands no more: its toy is there in its place. The room asks once its scene
  // is whole, so that nothing built after the present can hide the toy again.
  void RevealIfOpened();

  void OnTouch(const SharedTouch& touch) override;

  Event<CatRoomToy&> OnToyUnbox;

  SHOWN_STATE(type)

 protected:
  void OnCreate() override;

 private:
  CatRoomToys type = CatRoomToys::CatBed;
  Ref<GameObject> toy;
  Asset<Template> unboxParticles;
  Ref<GameObject> pivot;
  float particlesZOffset = -0.5f;
  DESIGNER_FIELDS(CatRoomGiftbox, Touchable, type, toy, unboxParticles, pivot, particlesZOffset)
};
