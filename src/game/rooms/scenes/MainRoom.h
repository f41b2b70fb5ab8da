#pragma once

#include <optional>

#include "game/rooms/core/RoomBase.h"

class Trophies;

// The playroom and its garden, where the game begins.
class MainRoom : public RoomBase {
 public:
  static constexpr const char* GAME_LAUNCHED_PREFS = "gameLaunched";

  // Goes to the door and unlocks it, if it is still locked and the creature that holds its key has grown up.
  bool TryDoSecondRoomUnlockSequence();
  bool RoomDoorVisible() const;

  void OnItemLoaded(UnlockableItem& item) override;
  bool ShouldLoadSpecialItem(const SpecialUnlockableToyData& itemData) const override;
  void OnStart() override;

 protected:
  void GameStarted() override;
  void OnAnimalSpawnCompleted() override;
  Vec2 GetRoomWidth(bool includeRoomExtensions) const override;
  void OnMiniGamePlay() override;

 private:
  void TryInitClothesRackGift();
  void TryShowNewClothesRackBox();
  float BoxTripEnd(float box);
  void TryScrollToTrophies();

  Ref<Trophies> trophies;
  // A creature that comes home in a new mask is shown first; a box that came with it is shown after.
  AnimalTypes homecoming = AnimalTypes::None;
  std::optional<float> clothesRackBoxX;
  DESIGNER_FIELDS(MainRoom, RoomBase, trophies)
};
