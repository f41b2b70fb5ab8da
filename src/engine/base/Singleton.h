#pragma once

#include <new>

#include "engine/base/routines/Owner.h"

namespace Singletons {

void Remember(void (*destroy)());
// The youngest first, so each outlives those that used it in their constructors.
void DestroyAll();

}  // namespace Singletons

// A plain object of which there is one, made on first use and destroyed when the engine shuts down.
// For a component of which there is one, see SingleInstance.
template <class T>
class Singleton : public Owner {
 public:
  static T& Instance() {
    if (!instance) {
      instance = new T;
      Singletons::Remember([] {
        delete static_cast<Singleton*>(instance);
        instance = nullptr;
      });
    }
    return *instance;
  }
  static bool HasInstance() { return instance != nullptr; }
  // Makes the one that exists anew, at the same place, so that references to it stay good.
  static void Renew() {
    if (!instance) return;
    instance->~T();
    new (instance) T;
  }

 private:
  static inline T* instance = nullptr;
};
