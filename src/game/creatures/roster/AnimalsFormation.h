#pragma once

#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/progression/celebrations/CelebrationTypes.h"

// Where the creatures stand during one kind of celebration.
class AnimalsFormation {
 public:
  CelebrationTypes Type() const { return birthdayType; }
  // One for each creature; they move with the anchor.
  const std::vector<Ref<GameObject>>& AnimalPositions() const { return animalPositions; }
  // The span of x in which the line-up may stand, unless it ignores that.
  Vec2 RoomBoundaries() const { return roomBoundaries; }
  bool IgnoreBoundaries() const { return ignoreBoundaries; }
  void SetAnchorPosition(Vec3 position) const { anchor->SetPosition(position); }

 private:
  CelebrationTypes birthdayType = CelebrationTypes::BirthdayParty;
  Ref<GameObject> anchor;
  std::vector<Ref<GameObject>> animalPositions;
  bool ignoreBoundaries = false;
  Vec2 roomBoundaries{0};

 public:
  RECORD_FIELDS(birthdayType, anchor, animalPositions, ignoreBoundaries, roomBoundaries)
};
