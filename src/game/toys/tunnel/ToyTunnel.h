#pragma once

#include "game/toys/framework/ToyBase.h"

// A creature crawls from the snap point to the far end, and half way pops up through the hatch. It leaves where it is,
// without a jump. The animator has the states Rest, Crawl and Peekaboo.
class ToyTunnel : public ToyBase {
 public:
  void BeginRemove() override;
  void TryForceRemove() override { EndRemove(); }

 protected:
  void EndEquip() override;
  void EquipedUpdate() override;
  void EndRemove() override;

 private:
  void StartCrawling();
  void StartJump();
  void AnimateJump();

  Ref<GameObject> endSnap;
  Ref<GameObject> midPoint;
  float midPointAnimationTimer = 1;  // The length of the stop at the hatch, on top of `timeInToy`.
  float trampolineJumpSpeed = 1.5f;
  float trampolineJumpHeight = 1.5f;

  bool midpointReached = false;
  float midPointAnimTimer = 0;
  SHOWN_STATE(midpointReached)
  DESIGNER_FIELDS(ToyTunnel, ToyBase, endSnap, midPoint, midPointAnimationTimer, trampolineJumpSpeed,
                  trampolineJumpHeight)
};
