#pragma once

#include <set>
#include <vector>

#include "engine/scene/building/Template.h"
#include "game/progression/christmas/ChristmasGiftKinds.h"
#include "game/rooms/core/RoomID.h"

class RoomBackgroundLoader;

// Puts up, in any scene that takes part in the Christmas event, the decorations of the days that have been opened.
class ChristmasGiftsManagerBase : public Component {
 public:
  using Gift = Asset<ChristmasGiftDataBase>;

  virtual void Init(RoomID room);
  virtual void Unload(bool forceDestroy);
  // Leaves out what is up already, so it may be called again.
  void TrySpawnUnlockedGifts();

 protected:
  // Empty when there is none of that name.
  static Asset<Template> LoadDecoration(const std::string& name);

  void LoadGiftsData();
  virtual void UnlockChristmasGift(const Gift& giftData);
  virtual void InstantiateLoadedDecoration(const Asset<Template>& decoration);
  virtual void SpawnChristmasDecoration(const ChristmasDecorationGiftData& data);

  Ref<GameObject> decorationsParent;

  std::vector<Gift> giftsData;                 // In the order of the days.
  std::set<ChristmasGiftTypes> unlockedGifts;  // Those that have been applied in this visit.

 private:
  void LetItSnow() const;

  Ref<RoomBackgroundLoader> backgroundLoader;

  RoomID currentRoom = RoomID::Main;
  DESIGNER_FIELDS(ChristmasGiftsManagerBase, Component, decorationsParent, backgroundLoader)
};
