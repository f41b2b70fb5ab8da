#pragma once

#include <vector>

#include "game/toys/framework/ToyBase.h"

class BallPitBall;

// A creature wades from side to side and hops now and then; a touch makes it jump high. Each landing kicks up the
// balls, and plays the animator's state Splash.
class ToyBallPit : public ToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  void TryForceRemove() override { EndRemove(); }

 protected:
  void BeginEquip(AnimalBehaviour& obj) override;
  void JumpEnded() override;
  void EndEquip() override;
  void EquipedUpdate() override;
  void EndRemove() override;

 private:
  Routine FillWithBalls();
  void Wade();
  void Walk();
  void PlayWalk();
  void DoJump(float speed);
  void Fly();
  void EndJump();

  Asset<Template> prefabBall;
  Ref<GameObject> pit;  // What the balls are placed by, kicked around and come back to.
  int ballCount = 0;
  float ballForce = 0;
  float jumpVelocity = 5;
  float lowJumpVelocity = 4;
  // To either side of the snap point.
  float normalWalkDistance = 0.8f;
  float maskedWalkDistance = 0.45f;
  float colliderScale = 0.8f;  // Of the creature's body, while it is inside.

  std::vector<Ref<BallPitBall>> balls;
  float fullRadius = 0;
  float walkX = 0;  // From -1 to 1.
  float walkDir = 1;
  bool midair = false;
  bool isLowJump = false;
  float midairY = 0;
  float velocity = 0;
  bool triggerJump = false;  // A touch has asked for a jump, which comes after `jumpDelay`.
  float jumpDelay = 0;
  float lowJumpDelay = 0;
  SHOWN_STATE(midair, midairY, isLowJump)
  DESIGNER_FIELDS(ToyBallPit, ToyBase, prefabBall, pit, ballCount, ballForce, jumpVelocity, lowJumpVelocity,
                  normalWalkDistance, maskedWalkDistance, colliderScale)
};
