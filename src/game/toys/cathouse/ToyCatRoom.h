#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "game/catroom/CatRoomToy.h"
#include "game/toys/framework/ToyBase.h"

class HoverFeedback;
class RoomBackgroundPart;
class SkeletonAnimation;
class SpriteRenderer;
class TouchableEvent;

// One of the cat's toys as the house shows it: small once its present has been opened in the cat room, wrapped until
// then.
struct CatRoomGift {
  CatRoomToys type = CatRoomToys::CatPool;
  Ref<GameObject> toy;
  Ref<SpriteRenderer> giftImage;

  CatRoomToys Type() const { return type; }
  GameObject& Toy() const { return *toy; }
  const Ref<SpriteRenderer>& GiftImage() const { return giftImage; }
  RECORD_FIELDS(type, toy, giftImage)
};

// A piece of the house that a finger may tap, with its own swell.
struct CatRoomToyPart {
  OptionalRef<HoverFeedback> hover;
  Ref<TouchableEvent> touchable;

  Ref<HoverFeedback> HoverFeedback() const { return hover; }
  const Ref<TouchableEvent>& Touchable() const { return touchable; }
  RECORD_FIELDS(hover, touchable)
};

// The cat house in the kitchen, the way to the cat's room. A tap on it opens the room with a visitor of its own
// choosing; a creature dropped on it goes instead. It shows the cat's toys that have been unwrapped there, and a
// little cat at its door, which sits higher once the tree is out.
class ToyCatRoom : public ToyBase, public ICustomizableToy {
 public:
  ToyCatRoom();

  // Chooses the cat room's visitor, and keeps its skin over the change of scene.
  static void SetDefaultAnimalForCatRoom();

  bool CameraMovementAllowed() const override { return false; }
  void Init() override;
  void Disable() override;
  bool EquipToy(AnimalBehaviour& candidate, bool selfEquipped) override;
  void ApplyCustomSkin() override;
  bool IsChristmasSkinApplied() const { return isChristmasSkinApplied; }

  SHOWN_STATE(State(), isChristmasSkinApplied, catObject)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTouchEnd() override;

 private:
  void OnToyInteract();
  void AddCatSkin(const std::string& name);

  std::vector<CatRoomGift> gifts;
  Vec3 catPositionWhenUnlocked{0};
  OptionalRef<GameObject> toyLock;
  Ref<SkeletonAnimation> catAnimator;
  Ref<GameObject> catObject;
  OptionalRef<GameObject> lockedSign;
  Ref<RoomBackgroundPart> unlockedSign;
  AnimationRef idleAnim;
  std::vector<CatRoomToyPart> toyParts;
  std::vector<Ref<GameObject>> lights;
  std::string catChristmasSkin;
  bool isChristmasSkinApplied = false;
  DESIGNER_FIELDS(ToyCatRoom, ToyBase, gifts, catPositionWhenUnlocked, toyLock, catAnimator, catObject, lockedSign,
                  unlockedSign, idleAnim, toyParts, lights, catChristmasSkin)
};
