#pragma once

#include <array>
#include <vector>

#include "game/toys/framework/UnlockableItem.h"

class ToySeesawBase;

// Swings while both seats are taken, and at each end tosses the upper creature into the air. A touch asks for a
// somersault in the next toss.
class ToySeesaw : public UnlockableItem {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  void OnAnimalDropped(AnimalBehaviour& dropped, GameObject& area) override;

  // The end that is going up, or is being tossed from: 1 for the right, -1 for the left.
  int Side() const { return side; }

 private:
  void OnUpdate() override;

  ToySeesawBase& RisingSeat() const;
  // Empty when the touch is rather meant for a rider.
  Ref<ToySeesawBase> GetClosestFreeSeat(const QuobTouch& touch) const;
  bool AreSeatsFull() const;
  void Swing();
  void StartAnimalJump();
  void SwingOtherWay();
  void UpdateEquipedPosAndRotation();

  float rotationLimit = 15;
  float speedMultiplier = 60;  // Degrees a second.
  Ref<GameObject> pivotTransform;
  float jumpHeight = 1.5f;
  std::array<Ref<ToySeesawBase>, 2> seats;  // Left and right.
  std::vector<float> trickRotations{360};

  int side = 1;
  float rot = 0;
  bool jumpInProgress = false;
  float jumpTimer = 0;  // A toss lasts a second.
  float trickRotation = 0;
  float queuedTrickRotation = 0;
  SHOWN_STATE(side, rot, jumpInProgress, trickRotation)
  DESIGNER_FIELDS(ToySeesaw, UnlockableItem, rotationLimit, speedMultiplier, pivotTransform, jumpHeight, seats,
                  trickRotations)
};
