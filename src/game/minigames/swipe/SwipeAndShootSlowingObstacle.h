#pragma once

#include <vector>

#include "engine/physics/3d/Physics.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"

class SwipeFloatingFx;
class Template;

// A patch of floating leaves. While she is in it she is slowed, and her shots are weak; she speeds up again as she
// leaves. The leaves rustle and scatter when she comes in, and again on the way out if she stayed a while. It is
// never used up.
class SwipeAndShootSlowingObstacle : public SwipeAndShootEffect, public ContactListener {
 public:
  static constexpr float OBSTACLE_MAX_SHOOT_FORCE = 9;
  static constexpr float OBSTACLE_LEAVE_SPEED_MULT = 1.3f;
  // Sooner than this after coming in, leaving stirs no leaves.
  static constexpr float REACT_AGAIN_TIME = 1.2f;
  static constexpr float LEAF_PUSH = 0.3f;

  int ApplyOrder() const override { return 3; }
  int DisplayDuration() const override { return duration; }
  void OnCollect(GameObject& collector) override;
  void SetFakeCollected(GameObject& collector) override;
  void DisableAdditionalAffects() override;
  void ReactToPlayer();

  Event<> OnReact;

 private:
  void OnFixedUpdate() override;
  void OnTriggerExit(Collider& other) override;

  OptionalAsset<Template> leavesParticles;  // Made where she is.
  std::vector<Ref<SwipeFloatingFx>> floatingComponents;
  OptionalRef<GameObject> leavesTarget;  // Where the leaves fly up; her, once she came in.
  float activeTimer = 0;
  DESIGNER_FIELDS(SwipeAndShootSlowingObstacle, SwipeAndShootEffect, leavesParticles, floatingComponents)
  SHOWN_STATE(activeTimer)
};
