/*
 * Keeps the destroy functions of singletons as a stack and runs them from the last remembered to
 * the first.
 */
#include "engine/base/Singleton.h"

#include <vector>

namespace Singletons {
namespace {

constinit std::vector<void (*)()> destroyers;

}  // namespace

void Remember(void (*destroy)()) { destroyers.push_back(destroy); }

void DestroyAll() {
  while (!destroyers.empty()) {
    const auto destroy = destroyers.back();
    // Popped before the call, so a destructor that makes another singleton can push it, and the
    // loop destroys that one too.
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace Singletons
