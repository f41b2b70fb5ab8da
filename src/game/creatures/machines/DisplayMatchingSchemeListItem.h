#pragma once

#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"

class SkeletonGraphic;

// One recipe on a canvas, as three living creatures. Those that the child has not raised yet are faint.
class DisplayMatchingSchemeListItem : public Component {
 public:
  void Init();

 private:
  Ref<SkeletonGraphic> spineObject1, spineObject2, spineResult;
  AnimalTypes type1 = AnimalTypes::None;
  AnimalTypes type2 = AnimalTypes::None;
  AnimalTypes result = AnimalTypes::None;
  DESIGNER_FIELDS(DisplayMatchingSchemeListItem, Component, spineObject1, spineObject2, spineResult, type1, type2,
                  result)
};
