#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Image;

namespace MiniGames::Food {

// The customer's patience: the bar empties, warns at half and a quarter, and tells when it has run out.
class HungerTimer : public Component {
 public:
  void SetTime(float seconds);
  void SetNewTime(float seconds);
  void TryShow();
  void Stop();
  void SetPaused(bool paused) { isPaused = paused; }
  bool ReachedHalf() const { return reachedHalf; }
  bool ReachedQuarter() const { return reachedQuarter; }
  float TimeLeft() const { return time; }
  float TotalTime() const { return totalTime; }

  Event<> OnHalfTime, OnQuarterTime, OnComplete;

 private:
  void OnUpdate() override;

  Ref<Image> fill;
  Color goodColor;
  Color badColor;
  float time = 0;
  float totalTime = 0;
  bool reachedHalf = false;
  bool reachedQuarter = false;
  bool isWarningPlaying = false;
  bool isPaused = false;
  DESIGNER_FIELDS(HungerTimer, Component, fill, goodColor, badColor)
  SHOWN_STATE(time, totalTime, reachedHalf, reachedQuarter, isPaused)
};

}  // namespace MiniGames::Food
