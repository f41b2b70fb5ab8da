#pragma once

#include "game/progression/celebrations/CelebrationSequenceBase.h"

// Hats, confetti and dancing round the creature that stands at the Christmas tree.
class ChristmasPartyController : public CelebrationSequenceBase {
 public:
  bool TryStartCelebration(AnimalBehaviour& star, CelebrationTypes celebrationType) override;
  bool IsChristmasPartyInProgress() const { return isInProgress; }

 private:
  Routine StartCoreCelebrationSequence() override;

  DESIGNER_FIELDS(ChristmasPartyController, CelebrationSequenceBase)
};
