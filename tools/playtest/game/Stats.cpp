#include "playtest/game/Stats.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/routines/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "playtest/inspect/SceneState.h"

namespace Playtest {
namespace {

constexpr double KILO = 1024;
// What the game's thread spends on a frame that only shows the loading screen stays below this.
constexpr double IDLE_FRAME_MS = 4;
// A frame outside loading screens on which the game's thread worked longer than this is logged, with its scenes.
constexpr double LONG_FRAME_MS = 34;

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::lround(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

// `rss_mb_max` is the most seen at the end of a frame; `rss_mb_peak` also counts what came and went inside one.
Stats::Stats(bool afterUndrawn) : skipsNext(afterUndrawn) { Device::ResetPeakMemory(); }

void Stats::Add(const FrameCost& cost) {
  mostMemoryKb = std::max<double>(mostMemoryKb, Device::UsedMemoryKb());
  if (std::exchange(skipsNext, false)) return;
  if (LoadingScreenShows()) {
    if (cost.threadMs > IDLE_FRAME_MS) loadMs += cost.threadMs;
    longestLoadMs = std::max(longestLoadMs, loadMs);
    return;
  }
  loadMs = 0;
  if (cost.threadMs > LONG_FRAME_MS) {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : SceneManager::Instance().LoadedScenes()) names.push_back(scene->Name());
    Log::Info("Frame {} took {:.1f} ms of the game thread's work ({:.1f} ms by the wall clock), in {}",
              Time::FrameCount(), cost.threadMs, cost.totalMs, Strings::Join(names, " and "));
  }
  mostThreadMs = std::max(mostThreadMs, cost.threadMs);
  updateMs.push_back(cost.updateMs);
  frameMs.push_back(cost.totalMs);
  drawCalls.push_back(Graphics::Stats().drawCalls);
}

std::string Stats::Report() const {
  return fmt::format(
      R"({{"frames":{},"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},)"
      R"("frame_ms_p50":{:.1f},"frame_ms_p99":{:.1f},"frame_ms_max":{:.1f},"thread_ms_max":{:.1f},"load_ms":{:.0f},)"
      R"("draw_calls":{},"draw_calls_max":{},"texture_mb":{:.1f},"programs":{},)"
      R"("rss_mb":{:.1f},"rss_mb_max":{:.1f},"rss_mb_peak":{:.1f}}})",
      frameMs.size(), Percentile(updateMs, 0.5), Percentile(updateMs, 0.99), Percentile(frameMs, 0.5),
      Percentile(frameMs, 0.99), Percentile(frameMs, 1), mostThreadMs, longestLoadMs, Percentile(drawCalls, 0.5),
      Percentile(drawCalls, 1), static_cast<double>(Graphics::Stats().textureBytes) / KILO / KILO,
      Graphics::Stats().programs, Device::UsedMemoryKb() / KILO, mostMemoryKb / KILO, Device::PeakMemoryKb() / KILO);
}

}  // namespace Playtest
