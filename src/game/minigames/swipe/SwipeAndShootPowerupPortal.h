#pragma once

#include "engine/physics/3d/Physics.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"

// One of a pair of whirlpools. She swims into one, turns half round while she shrinks into it, comes up out of the
// other turning the second half, and goes on the way she came in. The way out stays shut behind her until she has
// left it, or for a moment at most, so that it does not send her straight back.
class SwipeAndShootPowerupPortal : public SwipeAndShootEffect, public ContactListener {
 public:
  static constexpr float EXIT_VELOCITY_THRESHOLD = 4;
  static constexpr float ENTER_DURATION = 0.25f;
  static constexpr float EXIT_DURATION = 0.15f;
  // Slower than the threshold, she comes out at this speed.
  static constexpr float SLOWEST_EXIT_SPEED = 5;
  static constexpr float EXIT_LOCK_TIME = 0.7f;

  int ApplyOrder() const override { return 999; }
  int DisplayDuration() const override { return duration; }
  void OnCollect(GameObject& collector) override;
  // Before she is taken in: the way she came, or her right when she all but stood still.
  void SetEnterVelocity(Vec2 velocity, Vec2 forward);
  void TeleportChar(GameObject& object);
  bool CanTeleport() const { return canTeleport; }
  const SwipeAndShootPowerupPortal& LinkedPortal() const { return *linkedPortal; }

 private:
  void OnEnable() override;
  void OnTriggerExit(Collider& other) override;
  void SetCollidersEnabled(bool enabled);
  void FinishTeleport();

  Ref<SwipeAndShootPowerupPortal> linkedPortal;
  OptionalRef<GameObject> swirl;  // Turns for ever.
  float swirlTurnTime = 2.5f;
  Vec3 enterVelocity{0};
  bool canTeleport = true;
  DESIGNER_FIELDS(SwipeAndShootPowerupPortal, SwipeAndShootEffect, linkedPortal, swirl, swirlTurnTime)
  SHOWN_STATE(canTeleport)
};
