#include "game/progression/trophies/Trophies.h"

#include "game/core/data/PlayerDataManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(Trophies)

void Trophies::InitTrophies() {
  trophieLevel = PlayerDataManager::Instance().TrophieLevel();
  for (int index = 0; index < std::ssize(trophies); ++index) trophies[index]->SetActive(index < trophieLevel);
  if (trophieLevel > 0) RoomBase::Instance().ExtendRoomWidth(trophies.back()->Position().x);
}

Vec2 Trophies::GetMinMax() const {
  Vec2 span = RoomBase::Instance().InitialRoomWidth();
  for (const Ref<GameObject>& trophy : trophies) {
    if (trophy->IsActiveSelf()) span = {std::min(span.x, trophy->Position().x), std::max(span.y, trophy->Position().x)};
  }
  return span;
}

Ref<GameObject> Trophies::Newest() const {
  return trophieLevel > 0 && trophieLevel <= std::ssize(trophies) ? trophies[trophieLevel - 1] : nullptr;
}
