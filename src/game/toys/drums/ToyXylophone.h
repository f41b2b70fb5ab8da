#pragma once

#include "game/toys/framework/SpineToyBase.h"

class FakeAnimal;

// An instrument. A puppet in its skin stands in for the creature, and plays towards each touch.
class ToyXylophone : public SpineToyBase {
 public:
  bool CameraMovementAllowed() const override { return !IsEquipped(); }
  // On to the notes behind.
  bool TransferTouch() const override { return IsEquipped(); }
  void OnTouch(const SharedTouch& touch) override;
  void BeginRemove() override;
  void TryForceRemove() override;

 protected:
  void EndEquip() override;

 private:
  void SetFakeAnimalActive(bool isActive);
  void UpdateAnimOnTouch(const QuobTouch& touch);

  Ref<FakeAnimal> fakeAnimal;
  DESIGNER_FIELDS(ToyXylophone, SpineToyBase, fakeAnimal)
};

class ToyDrums : public ToyXylophone {
  DESIGNER_FIELDS(ToyDrums, ToyXylophone)
};
