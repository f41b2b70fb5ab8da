/*
 * Runs a shared countdown and one for each object left; once both kinds have run out, Reset ends
 * the counting and the next update pauses its own hook until StartTimer resumes it.
 */
#include "game/core/timers/CoolDownTimer.h"

REGISTER(CoolDownTimer)

void CoolDownTimer::StartTimer(const GameObject& left, std::optional<float> customSeconds) {
  globalCooldown = time;
  timerObjects[left.InstanceId()] = customSeconds.value_or(time);
  state = TimerState::Counting;
  ResumeHook(FrameHook::Update);
}

bool CoolDownTimer::IsCoolDownCompleteForObject(const GameObject& thing) const {
  const auto own = timerObjects.find(thing.InstanceId());
  // With `time` 2.5 and 6 custom seconds, other things are free after 2.5 seconds, this one after
  // 6.
  return globalCooldown <= 0 && (own == timerObjects.end() || own->second <= 0);
}

void CoolDownTimer::Reset() {
  timerObjects.clear();
  globalCooldown = 0;
  state = TimerState::None;
}

void CoolDownTimer::OnUpdate() {
  // Only a new timer has anything to count down.
  if (state != TimerState::Counting) return PauseHook(FrameHook::Update);
  for (auto& [id, seconds] : timerObjects) seconds -= Time::Delta();
  std::erase_if(timerObjects, [](const auto& entry) { return entry.second <= 0; });
  globalCooldown -= Time::Delta();
  if (timerObjects.empty() && globalCooldown <= 0) Reset();
}
