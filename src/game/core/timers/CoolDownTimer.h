#pragma once

#include <map>

#include "engine/scene/Component.h"

NAMED_ENUM(TimerState, None, Counting, Completed)

// Keeps a creature from all things for a moment after it has left one, and from that one for longer if asked.
class CoolDownTimer : public Component {
 public:
  void StartTimer(const GameObject& left, std::optional<float> customSeconds = std::nullopt);
  bool IsCoolDownCompleteForObject(const GameObject& thing) const;
  void Reset();
  TimerState State() const { return state; }

  void OnUpdate() override;

 private:
  float time = 2.5f;
  TimerState state = TimerState::None;
  std::map<uint64_t, float> timerObjects;  // Seconds left, by instance id.
  float globalCooldown = 0;
  DESIGNER_FIELDS(CoolDownTimer, Component, time)
  SHOWN_STATE(state)
};
