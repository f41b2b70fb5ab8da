#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"

// LERP covers the share `smoothTime` of the remaining way in each frame.
NAMED_ENUM(GoToType, SMOOTH_DAMP, LERP)

// Glides to a target, which may move, and raises `action` once when it gets there.
class GoToTarget : public Component {
 public:
  // Readies a new trip, which begins with Enable. With `toScreenSpace` the goal is the target's pixel on the screen.
  void Init(Ref<GameObject> newTarget, float startDelay = 0, bool toScreenSpace = false);
  void SetTarget(Ref<GameObject> newTarget) { target = newTarget; }
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
  void Clear();
  void DestroyGO() { Object().Destroy(); }

  DesignerEvent<> action;

 private:
  void OnLateUpdate() override;

  OptionalRef<GameObject> target;
  GoToType goToType = GoToType::SMOOTH_DAMP;
  float smoothTime = 0.3f;
  float delay = 0;
  float distanceThreshold = 0.01f;  // Squared.
  bool snapToPosOnComplete = true;
  bool targetToScreenSpace = false;
  bool completed = false;
  Vec3 velocity{0};

  DESIGNER_ACTIONS(&GoToTarget::Enable, &GoToTarget::Disable, &GoToTarget::Clear, &GoToTarget::DestroyGO)
  DESIGNER_FIELDS(GoToTarget, Component, target, goToType, smoothTime, delay, distanceThreshold, snapToPosOnComplete,
                  targetToScreenSpace, action)
};
