#pragma once

#include "engine/base/Event.h"
#include "engine/physics/2d/Collider2D.h"
#include "game/catroom/CatRoomSounds.h"
#include "game/creatures/adult/AnimalState.h"
#include "game/toys/framework/ToyState.h"
#include "game/toys/framework/UnlockableItem.h"

class Cat;
class CatRoomAnimal;
class Collider;
class HoverFeedbackController;

// The cat room's toys. The names are also the keys under which the room remembers the opened presents.
NAMED_ENUM(CatRoomToys, CatPool, CatBed, CatTree, CatSpeaker)

// A toy of the cat room. Only the cat gets in: it jumps along an arc onto the snap point, stays until the toy lets it
// go, crouches and jumps out again, a step ahead of where it faces. The visitor is sent to the watching point.
// A cat that walks into the equip trigger (tagged "CatRoomToy") goes to the toy by itself; the trigger rests for a
// while after the cat has left, so that it does not walk straight back in.
class CatRoomToy : public UnlockableItem {
 public:
  static constexpr const char* TOY_TAG = "CatRoomToy";
  static constexpr float PRE_JUMP_DURATION = 0.6f;
  // The floor depths that a cat jumps back down to.
  static constexpr float BEGIN_DEPTH_MIN = -4;
  static constexpr float BEGIN_DEPTH_MAX = 1.5f;

  bool CameraMovementAllowed() const override { return true; }
  void OnTouch(const SharedTouch& touch) override;
  using UnlockableItem::Init;
  virtual bool CanRemoveAnimalManually() const { return canRemoveAnimalManually; }
  // At the room's start for a toy that is out, or when its present has been opened.
  virtual void Init(Ref<CatRoomAnimal> visitor, Asset<CatRoomSoundListData> sounds);
  // Takes the cat in, unless it is busy, in another toy, or this toy is still growing out of its present.
  virtual bool EquipToy(::Cat& cat, bool selfEquipped);
  virtual void BeginRemove();

  // Where the cat sits in it, in the world.
  virtual Vec3 ToySnapPosition() const;
  GameObject& ReduzuTarget() const { return *reduzuTarget; }
  CatRoomToys ToyType() const { return toyType; }
  ToyState State() const { return state; }
  Ref<::Cat> Cat() const { return cat; }
  Collider2D& ToyCollider() const { return *toyCollider; }

  // Once a stay, when the cat has landed.
  Event<CatRoomToy&> OnToyEquipEnd;

  SHOWN_STATE(state, toyType, jumpState, equipedTimer, toyCooldownTimer, scaleInAnimInProgress)

 protected:
  virtual void BeginEquip();
  virtual void EndEquip();
  virtual void EndRemove();
  virtual void EquipedUpdate();
  void CheckForTouchEnd() override;
  void OnDisable() override;
  void OnUpdate() override;
  void ToggleTouchCollider(bool on);

  Ref<GameObject> toySnapPosition;
  Ref<GameObject> reduzuTarget;
  float jumpHeight = 2;
  float jumpTimeMutiplier = 1.5f;
  float timeInToy = 5;
  CatRoomToys toyType = CatRoomToys::CatPool;
  Vec3 beginPos{0};
  Ref<Collider2D> toyCollider;
  OptionalRef<Collider> equipCollider;
  float selfEquipColldownTime = 10;
  // The scene's; a toy standing alone has none.
  OptionalRef<::HoverFeedbackController> hoverFeedbackController;
  bool shouldDisableCollideableWhileInUse = true;
  bool dropOtherDraggingAnimalsOnEquip = false;
  bool canRemoveAnimalManually = false;
  float smoothTime = 0.1f;

  AnimalJumpState jumpState = AnimalJumpState::InAir;
  float equipedTimer = 0;
  ToyState state = ToyState::Empty;
  bool removeAsSoonAsTimerEnds = true;
  Ref<CatRoomAnimal> reduzu;
  Asset<CatRoomSoundListData> soundList;
  Ref<::Cat> cat;

 private:
  void Equiping();
  void UpdateInAir();
  bool AnimateTo(Vec3 end, float rotation);
  void Removing();
  void ToggleCollideable(bool on);
  Routine DropDraggingAnimalsNextFrame();

  float smoothAngleVelocity = 0;
  float jumpTime = 0;
  Vec3 startPos{0};
  float squatTimer = 0;
  float toyCooldownTimer = 0;

  DESIGNER_FIELDS(CatRoomToy, UnlockableItem, toySnapPosition, reduzuTarget, jumpHeight, jumpTimeMutiplier, timeInToy,
                  toyType, toyCollider, equipCollider, selfEquipColldownTime, hoverFeedbackController,
                  shouldDisableCollideableWhileInUse, dropOtherDraggingAnimalsOnEquip, canRemoveAnimalManually,
                  smoothTime)
};
