#pragma once

#include "game/toys/framework/ToyBase.h"

// Holds a creature for as long as it takes: a finger aims the barrel, and lifting it shoots the creature through the
// room. The animator has the states Load and Shoot.
class ToyCannon : public ToyBase {
 public:
  bool CameraMovementAllowed() const override { return State() == ToyState::Empty; }
  void OnTouch(const SharedTouch& touch) override;
  // Neither time nor a swipe empties it.
  void BeginRemove() override {}
  void TryForceRemove() override { ReleaseAnimal(); }

 protected:
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EquipedUpdate() override;
  // The shot.
  void EndRemove() override;

 private:
  void Aim(Vec2 finger);

  Ref<GameObject> pivotRotTransform;  // The barrel, which shoots along its up axis.
  float shootForce = 0;
  OptionalAsset<Template> shootFx;

  bool dragging = false;
  float rotationVelocity = 0;
  SHOWN_STATE(dragging)
  DESIGNER_FIELDS(ToyCannon, ToyBase, pivotRotTransform, shootForce, shootFx)
};
