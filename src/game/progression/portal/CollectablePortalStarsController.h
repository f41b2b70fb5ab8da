#pragma once

#include <optional>

#include "game/progression/collectables/CollectablesControllerRoomBase.h"

class LockedEggController;
class PortalData;

// The portal's stars: one on each of the main room's spots, one in each of some colouring pictures, one in the jumper
// and one in basketball. Their locked egg becomes a real one when all are found. The portal says when this begins.
class CollectablePortalStarsController : public CollectablesControllerRoomBase {
 public:
  static constexpr AnimalTypes PORTAL_ANIMAL = AnimalTypes::Black;

  void Init() override;
  void SpawnCollectables() override;
  int GetTotalCollectablesCount() const override;

 private:
  const std::vector<int>& AvailableCollectablesData() const override;
  int ObtainedCollectablesCount() const override;
  bool HasObtainedAllCollectables() const override;
  bool HasObtainedAllCollectablesInMinigames() const override;
  Vec3 InitialSpawnedCollectablesPosition() const override;
  Asset<Sprite> CollectableBarIcon() const override;
  Asset<Sprite> CollectableSticker() const override;
  OrderedMap<GamesList, bool> CollectableUnlockingMinigames() const override;
  Routine WaitAndSpawnInCollectables() override;
  bool OnCollectableClick(int index, GameObject& item) override;
  void TryDisableController() override;

  // At `place`, or else at the first free spot for a special egg.
  void InitLockedEgg(std::optional<Vec3> place = std::nullopt);

  Asset<PortalData> portalData;
  Asset<Template> lockedEggTemplate;

  Ref<LockedEggController> lockedEgg;
  std::optional<Vec3> eggPlace;  // Where the camera went to show the egg that is about to appear.
  DESIGNER_FIELDS(CollectablePortalStarsController, CollectablesControllerRoomBase, portalData, lockedEggTemplate)
};
