#pragma once

#include "engine/scene/Component.h"

class Text;
class Timer;

// A countdown's time and bar, in a popup.
class TimerCanvas : public Component {
 public:
  // As the timer will stand this many minutes from now.
  void Show(const Timer& timer, float minutesAhead);

 private:
  Ref<Text> timeLeft;
  Ref<GameObject> maskedProgress;
  DESIGNER_FIELDS(TimerCanvas, Component, timeLeft, maskedProgress)
};

// A skip popup's two displays: the time left now, and what would be left after the speed-up.
class SpeedUpTimer : public Component {
 public:
  void Init(const Timer& countdown);

 private:
  Ref<TimerCanvas> timer;
  Ref<TimerCanvas> timerSpeedUp;
  DESIGNER_FIELDS(SpeedUpTimer, Component, timer, timerSpeedUp)
};
