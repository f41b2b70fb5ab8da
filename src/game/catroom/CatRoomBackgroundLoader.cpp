/*
 * Parts already loaded are skipped, so the check can be repeated and loads just what is absent.
 */
#include "game/catroom/CatRoomBackgroundLoader.h"

#include "game/rooms/scenery/RoomBackgroundPart.h"

REGISTER(CatRoomBackgroundLoader)

void CatRoomBackgroundLoader::CheckForLoad() {
  for (const Ref<RoomBackgroundPart>& part : backgroundsToLoad) {
    if (!part->IsLoaded()) part->LoadSprite(IsSnowBackgroundUnlocked());
  }
}
