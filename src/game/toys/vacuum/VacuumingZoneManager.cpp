/*
 * Scatters leaves and paw prints over the floor after an absence, and hands out the path to sweep.
 * Init turns the time since LastTime into a count and spreads that many pieces along the width.
 * GetPathPoints chooses between the two paths anew at each call.
 */
#include "game/toys/vacuum/VacuumingZoneManager.h"

#include "engine/base/maths/Random.h"
#include "engine/scene/building/Template.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(VacuumingZoneManager)

namespace {

constexpr float LEAF_CHANCE = 0.25f;
// How far a piece strays from its even place.
constexpr Vec2 SCATTER{-0.3f, 0.45f};

}  // namespace

int VacuumingZoneManager::DirtCountAfter(float secondsAway) {
  // 10 seconds away give 10 * 15 / 30 = 5 pieces; 3 seconds give 1.5, cut to 1. The clamp turns a
  // negative time into 0.
  return static_cast<int>(Math::Clamp(secondsAway, 0, DIRT_FILL_TIME) * MAX_DIRT_COUNT / DIRT_FILL_TIME);
}

void VacuumingZoneManager::OnLoaded() {
  if (vacuumPath.empty() || christmasPath.empty()) throw BadContent("each path needs a point");
}

void VacuumingZoneManager::Init() {
  const auto away = DateTime::Now() - PlayerDataManager::Instance().LastTime();
  const int count = DirtCountAfter(static_cast<float>(away.TotalSeconds()));
  for (int i = 0; i < count; ++i) {
    const float z = Random::Range(spawnHeight.x, spawnHeight.y);
    // With 5 pieces the shares are 0, 0.2, 0.4, 0.6 and 0.8. A count of 0 never gets to the
    // division.
    const float evenX = Math::Lerp(spawnWidth.x, spawnWidth.y, static_cast<float>(i) / static_cast<float>(count));
    const Vec3 place = RoomBase::FloorPoint(evenX + Random::Range(SCATTER.x, SCATTER.y), z);
    Instantiate(Random::Chance(LEAF_CHANCE) ? plantLeaf : pawPrint, {.parent = spawnableParent, .position = place});
  }
}

const std::vector<Ref<GameObject>>& VacuumingZoneManager::GetPathPoints() const {
  return ChristmasEventDataManager::Instance().IsChristmasEventEnabled() ? christmasPath : vacuumPath;
}
