/*
 * Puts each listed music layer at its own x when the room starts.
 */
#include "game/rooms/scenes/RoomMusicLayout.h"

#include "game/core/audio/music/MainGameMusic.h"
#include "game/core/audio/music/MusicController.h"

REGISTER(RoomMusicLayout)

void RoomMusicLayout::OnStart() {
  for (const auto& [layer, x] : layerX) MusicController::Instance().MainMusic().SetMusicSourcePosition(layer, {x, 0});
}

void RoomMusicLayout::OnDestroy() {
  // The controller may already be gone at teardown, so it is tested first.
  if (const Ref<MusicController> music = MusicController::Current()) music->MainMusic().ResetAllSourcePositions();
}
