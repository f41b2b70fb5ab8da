#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/audio/music/Track.h"

// Lays the layers of the rooms' music along its own room, so that the tune changes where the scenery does. They go
// back to their places when the room closes.
class RoomMusicLayout : public Component {
 public:
  void OnStart() override;
  void OnDestroy() override;

 private:
  OrderedMap<WorldTypeMusic, float> layerX;
  DESIGNER_FIELDS(RoomMusicLayout, Component, layerX)
};
