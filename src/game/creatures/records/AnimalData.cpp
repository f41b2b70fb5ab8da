/*
 * Stores a creature's current stage together with the one last shown, parsed from saved text, and
 * keeps an egg's two dates with the minutes skipped.
 */
#include "game/creatures/records/AnimalData.h"

void AnimalData::SetAnimalLifeType(AnimalLifeTypes stage, std::string_view shownStage) {
  LifeType = stage;
  for (const AnimalLifeTypes candidate : EnumValues<AnimalLifeTypes>()) {
    if (shownStage == EnumName(candidate) || shownStage == std::to_string(static_cast<int>(candidate))) {
      BabyLifeType = candidate;
    }
  }
}

void AnimalData::SetSavedTime(std::string start, std::string end, int skipMinutes) {
  EggStartTime = std::move(start);
  EggHatchTime = std::move(end);
  SkipMinutes = skipMinutes;
}
