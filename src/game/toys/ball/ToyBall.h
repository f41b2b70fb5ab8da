#pragma once

#include "engine/physics/3d/Physics.h"
#include "game/creatures/adult/ChasedBall.h"
#include "game/toys/framework/UnlockableItem.h"

// A ball to carry and throw. For a while afterwards the creatures near it run after it and kick it. Its origin is its
// centre.
class ToyBall : public UnlockableItem, public ContactListener, public ChasedBall {
 public:
  bool CameraMovementAllowed() const override { return false; }
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;

  Vec3 BallPosition() const override { return Object().Position(); }
  bool HoldsInterest() const override { return interestTimer > 0; }

 private:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  // Never into the pool, too near, too far, under the floor, or out beyond the toys at the room's ends.
  Vec3 WithinReach(Vec3 position);
  static Vec3 ClampPositionNearPool(Vec3 position);
  // As far out as the room lets it go: found again only when the ball goes further, as a toy may have come since.
  float WithinTheEnds(float x);
  // The floor slopes, and would send every bounce towards the child.
  void KeepDepth();

  Ref<Rigidbody> rb;
  Ref<SphereCollider> sphereCollider;
  Asset<PhysicsMaterial> pMat;  // Its bounce, which it has not while it is held.
  float impulse = 2;            // Of a creature's kick.
  float maxThrowVelocity = 12;

  bool dragging = false;
  float lastZ = 0;
  float interestTimer = 0;
  float home = 0;
  Vec2 room{-Math::INFINITE, Math::INFINITE};
  SHOWN_STATE(dragging, interestTimer)
  DESIGNER_FIELDS(ToyBall, UnlockableItem, rb, sphereCollider, pMat, impulse, maxThrowVelocity)
};
