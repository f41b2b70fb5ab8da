#pragma once

#include "engine/scene/SingleInstance.h"

class Text;

namespace Quobblix {

// Measures its scene's frame rate for ten seconds and reports it, once for an install. While the developer console is
// open the result is shown instead, and nothing is saved.
class SceneFPSTracker : public Component, public SingleInstance<SceneFPSTracker> {
 public:
  static constexpr float DEFAULT_DELAY = 5;

  void StartMeasuring(float customDelay = DEFAULT_DELAY);
  void StartMeasuring(float customDelay, std::string customLocation);
  void StopMeasuring(bool shouldTrack);
  bool IsAlreadyTracked() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::string GetTrackingLocation() const;
  std::string GetTrackingActionName() const;
  std::string GetFormattedSaveKey() const { return "tracked FPS_" + GetTrackingActionName(); }

  void BeginMeasuring();
  void TryTrackEvent();
  void TrackAnalytics(int average);
  void TrackConsole(int average);
  void HideDebugText();

  bool autoStart = true;
  // "default" stands for the active scene's name.
  std::string locationName = "default";

  bool measuringInProgress = false;
  int framesElapsed = 0;
  float measureTime = 0;
  Ref<Text> debugText;
  DESIGNER_FIELDS(SceneFPSTracker, Component, autoStart, locationName)
};

}  // namespace Quobblix
