/*
 * Formats the local time, names the active scene, and keeps a per-thread flag that a scope object
 * raises while it lives.
 */
#include "game/devtools/console/ConsoleClock.h"

#include <fmt/format.h>

#include "engine/platform/clock/DateTime.h"
#include "engine/scene/SceneManager.h"

namespace Quobblix::Utils::Debug::Console {
namespace {

thread_local bool makingRow = false;

}  // namespace

std::string LocalTimeText() {
  const DateTime now = DateTime::Now();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second(), now.Millisecond());
}

std::string ActiveSceneName() { return SceneManager::Instance().ActiveScene().Name(); }

bool IsMakingRow() { return makingRow; }

MakingRow::MakingRow() : before(makingRow) { makingRow = true; }

// Restores the earlier value, not false, so an inner guard's end leaves the flag up for the outer
// one.
MakingRow::~MakingRow() { makingRow = before; }

}  // namespace Quobblix::Utils::Debug::Console
