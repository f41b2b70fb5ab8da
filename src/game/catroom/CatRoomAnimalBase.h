#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/base/Event.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/PhysicsMaterial.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/scene/Layer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/input/AnimalBase.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/creatures/Direction.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adult/AnimalState.h"
#include "game/creatures/animation/SpineAnimationsController.h"

class Camera;
class Collideable;

// The cat and its visitor: a body that walks the cat room's floor, a state that says what it is doing, and a finger
// that may pick it up, throw it and drop it on a toy. What to do next, and where to go, each of them decides itself.
//
// The floor is the room's sloping plane: z is the depth (negative nearer), and a creature on it stands at
// y = RoomBase::GetYFromZ(z). A destination is (x, depth).
class CatRoomAnimalBase : public AnimalBase, public ContactListener {
 public:
  static constexpr const char* COL_NO_STANDING_TAG = "NoStanding";
  static constexpr const char* COL_BOTTOM_TAG = "Bottom";
  static constexpr const char* COL_BOUNDS_TAG = "Bounds";
  static constexpr const char* TAG_FILTER = "CatRoomAnimal";
  static constexpr float MIN_INTERACTION_ANGLE = 30;
  static constexpr float MAX_INTERACTION_ANGLE = 150;
  static constexpr float MOVE_SPEED_MULT_MIN = 1;
  static constexpr float MOVE_SPEED_MULT_MAX = 2;
  static constexpr float MOVE_SPEED_MULT_RUN = 3.5f;
  // A value of a destination that keeps what the creature would have chosen.
  static constexpr float KEEP = -999;

  // Writing it skips the end and start of a state: SetState runs them.
  AnimalState State() const { return state; }
  void SetStateValue(AnimalState value) { state = value; }
  void SetState(AnimalState newState);

  Ref<Rigidbody> GetRigidbody() const { return rb; }
  Ref<ScaleByZ> Pivot() const { return pivot; }
  Vec2 Destination() const { return destination; }

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;
  void OnDragEnd(bool checkIfShouldEquip) override;

  virtual void Init(Vec2 walkBounds, Ref<Camera> camera);

  void SetWalkstate(bool wasDropped, float customX = KEEP, float customY = KEEP);
  virtual void SetRunstate();
  void SetMoveSpeedMult(float multiplier);
  void SelectRandomState(const std::vector<AnimalState>& states);
  bool CanInteract() const;
  bool CanInteractWithItem() const;
  // A toy that takes the creature in, and one that lets it out on the floor.
  void OnToyUse();
  void OnLeaveToy();
  void ClearDestinationReachedListeners();
  void PlayPoofFx();
  void ResetTrack(Ref<SpineTrack> track);
  bool IsGoingToGoal() const { return OnDestinationReached.HasListeners(); }
  static bool IsAnyOf(AnimalState state, std::initializer_list<AnimalState> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
  }

  Event<> OnAnimalDrop;
  Event<float> OnAnimalMoveCamera;
  Event<> OnDestinationReachedBeforeStateSwitch;
  Event<> OnDestinationReached;

  SHOWN_STATE(state, destination)

 protected:
  virtual void SetDataAndInitAnimations() = 0;
  virtual void TryEquipItem(Collideable& collideable) = 0;
  virtual Vec2 GetNewDestination(bool wasDropped) = 0;
  virtual void OnAnimalCollision(Direction otherAnimalDirection, float collisionAngle) = 0;
  virtual void SwitchToNewState() = 0;
  virtual void PlayAnimalDropSound() {}
  virtual void OnStateEnd(AnimalState oldState);
  virtual void OnStateStart(AnimalState newState, AnimalState oldState);
  virtual void OnTriggerEnterHook(Collider& other);
  virtual void OnCollisionStayHook(const Collision& collision);
  virtual void OnUpdateHook();

 public:
  virtual void TryCancelInteraction() = 0;

 protected:
  void OnAnimalRelease(bool checkEquip);
  void SetKinematic(bool kinematic);
  void SetGravity(bool on);
  void PutOnFloor();
  float X() const;
  float Depth() const;

  Ref<CircleCollider2D> collideableCollider;
  LayerMask groundMask;
  Asset<Template> poofFXPrefab;
  float moveForce = 1;
  float moveDrag = 5;
  float maxThrowVelocity = 12;
  Ref<SkeletonAnimation> skeletonAnimation;
  OptionalRef<MindBubble> mindBubble;
  Ref<Rigidbody> rb;
  Asset<PhysicsMaterial> pMat;
  Ref<SphereCollider> sphereCollider;
  float ignoreCollisionTime = 10;
  float affectionTime = 2;
  float walkStuckSpeedThreshold = 0.2f;
  float walkStuckTimeout = 1.5f;
  OptionalRef<ScaleByZ> pivot;
  float idleStateThreshold = 0.5f;
  float activeStateThreshold = 0.1f;

  Ref<GameObject> animalTransform;
  float walkingTime = 0;
  float walkingDistance = 0;
  Vec2 walkBounds{-10, 10};
  Ref<Camera> gameCamera;
  float runForce = 0;
  float affectionTimer = 0;
  SharedTouch touch;
  float timer = 0;
  float waitTime = 0;
  float ignoreCollisionTimer = 0;
  Vec2 destination{0};
  Vec2 start{0};
  Vec2 lastPos{0};
  bool isGrounded = false;
  Ref<SpineAnimationsController> animController;
  float moveMultiplier = 1;
  float stateTime = 0;
  bool setDestinationInOppositeDirection = false;

 private:
  void OnUpdate() final;
  void OnFixedUpdate() final;
  void OnCollisionEnter(const Collision& collision) final;
  void OnCollisionStay(const Collision& collision) final { OnCollisionStayHook(collision); }
  void OnTriggerEnter(Collider& other) final { OnTriggerEnterHook(other); }
  void OnTriggerStay(Collider& other) final;
  void OnTriggerExit(Collider& other) final;

  void PanCamera();
  void TestForStuckWalk();

  AnimalState state = AnimalState::None;

  INLINE_DESIGNER_FIELDS(CatRoomAnimalBase, AnimalBase, collideableCollider, groundMask, poofFXPrefab, moveForce,
                         moveDrag, maxThrowVelocity, skeletonAnimation, mindBubble, rb, pMat, sphereCollider,
                         ignoreCollisionTime, affectionTime, walkStuckSpeedThreshold, walkStuckTimeout, pivot,
                         idleStateThreshold, activeStateThreshold)
};
