/*
 * Polls the screen every `checkDelay` real seconds and raises an event when a reading differs from
 * the one last accepted. The watchers share one Polling flag, which OnCreate must set before it
 * starts the routine, because the loop tests it first.
 */
#include "game/core/screen/DeviceOrientationChange.h"

#include "engine/base/Singleton.h"

REGISTER(DeviceOrientationChange)

namespace {

constexpr float SMALLEST_SQUARED_MOVE = 1e-10f;

// The end of any watcher stops them all, until another is created.
struct Polling : Singleton<Polling> {
  bool isAlive = true;
};

}  // namespace

void DeviceOrientationChange::OnCreate() {
  Polling::Instance().isAlive = true;
  StartRoutine(CheckForChange());
}

void DeviceOrientationChange::OnDestroy() { Polling::Instance().isAlive = false; }

Routine DeviceOrientationChange::CheckForChange() {
  orientation = Screen::Metrics().deviceOrientation;
  while (Polling::Instance().isAlive) {
    CheckCutouts();
    CheckOrientation();
    co_await RealSeconds(checkDelay);
  }
}

void DeviceOrientationChange::CheckCutouts() {
  const std::vector<Rect>& now = Screen::Cutouts();
  // The first reading is stored and raised whatever it holds.
  if (cutouts) {
    if (cutouts->empty() || now.empty()) return;
    const Vec2 move = now.front().Min() - cutouts->front().Min();
    if (glm::dot(move, move) < SMALLEST_SQUARED_MOVE) return;
  }
  cutouts = now;
  OnCutoutsPositionChange.Raise();
}

void DeviceOrientationChange::CheckOrientation() {
  using enum DeviceOrientation;
  const DeviceOrientation now = Screen::Metrics().deviceOrientation;
  // Lying flat keeps the last orientation, so picking the device up the same way raises nothing.
  if (now == Unknown || now == FaceUp || now == FaceDown || now == orientation) return;
  orientation = now;
  OnOrientationChange.Raise();
}
