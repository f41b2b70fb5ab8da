#pragma once

#include "game/rooms/items/ItemsDisplayBase.h"

class AnimalBehaviour;
class PortalBox;
class PortalData;

// The main room's toy loader; it adds the jumper game's toys, and turns the chained box into the portal.
class ItemsDisplayMainRoom : public ItemsDisplayBase {
 public:
  // Whether it stands in the room.
  bool IsJumperUnlockableItemUnlocked(UnlockableItemType itemType) const { return jumperToys.IsLoaded(itemType); }
  bool IsPortalAvailable() const;
  // A creature has grown up: the first brings the box, and two others its keys.
  void TrySpawnPortalBox(AnimalBehaviour& animal);

  void Init() override;
  void DisplayItems() override;
  void UnlockAreaUnlockableItem(int level, RoomAreas area) override;
  Asset<ToyDataBase> TryGetUnloadedAreaItemData(int index, RoomAreas area) const override;
  Vec2 GetMinMax() const override;
  // With the portal's chained box, while it stands in the portal's place.
  std::vector<Ref<GameObject>> StandingThings() const override;
  void ReinitializeItemSpineOptimisers() override;

 private:
  std::vector<Ref<UnlockableItem>> AreaItems(RoomAreas) const override { return jumperToys.Items(); }

  void InitBox();
  void OnBoxOpened();
  void DropBoxAndOpen();
  void OpenBox();
  void EnablePortal();
  void UnloadBox();
  Vec3 PortalPosition() const;

  Ref<PortalBox> portalBox;  // Empty once the portal is there.
  Asset<PortalData> portalData;

  ToyFamily<JumperUnlockableToyData> jumperToys;
  DESIGNER_FIELDS(ItemsDisplayMainRoom, ItemsDisplayBase, portalBox, portalData)
};
