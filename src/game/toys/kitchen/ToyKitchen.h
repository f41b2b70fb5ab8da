#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/SpineToyBase.h"
#include "game/toys/kitchen/KitchenFoodsData.h"
#include "game/toys/kitchen/KitchenToyAnimationController.h"

class Collider2D;
class KitchenAreaTrigger;
class KitchenFoodItem;
class KitchenToyUiManager;
class ParticleSystem;
class ParticlesController;
class TouchableEvent;

// The pot, or something with a door.
struct InteractableKitchenPart {
  Ref<Collider2D> partCollider;
  Ref<TouchableEvent> touchable;
  std::optional<KitchenAnimation> open;
  std::optional<KitchenAnimation> close;
  bool isOpen = false;
  RECORD_FIELDS(partCollider, touchable, open, close)
};

struct AnimalFoodReaction {
  SpineAni animation;
  Asset<AudioClip> sound;
  float soundDelay = 0;
  RECORD_FIELDS(animation, sound, soundDelay)
};

// A creature that is dropped here stays, in close-up, until the child is done feeding it from the food book.
//
//   ToyKitchen.cpp       the visit, the camera and the room
//   ToyKitchenMeals.cpp  wishing, waiting and eating
//   ToyKitchenParts.cpp  the oven, the cabinets and the pot
class ToyKitchen : public SpineToyBase {
 public:
  static constexpr const char* KITCHEN_CLAIMED_KEY = "KitchenClaimed";
  static constexpr const char* KITCHEN_AVAILABLE_KEY = "KitchenAvailable";

  void Init() override;
  void BeginRemove() override;
  void OnCameraAspectChange(float newAspect);
  // Hidden, it takes no creature.
  void ToggleHoverGameObject(bool isEnabled);

  // For the foods of the book, of which one at a time can be held.
  Ref<KitchenFoodItem> ActiveDraggableItem() const { return activeDraggableItem; }
  void SetActiveDraggableItem(Ref<KitchenFoodItem> item) { activeDraggableItem = item; }
  GameObject& EatTarget() const { return *eatTarget; }
  bool IsWishedFor(const KitchenFoodTypeData& food) const { return wantedFood && food.Fulfils(*wantedFood); }
  void OnFoodPickUp();
  void StopWaitingAnims();
  void EatSequence(const KitchenFoodTypeData& eatenFood);
  void ResetToWaiting();

  // With the kitchen's x.
  Event<float> OnToyEntered;

 private:
  static constexpr float ASK_FOR_FOOD_INTERVAL = 9;

  void OnTriggerEnter(Collider& other) override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EquipedUpdate() override;
  void EndRemove() override;

  void ClaimFloor();
  void LayOutFoods();
  Routine ZoomIn();
  Routine DelayedUIShow();
  Routine EnableToyCollider();

  void AskForFood();
  Routine HandleFoodWaitAnims();
  void QueueTasteReaction(KitchenFoodReactionType taste);
  void QueueWantedFoodReactions();
  void QueueOtherFoodReactions();
  void QueueFeltReaction(const SpineAni& animation, AnimalSounds cry, float laughDelay);
  void QueueReaction(const AnimalFoodReaction& reaction);
  void QueueWithSound(const SpineAni& animation, AnimalSounds sound, std::function<void()> onComplete = {});
  void PlayReactionSound(AnimalSounds sound, float delay = 0);
  void NoteReactionSound(Ref<AudioSource> source);
  void StopReactionSounds();

  void SubscribeToParts();
  void ToggleOven();
  void ToggleCabinetLeft();
  void ToggleCabinetRight();
  void ToggleDoor(InteractableKitchenPart& part, SecondRoomToysSounds opening, SecondRoomToysSounds closing);
  void PlayHingeSound(const InteractableKitchenPart& cabinet) const;
  void StartPotCooking();
  Routine AnimalReactionToPot(float delay);
  void ReactToPot(const SpineAni& feeling);
  Routine PartInteraction(InteractableKitchenPart* part, float animDuration);
  void SetPartsEnabled(bool isOn);
  void CloseOpenDoors();

  Vec2 cameraZoomOffset{0};
  float cameraZoomTime = 1;
  float cameraZoomSize = 2.6f;
  Ref<KitchenToyUiManager> ui;
  Ref<KitchenToyAnimationController> animationController;
  Ref<GameObject> eatTarget;
  InteractableKitchenPart oven, cabinetLeft, cabinetRight, pot;
  Ref<ParticlesController> foodParticles;  // Its first two systems take the food's colours.
  Ref<ParticleSystem> steamParticles;
  Ref<ParticleSystem> heartParticles;
  Ref<Collider> activityCollider;  // Slides out of the wall, and pushes the others out of the picture.
  Ref<Collider> activityTrigger;
  Ref<KitchenAreaTrigger> kitchenArea;
  std::vector<SpineAni> waitForFood;  // Fidgets, besides the creature's own two.
  std::vector<AnimalFoodReaction> wantedFoodReactions;
  std::vector<AnimalFoodReaction> animalFoodReactions;

  // A pooled source may be playing something else by the time that it is to be cut off.
  struct ReactionSound {
    Ref<AudioSource> source;
    Asset<AudioClip> clip;
  };

  Vec2 cameraZoomPositionFixed{0};
  float cameraZoomSizeFixed = 0;
  float initialActivityColliderZ = 0;
  Asset<KitchenFoodsData> foods;  // During a visit.
  std::optional<KitchenFoodTypeData> wantedFood;
  Ref<KitchenFoodItem> activeDraggableItem;
  RoutineHandle foodWaitRoutine;
  std::vector<ReactionSound> queuedReactionSounds;
  SoundLoop potSound;
  float askForFoodTimer = ASK_FOR_FOOD_INTERVAL;
  bool showOvenItem = false;
  bool showCabinetItem = false;
  bool canReactToPot = true;
  SHOWN_STATE(wantedFood, activeDraggableItem, showOvenItem, showCabinetItem, canReactToPot)
  DESIGNER_FIELDS(ToyKitchen, SpineToyBase, cameraZoomOffset, cameraZoomTime, cameraZoomSize, ui, animationController,
                  eatTarget, oven, cabinetLeft, cabinetRight, pot, foodParticles, steamParticles, heartParticles,
                  activityCollider, activityTrigger, kitchenArea, waitForFood, wantedFoodReactions, animalFoodReactions)
};
