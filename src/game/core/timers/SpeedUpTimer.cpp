/*
 * Turns a timer's dates into a text and a bar offset once for each call, so the displays stand
 * still until shown again.
 */
#include "game/core/timers/SpeedUpTimer.h"

#include "engine/ui/Text.h"
#include "game/core/timers/Timer.h"

REGISTER(TimerCanvas)
REGISTER(SpeedUpTimer)

namespace {

constexpr float SPEED_UP_MINUTES = 20;
constexpr float BAR_LENGTH = 158;

}  // namespace

void TimerCanvas::Show(const Timer& timer, float minutesAhead) {
  const auto left = static_cast<float>((timer.TargetTime() - timer.Clock().AddMinutes(minutesAhead)).TotalSeconds());
  const auto total = static_cast<float>((timer.TargetTime() - timer.StartTime()).TotalSeconds());
  // Rounded up, so 59.2 seconds read as 01:00.
  timeLeft->SetText(CountdownText(Math::CeilToInt(left)));
  // With a quarter of the time left the bar sits at -39.5, and at 0 when none is left.
  maskedProgress->SetLocalPosition({-BAR_LENGTH * (total > 0 ? Math::Clamp01(left / total) : 0), 0, 0});
}

void SpeedUpTimer::Init(const Timer& countdown) {
  timer->Show(countdown, 0);
  timerSpeedUp->Show(countdown, SPEED_UP_MINUTES);
}
