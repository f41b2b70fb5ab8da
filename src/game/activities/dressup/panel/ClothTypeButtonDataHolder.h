#pragma once

#include "engine/assets/Resources.h"
#include "game/activities/ClothType.h"

// The types that one of the wardrobe's buttons stands for. None stands for the whole sets.
using ClothGroup = std::vector<ClothType>;

struct ClothTypeButtonData {
  static constexpr int SETS_ID = -1;

  std::string name;
  int id = 0;  // Part of its badge's saved key.
  ClothGroup types;
  RECORD_FIELDS(name, id, types)
};

// A wardrobe's buttons. It opens on the first.
class ClothTypeButtonDataHolder : public Resource {
 public:
  // Of the first button that lists it; 0 when none does.
  int ButtonIdOf(ClothType type) const;

  std::vector<ClothTypeButtonData> buttonData;
  DESIGNER_FIELDS(ClothTypeButtonDataHolder, Resource, buttonData)
};
