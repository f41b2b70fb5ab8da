#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"

// The shells that would open a locked beach, for the games that can hide one. The beach is open from the start, so no
// room lays any out.
class CollectablesBeachShellsData : public Resource {
 public:
  Asset<Sprite> collectableSticker;
  Asset<Sprite> collectableLock;
  Asset<Sprite> collectableBar;
  std::vector<int> collectablesIndexesInDrawing;
  int collectableLevelInMerge = 0;
  // On the merge game's progress bar.
  Vec2 collectableIconPosition{0};
  Vec2 collectableIconSize{0};
  DESIGNER_FIELDS(CollectablesBeachShellsData, Resource, collectableSticker, collectableLock, collectableBar,
                  collectablesIndexesInDrawing, collectableLevelInMerge, collectableIconPosition, collectableIconSize)
};
