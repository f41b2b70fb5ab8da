#pragma once

#include "game/rooms/core/RoomBase.h"

class BeachPoolController;
class Sprite;
class SpriteRenderer;
class ToyKitchen;
class ToyWashingMachine;
class VacuumingZoneManager;
class TeleportTutorial;

// The kitchen, the bathroom and the beach. Until the door has been opened only the beach can be visited.
class SecondRoom : public RoomBase {
 public:
  // Its adult brings the door's key.
  static constexpr AnimalTypes UNLOCKING_ANIMAL = AnimalTypes::FluffyLightning;
  static constexpr float WALKABLE_ROOM_BOUND_LEFT = -58;

  // The first of the room's restricted strips.
  RestricedArea& KitchenArea() { return RestricedAreas().front(); }
  // Gives the controls back, and brings what has waited for the tutorial's end.
  void OnTeleportTutorialComplete();
  void TryInitBeachBedGift();
  void ShowSteamParticlesInPool() const;
  void OpenWatchAdToSkipWashing(ToyWashingMachine& machine);

  void ExtendRoom(bool includeRoomExtensions) override;
  bool IsInPool(Vec3 position) const override;
  void OnItemLoaded(UnlockableItem& item) override;
  bool ShouldLoadSpecialItem(const SpecialUnlockableToyData& itemData) const override;
  void OnLoaded() override;
  void OnStart() override;

 protected:
  void UnloadAssetsAndGoToScene() override;
  void UpdateAssets() override;
  void SetRoomAreaData() override;
  Vec2 GetRoomWidth(bool includeRoomExtensions) const override;
  bool IsChristmasDecorationsBoundsCheckEnabled() const override;
  void OnAnimalSpawnCompleted() override;

 private:
  // A party near the kitchen hides its hover marker, and the balloons make way for its close-up.
  void ShareFloorWithParties(ToyKitchen& kitchen);
  void ResetSequenceItemsInPosition(float x);
  void StartWithKitchen();
  void InitCollectableControllers();
  void TryInitKitchenGift();

  Ref<TeleportTutorial> teleportTutorial;
  // What is seen through the door from this side.
  Asset<Sprite> roomDoorBackround;
  Ref<BeachPoolController> beachPoolController;
  Ref<VacuumingZoneManager> vacuumingZoneManager;
  Ref<SpriteRenderer> windowFog;
  DESIGNER_FIELDS(SecondRoom, RoomBase, teleportTutorial, roomDoorBackround, vacuumingZoneManager, windowFog,
                  beachPoolController)
};
