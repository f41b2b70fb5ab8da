#pragma once

#include <limits>

#include "engine/physics/3d/Physics.h"
#include "game/creatures/adult/AnimalState.h"
#include "game/toys/framework/ToyState.h"
#include "game/toys/framework/UnlockableItem.h"

class AnimalAnimationsData;
class Animator;
class SpineAnimationsController;
class Template;

// A toy, or a seat of one, that holds one creature at a time:
//
//   Empty      EquipToy, BeginEquip
//   Equipping  Equiping each frame: a squat if it walked in, then UpdateInAir until JumpEnded; EndEquip
//   Equipped   EquipedUpdate each frame, until BeginRemove
//   Removing   Removing each frame: the jump back to `beginPos`; EndRemove
//   Removed    RemovedUpdate, a frame later
//
// As it is, it lets the creature stand on the snap point for `timeInToy`. A toy overrides the steps that make it
// itself. Its template extends toys/Toy. See docs/toys.md.
class ToyBase : public UnlockableItem, public ContactListener {
 public:
  static constexpr const char* TOY_TAG = "Toy";
  // How far above its feet a raised creature turns.
  static constexpr float PIVOT_HEIGHT = 0.6f;

  void Init() override;
  // Wakes the toy's frame, which rests while it stands empty and untouched.
  void OnTouch(const SharedTouch& touch) override;
  void OnAnimalDropped(AnimalBehaviour& dropped, GameObject& area) override;

  // Whether it took the creature. `selfEquipped`: the creature ran into it, and was not dropped on it.
  virtual bool EquipToy(AnimalBehaviour& candidate, bool selfEquipped);
  virtual void BeginRemove();
  // The creature is about to be called elsewhere: a toy that allows that lets go at once, as a rule by EndRemove.
  virtual void TryForceRemove() {}
  // For a swipe on the creature: it leaves without a squat, if it may.
  void SwipeAnimalOut();

  virtual bool AnimalCanBeRemovedManually() const { return animalCanBeRemovedManually; }
  virtual bool AnimalCanBeTeleportedOut() const { return animalCanBeTeleportedOut; }
  virtual bool CanInteractWithParts() const { return true; }
  bool CanTransferAnimalTouchToToy() const { return transferAnimalTouch; }

  ToyState State() const { return state; }
  bool IsEquipped() const { return state == ToyState::Equipped; }
  void SetEmpty() { SetState(ToyState::Empty); }
  // Empty while nobody is in it.
  Ref<AnimalBehaviour> Animal() const { return animal; }
  float TimeInToy() const { return timeInToy; }
  float EquipedTimer() const { return equipedTimer; }
  // 0 starts the stay again.
  void SetEquipedTimer(float seconds) { equipedTimer = seconds; }
  void ResetInactivityTimer() { inactivityTimer = 0; }

 protected:
  // A toy's frame. A toy that overrides OnUpdate calls this, never ToyBase::OnUpdate, which rests.
  void UpdateToy();
  // Every change of state goes through here, so that a resting toy wakes for it.
  void SetState(ToyState value);
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }
  void OnCollisionStay(const Collision& collision) override { OnTriggerStay(collision.other); }

  virtual void BeginEquip(AnimalBehaviour& obj);
  virtual void Equiping();
  virtual void UpdateInAir();
  virtual void JumpEnded() {}
  // A glad face, `idle`, and SettleIn.
  virtual void EndEquip();
  virtual void EquipedUpdate();
  virtual void Removing();
  // ReleaseAnimal, and it walks off.
  virtual void EndRemove();
  virtual void RemovedUpdate() { SetEmpty(); }
  virtual void TryHideHat();
  virtual void TryShowHiddenHat();
  // The base never calls these two, and throws if they are called on it.
  virtual void BeginToyAnimation();
  virtual void StopToyAnimation();

  // The steps' bookkeeping without their animations, for a toy that replaces one.
  void SettleIn();
  void StartJumpOut();
  // Gives the creature its weight, its hat and all that the helpers below took, and frees the toy. Whoever calls it
  // gives the creature its next state.
  Ref<AnimalBehaviour> ReleaseAnimal();
  // One frame of the jump from `startPos`; true once it has arrived.
  bool AnimateFromTo(Vec3 endPos, float rotation);
  // Where on the floor the jump out ends, in place of where the creature came from.
  void SetLandingPoint(float x, float z);

  // The rider's.
  const AnimalAnimationsData& Anims() const;
  GameObject& SnapPoint() const { return toySnapPosition ? *toySnapPosition : Object(); }

  // For the ride. Each may be called twice, and ReleaseAnimal undoes them all.
  // Puts it on the snap point, turned as that is.
  void SnapAnimal();
  // It looks unmoved, but its position, which it turns about, is PIVOT_HEIGHT above its feet. The jump out
  // lowers it again.
  void RaiseAnimalPivot();
  void LowerAnimalPivot();
  // It goes with that part, as its child, until PutDownAnimal.
  void CarryAnimal(GameObject& carrier);
  void PutDownAnimal();
  // It passes through `toyCollider`.
  void IgnoreAnimalCollisions(bool ignore = true);
  // The 2D collider beside the hover effect. While it is off, touches reach the creature.
  void SetTouchAreaEnabled(bool isOn);

  Routine DropAnyDraggingAnimals();
  // Stars and a laugh for a touch on the rider.
  void CheerRider();
  // For a touch while nobody is in it, beside the swell. A toy that answers such a touch with a sound of its own
  // overrides this.
  virtual void PlayEmptyTouchSound();

  OptionalRef<GameObject> toySnapPosition;  // Where the feet go, and how they are turned. None: the toy's origin.
  OptionalRef<Animator> animator;
  OptionalRef<Collider> toyCollider;
  OptionalAsset<Template> toyInteractFXPrefab;  // Answers a touch while somebody is in it.
  float jumpHeight = 2;
  float timeInToy = 5;
  float smoothTime = 0;         // Of the creature's turn in a jump.
  bool freezeRotation = false;  // It jumps in upright, however the snap point is turned.
  bool playEquipLand = true;
  bool shouldHideHatWhileInUse = false;
  bool shouldDisableCollideableWhileInUse = true;
  bool animalCanBeRemovedManually = true;
  bool animalCanBeTeleportedOut = true;
  bool transferAnimalTouch = true;
  bool dropOtherDraggingAnimalsOnEquip = false;

  Ref<AnimalBehaviour> animal;
  EquipType equipType = EquipType::Auto;
  float equipedTimer = 0;
  float inactivityTimer = 0;  // Since the landing or the last touch.
  int clickCounter = 0;
  Ref<SpineAnimationsController> animController;  // For a toy with a skeleton of its own.

  AnimalJumpState jumpState = AnimalJumpState::InAir;
  bool jump = false;   // It squats before its jumps.
  float jumpTime = 0;  // From 0 to 1.
  float squatTimer = 0;
  Vec3 startPos{0};
  Vec3 beginPos{0};  // Where it jumps back to.
  bool isSquatting = false;

 private:
  // UpdateToy; then, empty, with no creature on its way in and no touch to watch, it pauses the hook until SetState or
  // OnTouch. A subclass's override of this never pauses.
  void OnUpdate() override;
  void Squat();
  void EndSquat();
  void UpdateSquat();
  void SquatNearLanding();
  void Vacate();

  ToyState state = ToyState::Empty;
  Ref<GameObject> animalHome;  // Its parent before it was carried.
  Vec3 animalScale{1};
  float smoothAngleVelocity = 0;
  bool isOccupied = false;
  bool isCarrying = false;
  bool isPivotRaised = false;
  double laughedAt = -std::numeric_limits<double>::infinity();
  SHOWN_STATE(state, animal, equipType, jumpState, equipedTimer, clickCounter)
  DESIGNER_FIELDS(ToyBase, UnlockableItem, toySnapPosition, animator, toyCollider, toyInteractFXPrefab, jumpHeight,
                  timeInToy, smoothTime, freezeRotation, playEquipLand, shouldHideHatWhileInUse,
                  shouldDisableCollideableWhileInUse, animalCanBeRemovedManually, animalCanBeTeleportedOut,
                  transferAnimalTouch, dropOtherDraggingAnimalsOnEquip)
};
