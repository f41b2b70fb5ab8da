#pragma once

#include "engine/platform/clock/DateTime.h"
#include "game/core/input/Touchable.h"

class BoxCollider2D;
class WorldText;

// A countdown shown in the room. It goes by the wall clock, so it runs on while the game is closed; its owner saves the
// dates and decides what its end means.
class Timer : public Touchable {
 public:
  void SetTime(DateTime target, DateTime start);
  // True once for each countdown, when its time is up.
  bool IsDone();
  bool OverTargetTime() const { return Clock() >= targetTime; }
  DateTime StartTime() const { return startTime; }
  DateTime TargetTime() const { return targetTime; }
  void SetTargetTime(DateTime value) { targetTime = value; }
  // The wall clock with the skipped minutes added.
  DateTime Clock() const { return DateTime::Now().AddMinutes(skipMinutes); }

  // Skips all that is left.
  void Skip();
  int SkipMinutes() const { return skipMinutes; }
  void SetSkipMinutes(int minutes) { skipMinutes = minutes; }
  void AddToSkipMinutes(int minutes) { skipMinutes += minutes; }

  // The countdown goes on while it is hidden.
  bool IsShowing() const { return isShowing; }
  void Show();
  void HideVisualsOnly() { SetVisualsShown(false); }
  void Hide(bool onlyCollider = false);

  void OnTouch(const SharedTouch&) override { OnTouched.Raise(); }
  bool CameraMovementAllowed() const override { return false; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Event<> OnTouched;

 private:
  void SetVisualsShown(bool shown);
  void UpdateText();
  void UpdateBar();

  Ref<WorldText> timerText;
  bool isVisualsEnabled = true;
  Ref<GameObject> box;
  Ref<GameObject> progressBar;  // Its parent is the bar's frame.
  bool scaleOnStart = true;
  bool doNotChangeParentOnInit = false;

  Ref<BoxCollider2D> timerCollider;
  DateTime startTime;
  DateTime targetTime;
  float totalTimeInSeconds = 0;
  int shownSeconds = -1;  // None yet.
  int skipMinutes = 0;
  bool started = false;
  bool isShowing = false;
  DESIGNER_FIELDS(Timer, Touchable, timerText, isVisualsEnabled, box, progressBar, scaleOnStart,
                  doNotChangeParentOnInit)
  SHOWN_STATE(started, isShowing)
};

// "04:05", or "01:02:03" from an hour up. Less than nothing reads as zero.
std::string CountdownText(int seconds);
