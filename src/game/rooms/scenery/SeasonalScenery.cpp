/*
 * Follows its part's load event to show one season's objects, or neither.
 */
#include "game/rooms/scenery/SeasonalScenery.h"

#include "game/rooms/scenery/RoomBackgroundPart.h"
#include "game/rooms/scenery/characters/BackgroundCharAnimator.h"

REGISTER(SeasonalScenery)

void SeasonalScenery::OnCreate() {
  part->onSpriteLoad.Add(this, &SeasonalScenery::Refresh);
  // The part may have been loaded before this began to listen.
  Refresh();
}

void SeasonalScenery::Refresh() {
  summer->SetActive(part->IsLoaded() && !part->ShowsWinter());
  winter->SetActive(part->IsLoaded() && part->ShowsWinter());
  // Comes after the switching, since being switched off stops a character's loop.
  for (const auto& character : Object().GetComponentsInChildren<BackgroundCharAnimator>()) character->Init();
}
