/*
 * Turns frame times into a current rate, a running average and a figure for the slowest frames,
 * and prints them as coloured lines. FPSLog gathers only while its overlay is active, so hidden
 * stretches do not count towards the averages. FPSDisplay reads the single FPSLog every update and
 * rebuilds the whole text. Device details and used memory are read at creation; memory changes
 * only through UpdateMemoryUsage.
 */
#include "game/devtools/fps/FPSLog.h"

#include <numeric>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

REGISTER(FPSLog)
REGISTER(FPSDisplay)

namespace {

constexpr size_t MIN_ARRAY_SIZE = 100;
constexpr size_t MIN_RECORD_SIZE = 10;
constexpr size_t SLOWEST_FRAMES = 10;

struct Thresholds {
  float good;
  float fair;
};
constexpr Thresholds USUAL_RATE{50, 30};
constexpr Thresholds LOW_RATE{30, 10};

// Not a number stands for "no figures yet", which SetLineColor shows in white.
float Average(std::span<const float> values) {
  if (values.empty()) return std::numeric_limits<float>::quiet_NaN();
  return std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

// The test for not-a-number has to come first: such a value fails both comparisons and would end
// up red. A rate of 40 is yellow by USUAL_RATE but green by LOW_RATE.
std::string SetLineColor(const std::string& line, float rate, Thresholds thresholds) {
  const char* color = std::isnan(rate)          ? "white"
                      : rate >= thresholds.good ? "green"
                      : rate >= thresholds.fair ? "yellow"
                                                : "red";
  return fmt::format("<color={}>{}</color>", color, line);
}

}  // namespace

void FPSLog::OnCreate() {
  if (!ClaimInstance()) return;
  debugOverlay->SetActive(false);
  Object().KeepAcrossScenes();
  panelButton->onClick.RemoveAll();
  panelButton->onClick.Add(this, &FPSLog::CheckForPanelEnable);
  SetDeviceInfo();
  UpdateMemoryUsage();
}

void FPSLog::OnUpdate() {
  // A frame time of zero would make the rate below infinite and spoil the sum for good.
  if (!debugOverlay->IsActiveSelf() || Frametime() <= 0) return;
  fps = 1 / Frametime();
  fpsSum += fps;
  ++fpsIndex;
  // The 101st frame closes the hundred before it and opens the next. Once ten results are kept,
  // the next one clears them and starts over, so PercentLows averages between one and ten
  // hundreds.
  if (activeMinFpsList.size() == MIN_ARRAY_SIZE) {
    if (minFpsRecord.size() == MIN_RECORD_SIZE) minFpsRecord.clear();
    minFpsRecord.push_back(GetActiveMinFPS());
    activeMinFpsList.clear();
  }
  activeMinFpsList.push_back(fps);
}

float FPSLog::GetActiveMinFPS() {
  // Sorting loses the order of the frames, which is fine as the caller empties the list next. The
  // list must hold at least SLOWEST_FRAMES rates, or first() is out of range.
  std::ranges::sort(activeMinFpsList);
  return Average(std::span(activeMinFpsList).first(SLOWEST_FRAMES));
}

float FPSLog::PercentLows() const { return Average(minFpsRecord); }

void FPSLog::EnableConsole() {
  consoleEnabled = true;
  panelButton->Object().SetActive(true);
  ToggleOverlay();
}

void FPSLog::CheckForPanelEnable() {
  if (consoleEnabled) ToggleOverlay();
}

void FPSLog::ToggleOverlay() { debugOverlay->SetActive(!debugOverlay->IsActiveSelf()); }

// Until the next counted frame AvgFPS divides zero by zero and so is not a number, as is
// PercentLows.
void FPSLog::ResetLog() {
  fpsSum = 0;
  fpsIndex = 0;
  activeMinFpsList.clear();
  minFpsRecord.clear();
}

void FPSLog::UpdateMemoryUsage() { lastUsedMemory = Device::UsedMemoryKb(); }

void FPSLog::SetDeviceInfo() {
  const Device& device = Device::Instance();
  deviceInfo = fmt::format(
      "App version: {}\n"
      "Screen: {} x {}\n"
      "GPU: {}\n"
      "GPU memory: {}MB\n"
      "Multithreaded rendering support: False\n"
      "Acive graphics API: {}\n"
      "RAM size: {}MB\n"
      "Processor: {}\n"
      "Threads: {}\n",
      AppInfo::VERSION, Screen::Width(), Screen::Height(), device.graphicsDevice, device.graphicsMemoryMb,
      device.graphicsApi, device.memoryMb, device.processor, device.processorCount);
}

void FPSDisplay::OnUpdate() {
  const FPSLog& log = FPSLog::Instance();
  text->SetText(log.DeviceInfo() + "--------------------------------------- \n" +
                fmt::format("Used memory: {}KB \n", log.UsedMem()) +
                SetLineColor(fmt::format("Frametime: {:.2f}ms \n", log.Frametime() * 1000), log.Fps(), USUAL_RATE) +
                SetLineColor(fmt::format("FPS Cur: {:.2f} \n", log.Fps()), log.Fps(), USUAL_RATE) +
                SetLineColor(fmt::format("FPS Avg: {:.2f} \n", log.AvgFPS()), log.AvgFPS(), USUAL_RATE) +
                SetLineColor(fmt::format("1% low:   {:.2f} \n", log.PercentLows()), log.PercentLows(), LOW_RATE));
}
