#pragma once

#include "engine/scene/SingleInstance.h"

class Button;
class Text;

// Frame statistics for testers, gathered while their overlay is shown. It lasts through scene changes.
class FPSLog : public Component, public SingleInstance<FPSLog> {
 public:
  // Shows the overlay, and lets the panel button switch it from then on.
  void EnableConsole();
  void ToggleOverlay();
  void ResetLog();
  void UpdateMemoryUsage();

  float Fps() const { return fps; }
  float AvgFPS() const { return fpsSum / static_cast<float>(fpsIndex); }
  // The slowest tenth of each hundred frames, averaged over the last few hundreds. Not a number before the first.
  float PercentLows() const;
  float Frametime() const { return Time::UnscaledDelta(); }
  // In kilobytes.
  int UsedMem() const { return lastUsedMemory; }
  const std::string& DeviceInfo() const { return deviceInfo; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void CheckForPanelEnable();
  void SetDeviceInfo();
  float GetActiveMinFPS();

  Ref<Button> panelButton;
  Ref<GameObject> debugOverlay;

  bool consoleEnabled = false;
  float fps = 0;
  float fpsSum = 0;
  int fpsIndex = 0;
  std::vector<float> activeMinFpsList;
  std::vector<float> minFpsRecord;
  int lastUsedMemory = 0;
  std::string deviceInfo;
  DESIGNER_FIELDS(FPSLog, Component, panelButton, debugOverlay)
  DESIGNER_ACTIONS(&FPSLog::EnableConsole)
};

// Writes the statistics into the overlay's text.
class FPSDisplay : public Component {
 public:
  void OnUpdate() override;

 private:
  Ref<Text> text;
  DESIGNER_FIELDS(FPSDisplay, Component, text)
};
