#pragma once

#include "engine/scene/Component.h"

NAMED_ENUM(PopupState, Inactive, BeginShow, BeginHide, Active, CoolDown)

// A light panel that animates itself, outside any manager. Show and Hide only begin; the subclass carries on in
// OnUpdate.
class PopupBase : public Component {
 public:
  PopupState State() const { return state; }

  virtual void Init() = 0;
  void Show();
  virtual void Hide() { state = PopupState::BeginHide; }

  void OnStart() override;
  void OnUpdate() override = 0;

 protected:
  // One frame of easing towards this scale.
  void StepScale(float target);

  PopupState state = PopupState::Inactive;
  float smoothTime = 0.1f;
  float scale = 0;
  float velocity = 0;
  DESIGNER_FIELDS(PopupBase, Component, state, smoothTime)
};
