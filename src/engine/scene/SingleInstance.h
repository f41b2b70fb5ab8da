#pragma once

#include "engine/scene/Component.h"

// A second base for a component of which there is one at a time:
//
//   void CoinsBar::OnCreate() {
//     if (!ClaimInstance()) return;
template <class T>
class SingleInstance {
 public:
  // Throws when there is none; ask Current() where that can be.
  static T& Instance() { return *current; }
  static Ref<T> Current() { return current; }

 protected:
  // The first to claim stays. A later one has its object switched off and destroyed, and gets false.
  bool ClaimInstance() {
    T& self = static_cast<T&>(*this);
    if (!current) current = self;
    if (current == &self) return true;
    self.Object().SetActive(false);
    self.Object().Destroy();
    return false;
  }
  // The latest to claim is the one, and the former is left alone.
  void TakeOverInstance() { current = static_cast<T&>(*this); }

 private:
  static inline Ref<T> current;
};
