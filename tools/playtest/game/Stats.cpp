#include "playtest/game/Stats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "playtest/Play.h"

namespace Playtest {
namespace {

constexpr double KILO = 1024;

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values[std::lround(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

std::string MeasureStats(Play& play, double seconds) {
  std::vector<double> updateMs;
  std::vector<double> frameMs;
  std::vector<double> drawCalls;

  play.RunningGame().SetDrawsEveryFrame(true);
  for (int frame = 0; frame < std::max(1, FramesIn(seconds)); ++frame) {
    play.Frame();
    const FrameCost cost = play.RunningGame().LastFrameCost();
    updateMs.push_back(cost.updateMs);
    frameMs.push_back(cost.totalMs);
    drawCalls.push_back(Graphics::Stats().drawCalls);
  }
  play.RunningGame().SetDrawsEveryFrame(false);

  return fmt::format(R"({{"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"frame_ms_p50":{:.3f},)"
                     R"("draw_calls":{},"texture_mb":{:.1f},"rss_mb":{:.1f}}})",
                     Percentile(updateMs, 0.5), Percentile(updateMs, 0.99), Percentile(frameMs, 0.5),
                     Percentile(drawCalls, 0.5), static_cast<double>(Graphics::Stats().textureBytes) / KILO / KILO,
                     Device::UsedMemoryKb() / KILO);
}

}  // namespace Playtest
