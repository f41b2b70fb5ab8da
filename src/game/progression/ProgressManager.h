#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Singleton.h"

class AnimalBehaviour;

// Turns a creature's growing up into rewards: the games list, gifts, the door's key and a wider room.
class ProgressManager : public Singleton<ProgressManager> {
 public:
  NAMED_MEMBER_ENUM(ProgressionType, Normal, PlayTest)

  // Only Normal gives the first adult's rewards.
  void SetProgressionType(ProgressionType value) { progression = value; }
  // Once for each kind, when its adult first appears.
  void OnGrownUp(AnimalBehaviour& animal);

 private:
  ProgressionType progression = ProgressionType::Normal;
};
