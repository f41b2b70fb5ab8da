#include "game/core/timers/Timer.h"

#include <fmt/core.h>

#include "engine/physics/2d/Collider2D.h"
#include "engine/text/WorldText.h"

REGISTER(Timer)

namespace {

constexpr float TIMER_SCALE = 1.1f;
constexpr float TEXT_SCALE = 0.9f;
constexpr Vec2 TOUCH_SIZE{1.25f, 0.8f};
// Gives every digit the same width, so that the text does not jitter.
constexpr const char* FIXED_ADVANCE = "<mspace=0.6em>";

}  // namespace

std::string CountdownText(int seconds) {
  seconds = std::max(seconds, 0);
  const int hours = seconds / 3600;
  return (hours > 0 ? fmt::format("{:02}:", hours) : "") + fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void Timer::SetTime(DateTime target, DateTime start) {
  startTime = start;
  targetTime = target;
  started = isShowing = true;
  totalTimeInSeconds = static_cast<float>((target - start).TotalSeconds());
  UpdateText();
  UpdateBar();
}

bool Timer::IsDone() { return OverTargetTime() && std::exchange(started, false); }

void Timer::Skip() {
  skipMinutes = Math::RoundToInt(std::max(0.f, static_cast<float>((targetTime - DateTime::Now()).TotalMinutes()))) + 1;
}

void Timer::Show() {
  isShowing = true;
  SetVisualsShown(true);
  box->SetActive(true);
}

void Timer::Hide(bool onlyCollider) {
  isShowing = false;
  if (onlyCollider) return;
  HideVisualsOnly();
  box->SetActive(false);
}

void Timer::SetVisualsShown(bool shown) {
  timerText->SetEnabled(shown);
  if (isVisualsEnabled) progressBar->Parent()->SetActive(shown);
}

// It steps out of its parent, so that it keeps still while that wobbles.
void Timer::OnCreate() {
  if (!doNotChangeParentOnInit && Object().Parent()) Object().SetParent(Object().Parent()->Parent());
}

void Timer::OnStart() {
  if (scaleOnStart) {
    Object().SetLocalScale(TIMER_SCALE);
    timerText->Object().SetLocalScale(timerText->Object().LocalScale() * TEXT_SCALE);
  }
  timerCollider = Object().AddComponent<BoxCollider2D>();
  timerCollider->SetSize(TOUCH_SIZE);
  timerCollider->SetTrigger(true);
}

void Timer::OnUpdate() {
  timerCollider->SetEnabled(isShowing);
  UpdateText();
  UpdateBar();
}

// Rebuilt only when the whole seconds change. Counting a second of frames instead would drift by up to a frame each
// time, and every minute or so a number would be missed.
void Timer::UpdateText() {
  const int secondsLeft = std::max(Math::ToInt((targetTime - Clock()).TotalSeconds()), 0);
  if (secondsLeft == shownSeconds) return;
  shownSeconds = secondsLeft;
  timerText->SetText(FIXED_ADVANCE + CountdownText(secondsLeft));
}

void Timer::UpdateBar() {
  if (!isShowing || !isVisualsEnabled || totalTimeInSeconds <= 0) return;
  const auto elapsed = static_cast<float>((Clock() - startTime).TotalSeconds());
  progressBar->SetLocalScale({Math::Clamp01(elapsed / totalTimeInSeconds), 1, 1});
}
