#pragma once

#include <string_view>

#include "engine/physics/2d/Physics2D.h"
#include "game/core/input/Touchable.h"

class AnimalBehaviour;
class RectTransform;
class UIAnimatedButton;

NAMED_ENUM(ItemType, MilkBottle, FoodBox, BirthdayCake, FlyingHat, ConsumableGift)
NAMED_ENUM(ItemState, None, Returning, Dragging, Hidden)

// Something on the interface that a finger carries to a creature. It scrolls the room near the screen's sides, and
// glides back to its slot when nobody takes it. Its canvas lies over the screen, so its position is a pixel.
// It needs no room: it looks through the scene's main camera, and a kind for a scene of other creatures finds them,
// and pans, in overrides of its own.
class ItemBehaviour : public Touchable {
 public:
  ItemType Type() const { return itemType; }
  ItemState State() const { return state; }
  bool IsVisible() const { return Object().IsActiveSelf(); }

  virtual void Init();
  // Moves it there at once.
  void SetSlot(Ref<RectTransform> value);
  virtual void Show();
  virtual void Hide();
  // Without the event.
  void ToggleGameObject(bool isEnabled);
  void CancelInteraction();

  void OnTouch(const SharedTouch& touch) override;
  void OnUpdate() override;

  // With whether it was hidden.
  Event<bool> OnItemVisibilityChange;

 protected:
  // The tag of the colliders that it may be dropped on.
  virtual std::string_view TagFilter() const = 0;
  virtual void UpdateCameraPosition();
  virtual void UpdateDraggingLogic();
  virtual Ref<AnimalBehaviour> DetectAnimal() const;
  // Asked once, as the finger lifts.
  virtual bool IsAnimalAbleToInteract();
  // An override calls this, and must leave the Dragging state.
  virtual void OnDragOnAnimalComplete();

  // The width in pixels of the band at each side of the screen that scrolls the room.
  static float WidthOffset();
  // So that carrying an item over the eggs and newborns does not disturb them.
  static void SetBabyCollidersActive(bool active);
  Physics2D::Hits CollidersUnderItem() const;
  // Lets go of the finger.
  void ReturnToSlot();
  void PlayPopInAnimation();
  // For an item that is picked up while it pops in.
  void EndPopInAnimation();
  void PlayAttentionEffect();

  ItemState state = ItemState::None;
  Ref<AnimalBehaviour> animal;  // The room's creature under it in the latest drag.

 private:
  Vec3 WorldPoint() const;
  void MoveToSlot();
  void EndDrag();
  void Glide();
  void ShowPlate(bool isShown);

  ItemType itemType = ItemType::MilkBottle;
  Ref<RectTransform> slot;
  Ref<UIAnimatedButton> buttonScaler;
  OptionalRef<GameObject> plate;  // What it rests on; shrinks away while it is carried.

  float timer = 0;
  Vec3 touchOffset{0};
  DESIGNER_FIELDS(ItemBehaviour, Touchable, itemType, slot, buttonScaler, plate)
  SHOWN_STATE(state)
};
