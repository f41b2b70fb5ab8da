#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

uint32_t slotCount = 1;
uint32_t slotCapacity = 1;
uint32_t firstFree = 0;

}  // namespace

// Constant-initialised and never freed, so a Ref may be read at any time in the program's life.
constinit Tracked::Slot Tracked::emptySlot = {};
constinit Tracked::Slot* Tracked::slots = &emptySlot;

Tracked::Tracked() {
  if (firstFree != 0) {
    slot = firstFree;
    firstFree = slots[slot].nextFree;
  } else {
    if (slotCount == slotCapacity) {
      slotCapacity *= 4;
      Slot* grown = new Slot[slotCapacity]{};
      std::copy_n(slots, slotCount, grown);
      if (slots != &emptySlot) delete[] slots;
      slots = grown;
    }
    slot = slotCount++;
  }
  slots[slot].target = this;
  generation = slots[slot].generation;
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  if (!IsAlive()) return;
  slots[slot] = {.target = nullptr, .generation = generation + 1, .nextFree = firstFree};
  firstFree = slot;
}

std::string Tracked::Describe() const { return ReadableName(typeid(*this)); }

void EmptyReference::Throw(const std::type_info& type) {
  throw EmptyReference("used an empty reference to " + ReadableName(type));
}

std::string ReadableName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}
