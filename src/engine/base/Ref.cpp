#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

uint32_t slotCount = 1;
uint32_t slotCapacity = 1;
uint32_t firstFree = 0;
// Slot 0 is never taken, and no reference bears its generation: an empty one reads it as gone.
constinit uint32_t emptyGeneration = 1;
constinit Tracked* emptyTarget = nullptr;
constinit uint32_t emptyNext = 0;
constinit uint32_t* nextFree = &emptyNext;  // Of each free slot, the next one.

template <class T>
void Grow(T*& table, T* empty) {
  T* grown = new T[slotCapacity]{};
  std::copy_n(table, slotCount, grown);
  if (table != empty) delete[] table;
  table = grown;
}

}  // namespace

// Constant-initialised and never freed, so a Ref may be read at any time in the program's life.
constinit uint32_t* Tracked::generations = &emptyGeneration;
constinit Tracked** Tracked::targets = &emptyTarget;

Tracked::Tracked() {
  if (firstFree != 0) {
    slot = firstFree;
    firstFree = nextFree[slot];
  } else {
    if (slotCount == slotCapacity) {
      slotCapacity *= 4;
      Grow(generations, &emptyGeneration);
      Grow(targets, &emptyTarget);
      Grow(nextFree, &emptyNext);
    }
    slot = slotCount++;
  }
  targets[slot] = this;
  generation = generations[slot];
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  if (!IsAlive()) return;
  targets[slot] = nullptr;
  generations[slot] = generation + 1;
  nextFree[slot] = firstFree;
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
