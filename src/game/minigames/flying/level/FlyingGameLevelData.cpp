/*
 * Holds the contents of flying levels and finds levels by area and number. One switch maps a kind
 * to its list, and both the getter and SetData go through it, so a new kind needs a case there.
 * The OnLoaded methods check the content and throw BadContent at the first broken rule; the pools
 * and lookups build on those rules. SetData itself checks nothing.
 */
#include "game/minigames/flying/level/FlyingGameLevelData.h"

#include <algorithm>

REGISTER(FlyingGameLevelData)
REGISTER(FlyingGameLevelsListData)

namespace {

// The parrot's reach, with the half of a balloon that still touches it.
constexpr float MAX_ITEM_HEIGHT = 2.5f;

}  // namespace

std::vector<Vec2>* FlyingGameLevelData::Positions(ItemsType type) {
  switch (type) {
    case ItemsType::Obstacle: return &obstacles;
    case ItemsType::Coin: return &coins;
    case ItemsType::PowerUp: return &powerUps;
    case ItemsType::Shield: return &shields;
    case ItemsType::Magnet: return &magnets;
    case ItemsType::Collectable: return &collectables;
    case ItemsType::WindArea: return &windAreas;
    case ItemsType::BalloonDropObstacle: return &balloonDropObstacles;
  }
  return nullptr;
}

// Shares the switch in Positions, which is non-const because SetData writes through it; nothing is
// written here. The empty list is static because the returned reference has to outlive the call.
const std::vector<Vec2>& FlyingGameLevelData::GetItemPositions(ItemsType type) const {
  static const std::vector<Vec2> none;
  const std::vector<Vec2>* points = const_cast<FlyingGameLevelData&>(*this).Positions(type);
  return points ? *points : none;
}

void FlyingGameLevelData::SetData(std::string name, int index, ::LevelType type, int required, float levelSpeed,
                                  std::vector<std::vector<Vec2>> positionsByKind) {
  levelName = std::move(name);
  levelIndex = index;
  levelType = type;
  requiredCollectables = required;
  speed = levelSpeed;
  const std::vector<ItemsType> kinds = EnumValues<ItemsType>();
  // Makes the indexing below valid for a short input: with three lists given for the eight kinds,
  // the other five become empty and clear what those kinds held before.
  positionsByKind.resize(kinds.size());
  for (ItemsType kind : kinds) *Positions(kind) = std::move(positionsByKind[static_cast<int>(kind)]);
}

// The pools spawn each list in order and stop at the first point not yet in view, so a point out of order would hold
// back all after it.
void FlyingGameLevelData::OnLoaded() {
  if (speed <= 0) throw BadContent("'speed' must be above 0");
  if (requiredCollectables < 0) throw BadContent("'requiredCollectables' must not be negative");
  for (ItemsType kind : EnumValues<ItemsType>()) {
    const std::vector<Vec2>& points = GetItemPositions(kind);
    // Equal x is allowed: 1, 4, 4, 9 passes, while 1, 9, 4 throws.
    if (!std::ranges::is_sorted(points, {}, &Vec2::x))
      throw BadContent(EnumName(kind) + " points must lie in rising x");
    for (Vec2 point : points) {
      // The limit itself is within reach: 2.5 and -2.5 pass, 2.6 throws.
      if (std::abs(point.y) > MAX_ITEM_HEIGHT) throw BadContent(EnumName(kind) + " point out of the parrot's reach");
    }
  }
  if (static_cast<int>(collectables.size()) < requiredCollectables)
    throw BadContent("fewer balloons than 'requiredCollectables'");
}

const FlyingGameLevelData* FlyingGameLevelsListData::GetLevel(LevelType type, int index) const {
  const auto* levels = areaLevels.Find(type);
  if (!levels) return nullptr;
  for (const Asset<FlyingGameLevelData>& level : *levels) {
    if (level->LevelIndex() == index) return level.Get();
  }
  return nullptr;
}

int FlyingGameLevelsListData::TotalLevelsCount(LevelType type) const {
  const auto* levels = areaLevels.Find(type);
  return levels ? static_cast<int>(levels->size()) : 0;
}

std::vector<std::pair<LevelType, int>> FlyingGameLevelsListData::GetTypesAndLevelsCount() const {
  std::vector<std::pair<LevelType, int>> counts;
  for (const auto& [type, levels] : areaLevels) counts.emplace_back(type, static_cast<int>(levels.size()));
  return counts;
}

// Every island has a level, so that a run always finds one to start.
void FlyingGameLevelsListData::OnLoaded() {
  for (const LevelType island : {LevelType::Ocean, LevelType::Desert, LevelType::Forest, LevelType::Candy}) {
    if (TotalLevelsCount(island) == 0) throw BadContent(EnumName(island) + " needs a level");
  }
  for (const auto& [type, levels] : areaLevels) {
    for (size_t i = 0; i < levels.size(); ++i) {
      // Place and number must agree, so three levels are numbered 0, 1, 2, and a gap or a
      // duplicate throws. This lets TotalLevelsCount serve as the upper bound for the index given
      // to GetLevel.
      if (levels[i]->LevelIndex() != static_cast<int>(i) || levels[i]->LevelType() != type)
        throw BadContent(EnumName(type) + " levels must be numbered 0 to n-1 in order, each of its own area");
    }
  }
}
