/*
 * Keeps the recipes as one shared resource: the machine looks up a pair of parents in it, and the
 * hint walks the whole list.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/creatures/AnimalTypes.h"

struct AnimalCombination {
  AnimalTypes resultType = AnimalTypes::None;
  AnimalTypes type1 = AnimalTypes::None;
  AnimalTypes type2 = AnimalTypes::None;
  RECORD_FIELDS(resultType, type1, type2)

  bool HasParent(AnimalTypes kind) const { return kind == type1 || kind == type2; }
};

// The matching machine's recipes. Where several fit, the first holds.
class MatchingSchemeData : public Resource {
 public:
  // A reference to the resource's own list, so it must not outlive the resource.
  const std::vector<AnimalCombination>& Combinations() const { return combinations; }
  // None when the two give nothing.
  AnimalTypes TryMatch(AnimalTypes a, AnimalTypes b) const;
  // Hands out a copy, or nothing when no recipe gives this kind.
  std::optional<AnimalCombination> TryGetAnimalCombination(AnimalTypes result) const;

 private:
  std::vector<AnimalCombination> combinations;
  DESIGNER_FIELDS(MatchingSchemeData, Resource, combinations)
};
