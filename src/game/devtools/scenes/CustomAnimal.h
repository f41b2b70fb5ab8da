#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/skins/Skin.h"
#include "game/creatures/AnimalTypes.h"

class SkeletonAnimation;
class Text;
class Toggle;

namespace Quobblix::Utils::Debug {

// The skin names that the workbench steps through, in its order.
NAMED_ENUM(AnimalSkin, bunny, cat, cheetah, cow, deer, dragon, elephant, hamster, horse, panda, platypus, puppy, sheep,
           unicorn, zebra, bear, boar, unicat)

// A developers' workbench for trying skin combinations: two source creatures are stepped through the skins, and the
// chosen slots of the second are put over the first into a skin that a third creature wears. Its buttons call it.
class CustomAnimal : public Component {
 public:
  static std::string GetAnimalKindByIndex(int _index);

  void NextBaseAnimal();
  void NextCombineAnimal();
  void ChangeBaseAnimal();
  void Combine();
  void Reset();

  void OnCreate() override;

 private:
  void SetSkin(SkeletonAnimation& animal, const SharedSkin& skin) const;
  void SetSkin(SkeletonAnimation& animal, const std::string& name) const;

  Ref<Text> baseAnimalText;
  Ref<Text> combineAnimalText;
  std::vector<Ref<Toggle>> slotFilterToggle;  // Each is named after a slot.
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<SkeletonAnimation> baseAnimal;
  Ref<SkeletonAnimation> combineAnimal;
  Ref<SkeletonAnimation> donorA;
  Ref<SkeletonAnimation> donorB;
  // The kind whose skin each of the skin names copies, in the names' order.
  std::vector<AnimalTypes> skinKinds;

  std::vector<std::string> slotFilter;
  SharedSkin generatedSkin;
  std::vector<SharedSkin> skins;
  int baseAnimalNum = 0;
  int combineAnimalNum = 0;
  DESIGNER_FIELDS(CustomAnimal, Component, baseAnimalText, combineAnimalText, slotFilterToggle, skeletonAnimation,
                  baseAnimal, combineAnimal, donorA, donorB, skinKinds)
  DESIGNER_ACTIONS(&CustomAnimal::NextBaseAnimal, &CustomAnimal::NextCombineAnimal, &CustomAnimal::ChangeBaseAnimal,
                   &CustomAnimal::Combine, &CustomAnimal::Reset)
  SHOWN_STATE(slotFilter, baseAnimalNum, combineAnimalNum, OutputSkin())
  std::string OutputSkin() const;
};

}  // namespace Quobblix::Utils::Debug
