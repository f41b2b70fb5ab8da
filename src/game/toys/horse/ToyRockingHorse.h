#pragma once

#include "game/toys/framework/ToyBase.h"

class CollisionBase;

// Rocks under its rider, twice as far for a moment after a touch, and knocks at each end of its swing.
class ToyRockingHorse : public ToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  void TryForceRemove() override { EndRemove(); }

 protected:
  void OnUpdate() override;
  void EndEquip() override;

 private:
  void Rock();
  void UpdateSound();

  Ref<GameObject> pivotTransform;    // The centre of the circle that the rockers are a piece of.
  Ref<CollisionBase> collisionBase;  // The floor, which the rockers' ends "left" and "right" come down on.
  float rockerRadius = 0;
  float rotationMultiplier = 25;  // Degrees to each side.
  float speedMultiplier = 2;      // Radians of the swing's phase a second.

  float angle = 0;
  float velocity = 0;
  float wideSwingTimer = 0;
  float touchTimer = 0;  // It rocks this much longer, ridden or not.
  SHOWN_STATE(angle)
  DESIGNER_FIELDS(ToyRockingHorse, ToyBase, pivotTransform, collisionBase, rockerRadius, rotationMultiplier,
                  speedMultiplier)
};
