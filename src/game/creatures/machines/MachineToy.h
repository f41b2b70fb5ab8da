#pragma once

#include "game/toys/framework/SpineToyBase.h"

class MachinePod;

// A machine that works on the creatures in its pods. Only the pods, and a button if it has one, answer a finger.
class MachineToy : public UnlockableSpineItemBase {
 public:
  void OnTouch(const SharedTouch& /*touch*/) override {}

  // While it is, those inside do not feel a finger.
  virtual bool IsSealed() const { return false; }
  virtual bool AnimalCanBeTeleportedOut() const = 0;
  // The creature is out at once, also one that was about to hop out.
  virtual void TryForceRemove(MachinePod& pod) = 0;

 private:
  DESIGNER_FIELDS(MachineToy, UnlockableSpineItemBase)
};
