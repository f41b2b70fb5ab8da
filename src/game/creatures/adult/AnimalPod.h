#pragma once

#include "engine/base/maths/Math.h"

// A machine's place for one creature, as that creature sees it. A component derives from it.
class AnimalPod {
 public:
  virtual Vec3 SnapPosition() const = 0;
  // While it is, the creature inside does not feel a finger.
  virtual bool IsSealed() const = 0;
  virtual bool AnimalCanBeTeleportedOut() const = 0;
  // The machine is to let go of the creature at once.
  virtual void ForceAnimalOut() = 0;
  // The creature has left, and another may be dropped in.
  virtual void Reopen() = 0;

 protected:
  ~AnimalPod() = default;
};
