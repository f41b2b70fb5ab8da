#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

class Balloon;
class Sprite;

// A bunch of balloons: all that lie under its anchor, which is switched off at rest.
struct BalloonGroup {
  Ref<GameObject> groupAnchor;
  Vec2 positionOffset{0};  // The step from one group to the next, and its height.
  RECORD_FIELDS(groupAnchor, positionOffset)

  std::vector<Ref<Balloon>> Balloons() const;
  void SetAnchorPosition(Vec3 position) const { groupAnchor->SetPosition(position); }
  // Each takes one by chance.
  void SetSprites(const std::vector<Asset<Sprite>>& balloonSprites) const;
  void SetBalloonsOffsetY(float offsetY) const;
  void PopBalloons() const;
};

// The groups and the looks of one kind of event.
struct BalloonGroupsHolder {
  std::vector<BalloonGroup> balloonGroups;
  std::string balloonSpriteAtlas;  // A sheet of balloons.
  std::vector<std::string> excludedSprites;
  RECORD_FIELDS(balloonGroups, balloonSpriteAtlas, excludedSprites)

  // Fills `sprites`; throws BadContent when none is left.
  void Initialize();

  std::vector<Asset<Sprite>> sprites;
};
