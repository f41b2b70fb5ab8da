#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"

class AnimalBehaviour;
class Skin;

// A drink or an ice cream in a creature's paws: a skin of creatures/adult/treats over what it wears. It is seen only in
// the animations that hold something.
class HeldTreat {
 public:
  void Give(AnimalBehaviour& animal, const std::string& skinName);
  // Harmless when nothing is held. A creature that has been dressed anew meanwhile keeps its new look.
  void TakeAway();

 private:
  Ref<AnimalBehaviour> holder;
  std::shared_ptr<Skin> initialSkin;
  std::shared_ptr<Skin> customSkin;
};
