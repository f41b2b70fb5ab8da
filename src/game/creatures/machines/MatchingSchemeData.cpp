/*
 * Walks the recipes from the start, by parents or by the kind they give, and stops at the first
 * fit. The order in which the two parents are passed makes no difference.
 */
#include "game/creatures/machines/MatchingSchemeData.h"

REGISTER(MatchingSchemeData)

AnimalTypes MatchingSchemeData::TryMatch(AnimalTypes a, AnimalTypes b) const {
  for (const AnimalCombination& recipe : combinations) {
    if (recipe.HasParent(a) && recipe.HasParent(b)) return recipe.resultType;
  }
  return AnimalTypes::None;
}

std::optional<AnimalCombination> MatchingSchemeData::TryGetAnimalCombination(AnimalTypes result) const {
  for (const AnimalCombination& recipe : combinations) {
    if (recipe.resultType == result) return recipe;
  }
  return std::nullopt;
}
