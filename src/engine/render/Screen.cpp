/*
 * Holds the one set of display metrics that all the getters read. Both setters end in SetMetrics,
 * which keeps the size at 1 or more and raises the event.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/base/Singleton.h"

namespace {

struct ScreenState : Singleton<ScreenState> {
  ScreenMetrics metrics;
  Event<> resized;
};

}  // namespace

const ScreenMetrics& Screen::Metrics() { return ScreenState::Instance().metrics; }
Event<>& Screen::Resized() { return ScreenState::Instance().resized; }
int Screen::Width() { return Metrics().width; }
int Screen::Height() { return Metrics().height; }
Vec2 Screen::Size() { return Vec2(Width(), Height()); }
float Screen::Aspect() { return Size().x / Size().y; }
float Screen::Dpi() { return Metrics().dpi; }
const std::vector<Rect>& Screen::Cutouts() { return Metrics().cutouts; }

Rect Screen::SafeArea() {
  const Vec4 inset = Metrics().safeInsets;
  // On 1280 by 720, insets of 30 at the bottom and 50 at the top leave a height of 640 starting at
  // y = 30.
  return {inset.x, inset.y, Size().x - inset.x - inset.z, Size().y - inset.y - inset.w};
}

void Screen::SetMetrics(ScreenMetrics metrics) {
  // A minimised window may report no size, and everyone divides by it.
  metrics.width = std::max(metrics.width, 1);
  metrics.height = std::max(metrics.height, 1);
  // Compared before the new metrics are stored, since Width and Height read the stored ones.
  const bool resized = metrics.width != Width() || metrics.height != Height();
  ScreenState::Instance().metrics = std::move(metrics);
  if (resized) Resized().Raise();
}

void Screen::SetSize(int width, int height) {
  // Starting from the current metrics keeps the dpi, insets and cutouts.
  ScreenMetrics metrics = Metrics();
  metrics.width = width;
  metrics.height = height;
  SetMetrics(std::move(metrics));
}
