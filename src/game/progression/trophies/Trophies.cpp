#include "game/progression/trophies/Trophies.h"

#include "game/core/data/PlayerDataManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(Trophies)

void Trophies::InitTrophies() {
  trophieLevel = PlayerDataManager::Instance().TrophieLevel();
  for (int index = 0; index < std::ssize(trophies); ++index) trophies[index]->SetActive(index < trophieLevel);
  if (trophieLevel > 0) RoomBase::Instance().ExtendRoomWidth(Object().Position().x + halfWidth);
}

// Once the shelf holds a trophy the room takes in both its ends, so that at the room's end the whole shelf is in sight
// and the coin bar, which keeps nearer to the screen's edge than a room's padding, stays clear of it.
Vec2 Trophies::GetMinMax() const {
  const Vec2 span = RoomBase::Instance().InitialRoomWidth();
  if (trophieLevel <= 0) return span;
  const float middle = Object().Position().x;
  return {std::min(span.x, middle - halfWidth), std::max(span.y, middle + halfWidth)};
}

float Trophies::ShowOffCameraX() const { return Object().Position().x + showOffOffset; }

Ref<GameObject> Trophies::Newest() const {
  return trophieLevel > 0 && trophieLevel <= std::ssize(trophies) ? trophies[trophieLevel - 1] : nullptr;
}
