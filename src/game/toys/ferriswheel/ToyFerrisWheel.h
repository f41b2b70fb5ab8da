#pragma once

#include <vector>

#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/UnlockableItem.h"

class FerrisWheelSeatBase;

// Turns by itself, faster and with a tune once every seat is taken. A finger that circles the hub spins it; after a
// fast spin the riders get out, dizzy. Speeds are counted in pixels of drag, anticlockwise.
class ToyFerrisWheel : public UnlockableItem {
 public:
  void Init() override;
  bool CameraMovementAllowed() const override { return SeatedCount() == 0; }
  void OnTouch(const SharedTouch& touch) override;
  void OnAnimalDropped(AnimalBehaviour& dropped, GameObject& area) override;

  float CurrentSpeed() const { return std::abs(dragDistance); }
  // Stays true until the wheel has been empty for a while.
  bool MaxSpeedWasPassed() const { return maxSpeedWasPassed; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  int SeatedCount() const;
  bool IsFull() const { return SeatedCount() == static_cast<int>(seats.size()); }
  bool IsAtMaxSpeed() const;
  void ResetEquippedTimers();
  void ResolveMaxSpeedState();
  void FollowFinger();
  void ResolveDefaultSpeed();
  void Turn();
  void SetTunePlaying(bool shouldPlay);
  void OnDisable() override { SetTunePlaying(false); }

  float swipingSpeed = 0.1f;  // Degrees a second for each unit of speed.
  float damping = 2;          // The speed that each degree costs.
  float minDefaultSpeed = 1;
  float minFullySeatedSpeed = 10;
  Ref<GameObject> transformToRotate;
  std::vector<Ref<FerrisWheelSeatBase>> seats;

  Vec2 firstPos{0};  // Where the finger was a frame ago.
  float dragDistance = 0;
  bool maxSpeedWasPassed = false;
  float resetTimer = 0;
  bool isTunePlaying = false;
  SoundLoop tune;
  SHOWN_STATE(dragDistance, maxSpeedWasPassed, isTunePlaying, SeatedCount())
  DESIGNER_FIELDS(ToyFerrisWheel, UnlockableItem, swipingSpeed, damping, minDefaultSpeed, minFullySeatedSpeed,
                  transformToRotate, seats)
};
