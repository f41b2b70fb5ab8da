#pragma once

#include <functional>

#include "engine/skeleton/AnimationRef.h"
#include "game/core/data/SavedStates.h"
#include "game/rooms/core/RoomID.h"
#include "game/toys/framework/SpineToyBase.h"

class TrackEntry;
class Collider2D;
class MindBubble;
class NewItemNotification;
class Sprite;
class SpriteRenderer;

// The door between the two rooms, which share its saved state. While it is locked it hints at its key. After that a
// tap leads through it, and a creature that is dropped on it comes along.
class RoomDoor : public CustomizableToySkinBase {
 public:
  static constexpr float HINT_SHOW_DELAY_MIN = 5;
  static constexpr float HINT_SHOW_DELAY_MAX = 10;

  // Of the door itself. Whether a creature is in it is ToyBase::State.
  RoomDoorState State() const { return doorState; }
  RoomID LeadsToRoom() const { return leadsToRoom; }
  void SetLeadsToRoom(RoomID room) { leadsToRoom = room; }
  Collider2D& TouchCollider() const;
  // The shop button's bubble, in which a locked door shows where its key is to be had.
  void SetNotificationReference(Ref<NewItemNotification> badge) { notification = badge; }
  void SetBackgroundImage(const Asset<Sprite>& view);

  // The key appears and the padlock falls. `onComplete` runs as the key leaves.
  void StartUnlockSequence(std::function<void()> onComplete = {});
  void ShowHint();
  // And holds the next one back for a good while.
  void StopHint();
  void SetNewHintDelay();
  void TryGoToNextScene() const;

  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  bool EquipToy(AnimalBehaviour& candidate, bool selfEquipped) override;

 private:
  void OnUpdate() override;
  void OnTouchEnd() override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;

  void UpdateHint();
  void Rattle();
  Routine ShowKeyHintInShop();
  void UnlockDoor();
  bool IsUnderCoinsBar() const;
  Routine PlayUnlockSequence(std::function<void()> onComplete);
  void GoThrough();
  void OpenDoor();
  void PlayThenLoop(const AnimationRef& once, const AnimationRef& loop);

  Ref<MindBubble> mindBubble;
  Asset<Sprite> keySprite;
  Ref<Collider2D> touchCollider;
  Ref<GameObject> keyPopup;
  Asset<Template> keyEffect;
  Ref<SpriteRenderer> doorBackroundImage;
  AnimationRef openAnim;
  AnimationRef unlockAnim;
  AnimationRef lockedInteractAnim;
  AnimationRef idleLocked;
  AnimationRef idleUnlocked;
  AnimationRef idleOpened;

  RoomDoorState doorState = RoomDoorState::Locked;
  RoomID leadsToRoom = RoomID::Second;
  Ref<NewItemNotification> notification;
  float hintTimer = 0;
  float hintDelay = 0;
  Ref<TrackEntry> lockedInteractionEntry;
  RoutineHandle shopHintRoutine;
  DESIGNER_FIELDS(RoomDoor, CustomizableToySkinBase, mindBubble, keySprite, touchCollider, keyPopup, keyEffect,
                  doorBackroundImage, openAnim, unlockAnim, lockedInteractAnim, idleLocked, idleUnlocked, idleOpened)
  SHOWN_STATE(State(), LeadsToRoom())
};
