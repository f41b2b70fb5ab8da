/*
 * Counts a time down each frame and shows the share left as the bar's fill, colour and pulse.
 * SetTime starts a fresh countdown, and OnUpdate raises the half, quarter and end events from it.
 * A time of zero means idle, whether the countdown ran out or was stopped.
 */
#include "game/minigames/restaurant/serving/HungerTimer.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/routines/Time.h"
#include "engine/ui/Image.h"

namespace MiniGames::Food {

REGISTER(HungerTimer)

void HungerTimer::SetTime(float seconds) {
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  reachedHalf = reachedQuarter = false;
  fill->SetColor(goodColor);
  fill->SetFillAmount(1);
  time = totalTime = seconds;
  isWarningPlaying = false;
  // A time of zero leaves the bar as it was, and OnUpdate stays idle.
  if (seconds > 0) fill->Object().SetActive(true);
}

void HungerTimer::TryShow() {
  if (time <= 0) return;
  Object().SetActive(true);
  fill->Object().SetActive(true);
}

void HungerTimer::SetNewTime(float seconds) {
  // Keeps the share left: 10 of 40 seconds becomes 15 of 60. An idle timer stays idle.
  if (totalTime > 0) time = time * seconds / totalTime;
  totalTime = seconds;
}

void HungerTimer::Stop() {
  // Stopping raises no OnComplete.
  time = totalTime = 0;
  fill->Object().SetActive(false);
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  Object().SetActive(false);
}

void HungerTimer::OnUpdate() {
  if (isPaused || time <= 0) return;
  const float step = Time::Delta();
  time = std::max(time - step, 0.f);
  const float share = totalTime > 0 ? time / totalTime : 0;
  fill->SetFillAmount(share);
  if (share < 0.5f) {
    // The flag lets the event through once per SetTime. A long frame may pass both marks, and then
    // half comes before quarter.
    if (!reachedHalf) {
      reachedHalf = true;
      OnHalfTime.Raise();
    }
    const Color now = fill->GetColor();
    // Moves the colour by a part of the gap that is left: with 40 seconds in all, a step of 0.02
    // covers 0.02 / 20 of it.
    fill->SetColor(now + (badColor - now) * std::min(1.f, step / (totalTime * 0.5f)));
  }
  if (share < 0.25f) {
    if (!reachedQuarter) {
      reachedQuarter = true;
      OnQuarterTime.Raise();
    }
    if (!isWarningPlaying) {
      isWarningPlaying = true;
      Tween::Scale(Object(), 1.2f, 0.5f).PingPong();
    }
  }
  if (time <= 0) {
    // The timer is cleared before the event, so a listener may call SetTime at once without its
    // new countdown being wiped.
    totalTime = 0;
    fill->Object().SetActive(false);
    Tween::CancelAll(Object());
    OnComplete.Raise();
  }
}

}  // namespace MiniGames::Food
