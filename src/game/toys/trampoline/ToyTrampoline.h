#pragma once

#include <string>

#include "game/toys/framework/ToyBase.h"

// Rotate180 takes two bounces, and lands on the head in between.
NAMED_ENUM(BonusAction, Rotate360, Rotate720, RotateNegative360, Rotate180, None)

// A creature bounces a few times and jumps off. A touch makes its next bounce a somersault, and starts the count again.
class ToyTrampoline : public ToyBase {
 public:
  void OnTouch(const SharedTouch& touch) override;
  void TryForceRemove() override { EndRemove(); }

 protected:
  void EndEquip() override;
  void EquipedUpdate() override;

 private:
  void StartJump();
  void StartTrick();
  // One frame of a bounce; true at its end.
  bool AnimateJump();

  int jumpCount = 5;
  float trampolineJumpSpeed = 1.5f;  // Bounces a second.
  float trampolineJumpHeight = 1.5f;
  float bonusJumpHeight = 1;        // More, for a trick.
  std::string trampolineAnimation;  // The animator's state for a landing.

  BonusAction bonusAction = BonusAction::None;  // Asked for.
  BonusAction trick = BonusAction::None;        // Of this bounce.
  bool landsOnHead = false;
  float currentRotation = 0;  // As this bounce began.
  float jumpAnimPhase = 0;
  int jumpCounter = 0;
  SHOWN_STATE(trick, jumpCounter)
  DESIGNER_FIELDS(ToyTrampoline, ToyBase, jumpCount, trampolineJumpSpeed, trampolineJumpHeight, bonusJumpHeight,
                  trampolineAnimation)
};
