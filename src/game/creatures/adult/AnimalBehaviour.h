#pragma once

#include <functional>
#include <vector>

#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Rigidbody.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adult/AnimalState.h"
#include "game/creatures/adult/body/AnimalFigure.h"

class AnimalMeetings;
class AnimalNeeds;
class AnimalPod;
class AnimalSwimmer;
class AnimalWalker;
class ChasedBall;
class Collider2D;
class CoolDownTimer;
class FollowObject;
class ToyBase;

// A grown creature in a room. Left alone it walks and waits by turns, gets hungry and chats; a finger can carry and
// throw it; toys, beds and machines take it over. Disabling the component stops all that it does by itself.
// docs/creatures.md shows how it is put together.
class AnimalBehaviour : public AnimalFigure, public ContactListener {
 public:
  static constexpr const char* TAG_FILTER = "Animal";
  static constexpr const char* COL_NO_STANDING_TAG = "NoStanding";
  static constexpr const char* COL_BOTTOM_TAG = "Bottom";
  static constexpr const char* COL_BOUNDS_TAG = "Bounds";
  static constexpr const char* COL_MACHINE_POD_TAG = "MachinePod";
  // The crouch before a jump into or out of something.
  static constexpr float SQUAT_DURATION = 0.34f;
  static constexpr float HUNGRY_STATE_DURATION = 8;
  // Birthdays count only up to here.
  static constexpr int MAXIMUM_AGE = 5;

  // Once, right after it is made. Without `forceInit` it keeps the kind and the looks that it has.
  void Init(AnimalTypes kind, bool forceInit = true);
  AnimalLifeTypes LifeType() const { return lifeType; }

  AnimalState State() const { return state; }
  void SetState(AnimalState newState);
  void SelectRandomState(const std::vector<AnimalState>& states);
  // Sends it somewhere by chance, or to an x and a depth.
  void SetWalkstate();
  void SetWalkstate(Vec2 destination);
  Vec2 GetNewDestination() const;
  void SetHungryState();
  // What a state's beginning does. Calling it does not change the state.
  virtual void OnStateStart(AnimalState newState, AnimalState oldState);

  bool IsWalkingOrWaiting() const { return state == AnimalState::Walking || state == AnimalState::Waiting; }
  // False while it shows a bubble, flies or talks.
  bool CanInteract() const;
  bool CanInteractWithItem() const;
  // Whether it has got over its last use of that thing. Also hides its bubble.
  bool CanUseObject(const GameObject& object);

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;
  void OnDragEnd(bool checkIfShouldEquip) override;

  // Hands it over to a toy, upright and weightless. ToyBase does this.
  void UseToy(ToyBase& newToy);
  void PutInsidePod(Ref<AnimalPod> newPod);
  void RemovedFromPod();
  void InitBedSeatData(int seat, bool showTimer, bool enterOnCollision);
  bool CanBeTeleported() const;
  // Asks the machine that holds it to let go; false when none does, or may.
  bool TryForceRemove();
  // Lets the egg shop look again whether it can be called.
  void RefreshTeleportMarker() const;

  Rigidbody& RigidBody() const { return *body; }
  Collider2D& TouchCollider() const;
  FollowObject& FollowComponent() const;
  // Lets it fall and bump.
  void EnableRagdoll();
  void DisableRagdoll() { body->FreezeRotation(Axes::All); }
  // About z only.
  void EnableRotation();
  void DisableRotation();
  // Keeps it still where it lies.
  void Sleep();
  // Moves it along z if it must, and never under the floor.
  void KeepDepthWithin(float nearestZ, float furthestZ);

  // It was bumped, and pulls a face.
  void AnimalCollision();
  void CommunicateEmoji(AnimalBehaviour& other) const;
  void InteractWithOtherAnimal(AnimalBehaviour& /*other*/) { SetState(AnimalState::Talking); }
  void SetBallReference(Ref<ChasedBall> ball);

  // Sinks it into the water: by its depth in the pool if it is clamped there, or else to the given height. The call
  // gets its position once it has sunk and has come down to the pool's ground.
  void OnBeachPoolEnter(bool isPositionClamped, float customPivotYPosition = 0,
                        std::function<void(Vec3)> onJumpAnimComplete = {});
  void OnBeachPoolExit();
  bool IsInBeachPool() const;  // Also while it still drips.
  void ClearSpineMaterialOverrides();

  Ref<MindBubble> mindBubble;
  Ref<SphereCollider> sphereCollider;
  Ref<Collider2D> collideableCollider;
  Ref<FollowObject> followComponent;  // Disabled until a toy wants it.
  Ref<CoolDownTimer> coolDownTimer;

  Ref<ToyBase> toy;  // The one that it is in.
  InteractionTypes interact_type = InteractionTypes::None;
  bool isGrounded = false;
  bool interestedInBall = false;
  float communicateTimer = 0;  // The length of its turn in a talk.

  // A bed's notes on its sleeper.
  int bedSeat = 0;
  BedSeatData bedData;
  AnimalBedState animalBedState = AnimalBedState::Empty;

 private:
  friend class AnimalNeeds;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void ComeBackIfLost();
  void OnStateEnd(AnimalState oldState);
  void UpdateState();
  void StandStill();
  void StartEating();
  void LetFall();
  void Land();

  bool CanBePickedUp() const;
  void StartDragging();
  void StopDragging();
  void UpdateDrag();
  void UpdatePosition();
  void CheckForSwipeOut();
  void OnAnimalRelease(Vec3 finger, bool checkEquip);

  Ref<Rigidbody> body;
  Ref<AnimalWalker> walker;
  Ref<AnimalNeeds> needs;
  Ref<AnimalMeetings> meetings;
  Ref<AnimalSwimmer> swimmer;
  Asset<PhysicsMaterial> normalMaterial;
  Asset<PhysicsMaterial> ragdollMaterial;
  float maxThrowVelocity = 12;
  float affectionTime = 2;
  float poopTime = 2;

  AnimalLifeTypes lifeType = AnimalLifeTypes::Adult;
  AnimalState state = AnimalState::None;
  // Until it has been found out of the pool and dry, and again from its entering the pool. Only the pool's way in
  // wets a creature, so a dry one far from the water is not asked every frame.
  bool swimmerBusy = true;
  float stateTimer = 0;
  float waitTime = 0;  // As last drawn for Waiting.
  float defaultMass = 1;
  Ref<AnimalPod> pod;
  Ref<TrackEntry> mealEnd;
  SHOWN_STATE(State(), lifeType, isGrounded, toy, animalBedState, interact_type, interestedInBall, CanBeTeleported(),
              IsInBeachPool())
  DESIGNER_FIELDS(AnimalBehaviour, AnimalFigure, mindBubble, sphereCollider, collideableCollider, followComponent,
                  coolDownTimer, body, walker, needs, meetings, swimmer, normalMaterial, ragdollMaterial,
                  maxThrowVelocity, affectionTime, poopTime)
};
