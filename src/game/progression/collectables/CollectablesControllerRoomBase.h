#pragma once

#include "engine/base/OrderedMap.h"
#include "game/progression/collectables/CollectablesControllerBase.h"

class CameraMovement;
class CollectableItem;
class CollectablesHintsPopupController;
class Template;

// Things that lie at fixed spots of a room and are tapped into the bar, with more of their kind hidden in games. The
// hints popup leads to either.
class CollectablesControllerRoomBase : public CollectablesControllerBase {
 public:
  // At a room's start, while some are still to be found.
  virtual void Init();
  // In place of Init, the first time. An override then saves where they are, and starts the spawn sequence.
  virtual void SpawnCollectables();
  virtual int GetTotalCollectablesCount() const { return static_cast<int>(collectableSpots.size()); }
  // The span along x of those that are left in the room; zeros for none.
  Vec2 GetMinMaxCollectables() const;
  // For what waits to be unlocked by them.
  void OnLockedObjectTouch();
  void FlashCollectablesBar();

  void UpdateBar() override;

 protected:
  // The saved spots that still hold one.
  virtual const std::vector<int>& AvailableCollectablesData() const = 0;
  // How many are still to be found, anywhere.
  virtual int ObtainedCollectablesCount() const = 0;
  virtual bool HasObtainedAllCollectables() const = 0;
  virtual bool HasObtainedAllCollectablesInMinigames() const = 0;
  // Where they fly out of.
  virtual Vec3 InitialSpawnedCollectablesPosition() const = 0;
  virtual Asset<Sprite> CollectableBarIcon() const = 0;
  virtual Asset<Sprite> CollectableSticker() const = 0;
  // The games that hide some, and whether one is still there.
  virtual OrderedMap<GamesList, bool> CollectableUnlockingMinigames() const = 0;

  // The camera shows the place at x as it shows a new egg, and is held there, until WaitAndSpawnInCollectables calls
  // OnCollectablesSpawnSequenceEnd.
  void StartCollectablesSpawnSequence(float x);
  virtual Routine WaitAndSpawnInCollectables();
  void OnCollectablesSpawnSequenceEnd();
  // False for one that was taken before. After true, an override saves availableCollectables.
  virtual bool OnCollectableClick(int index, GameObject& item);
  // After each find. An override adds the reward.
  virtual void TryDisableController();

  void OnEnable() override;
  void OnDisable() override;
  void OnCollectablesBarClick() override;

  std::vector<Ref<GameObject>> collectableSpots;
  std::vector<int> availableCollectables;

 private:
  int FoundCount() const { return GetTotalCollectablesCount() - ObtainedCollectablesCount(); }
  Ref<GameObject> Spot(int index) const;
  Routine ShowSpawnPlace(float x);
  void CreateCollectables(bool playInitFlyAnimation);
  void FlyToSpot(Ref<CollectableItem> item, int index);
  void InitCollectable(Ref<CollectableItem> item, int index);
  Routine FlyToBar(Ref<GameObject> item);
  void ShowGamesPopupStickers() const;
  void ShowMapHint();
  void ShowMiniGameHint();
  // Some may lie in games that are not in this build yet; the hint leads only to those that are.
  bool CanPointToAGame() const;

  Ref<CameraMovement> cameraMovement;
  Asset<Template> collectableTemplate;

  Ref<CollectablesHintsPopupController> hintsPopup;
  int flyingToBar = 0;
  DESIGNER_FIELDS(CollectablesControllerRoomBase, CollectablesControllerBase, cameraMovement, collectableSpots,
                  collectableTemplate)
};
