#pragma once

#include "game/toys/framework/SpineToyBase.h"

class FakeAnimal;
class InstrumentNote;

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
  // Left, centre and right: what a stroke sounds when the finger is on none of the notes, as on the puppet.
  std::vector<Ref<InstrumentNote>> strokeNotes;
  DESIGNER_FIELDS(ToyXylophone, SpineToyBase, fakeAnimal, strokeNotes)
};

class ToyDrums : public ToyXylophone {
  DESIGNER_FIELDS(ToyDrums, ToyXylophone)
};
