#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Component.h"

// The remote switch for promotional panels. Nothing in this game loads it, so no panel ever shows.
struct PromoPanelSwitch : Singleton<PromoPanelSwitch> {
  bool loaded = false;
  bool on = false;
};

// Shows the start menu's panel ad as soon as there is one.
class PanelAdController : public Component {
 public:
  NAMED_MEMBER_ENUM(State, STATE_DISABLED, STATE_WAITING, STATE_SHOWING)

  void Show();
  void Hide();

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static constexpr float CHECK_INTERVAL = 5;

  bool animationOnClose = false;
  bool autoShow = true;
  bool autoClose = true;

  State state = State::STATE_DISABLED;
  float checkTimer = CHECK_INTERVAL;
  bool printLogs = false;
  DESIGNER_FIELDS(PanelAdController, Component, animationOnClose, autoShow, autoClose)
  SHOWN_STATE(state)
};
