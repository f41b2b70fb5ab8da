/*
 * Declares the component that runs the merge tower and holds the state it keeps between steps of
 * the climb. A caller passes a Setup to Init, then asks for clouds, eggs, creatures and obstacles,
 * and learns what came of them through the events. The clouds sit in several lists of shared
 * references, so one cloud can be in more than one list, and a change to one list does not update
 * the others. The drag and merge work is private and is reached through handlers attached to each
 * cloud.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/minigames/merge/board/MergePlatform.h"

namespace MiniGames::Merge {

class MergeHint;

// The tower of clouds: it keeps them in a pool, places one wherever the controller asks, raises the tower a step at a
// time, colours new clouds by height, tops the tower up with coins and sweets after a loss, and carries out the
// merges, moves and power-up jumps that the creatures ask for. Every change ends in OnGameStateUpdate.
class PlatformsManager : public Component {
 public:
  // One designer row that pairs a cloud colour with a number of taps. A row left at its defaults
  // means pink and one tap.
  struct PlatformObstacleData {
    PlatformColors platformColor = PlatformColors::Pink;
    int tapCount = 1;
    RECORD_FIELDS(platformColor, tapCount)
    int TapCount() const { return tapCount; }
  };
  using Predicate = std::function<bool(const MergePlatform&)>;

  static constexpr float PLATFORM_HEIGHT_REDUCTION = 1;
  static constexpr float PLATFORM_SPAWN_Y_POS_OFFSET = 2.5f;
  // The range is not centred on zero: it is 16.4 wide and its middle is at 0.6.
  static constexpr float PLATFORM_SPAWN_X_POS_MIN = -7.6f;
  static constexpr float PLATFORM_SPAWN_X_POS_MAX = 8.8f;
  static constexpr float PLATFORM_COLLAPSE_THRESHOLD = -5;
  static constexpr float MAX_DISTANCE_BETWEEN_NEIGHBOURS = 1.5f;
  static constexpr float RANDOM_SPAWN_OBSTACLE = 0.45f;
  static constexpr float FLYING_IN_HEIGHT = -3;

  // Everything the manager needs for one level. The defaults give a level with an end, no wanted
  // creature and a top height of 1.
  struct Setup {
    Ref<Camera> camera;
    std::vector<AnimalTypes> order;
    AnimalTypes neededToWin = AnimalTypes::None;
    bool isGameEndless = false;
    int collapsingPlatformLoops = 0;
    int maxCameraHeight = 1;
  };
  void Init(Setup setup);
  Vec3 SpawnFirstPlatform(AnimalTypes kind);
  Ref<MergePlatform> FindOrSpawnNewPlatform(const Predicate& predicate, bool increaseCamHeight, PlatformState state);
  void SpawnEggOnEmptyPlatform(MergePlatform& platform, AnimalTypes kind, int level);
  void SpawnAnimalOnEmptyPlatform(MergePlatform& platform, AnimalTypes kind, int level);
  Vec3 SpawnPlatformWithObstacle();
  bool TryShowMergeHints();
  void DisableMergeHints();
  // Combines two separate checks, so true does not tell the caller which of them held.
  bool IsEggOrPowerUpSpawned() const { return IsEggSpawnedOrAnimalCollapsing() || IsPowerUpSpawned(); }
  bool IsEggSpawnedOrAnimalCollapsing() const;
  bool IsPowerUpSpawned() const;
  bool IsGiftBoxSpawned() const;
  bool IsObstacleSpawned() const;
  // True while staticBackgroundCounter is 0 or 1, and false from 2 upwards.
  bool IsAbleToAppearOnActivePlatform() const { return staticBackgroundCounter < 2; }
  int GetEmptyPlatformsCount() const;
  void SetCameraAndRoofHeights(int height, float roof, bool roomVisible, bool roofSpawned);
  void ResetPlatformColors();
  void PauseCollapsingPlatforms();
  void ResumeCollapsingPlatforms();
  void StopCollapsingPlatforms(bool disableColliders);
  void ClearBlockedPlatforms();
  void SetEmptyPlatformsColliderEnabled(bool enabled);
  bool RemovePlatformWithAnimal(const MergePlatform& platform);
  // The index is not checked, so it must lie between 0 and size - 1; on an empty list no index is
  // valid. Later entries move down by one, so a loop that removes several should run from the
  // back: after removing index 2, the old entry 3 is at 2. Only the list entry goes, and the cloud
  // itself is not touched here.
  void RemovePlatformAt(int index) { platformsWithAnimals.erase(platformsWithAnimals.begin() + index); }
  bool IsPowerUpAnimInProgress() const { return isPowerUpAnimInProgress; }
  // Ends every drag, as when the window loses the focus: the creatures go back to their clouds.
  void EndAllDrags();
  // Two clouds of one column.
  static bool IsPlatformsNearEachOther(const MergePlatform& a, const MergePlatform& b);

  // These getters return the live lists and not copies. A loop over one of them must not call
  // anything that adds to or erases from that list, such as RemovePlatformAt for
  // platformsWithAnimals, or its iterators become invalid.
  const std::vector<Ref<MergePlatform>>& MergePlatforms() const { return mergePlatforms; }
  const std::vector<Ref<MergePlatform>>& PlatformsWithAnimal() const { return platformsWithAnimals; }
  const std::vector<Ref<MergeAnimal>>& AnimalsWithHint() const { return animalsWithHint; }
  const std::vector<Ref<MergePlatform>>& SpawnedPlatforms() const { return spawnedPlatforms; }
  int CameraHeight() const { return cameraHeight; }
  // Rises since the scene began, and those at which no colour's band held the climb's height.
  int Rises() const { return rises; }
  int HeightsWithoutColor() const { return heightsWithoutColor; }

  Event<> OnGameStateUpdate;
  Event<int, Vec3> OnCoinsCollect;
  Event<int, PowerUpTypes, bool, Vec3> OnMergeLevelIncrease;
  Event<int> OnCameraHeightIncrease;

  void OnLoaded() override;
  // The first height of the climb below `maxCameraHeight` that no colour's band covers.
  static std::optional<int> FirstUncoveredHeight(const std::vector<PlatformColor>& colors, int maxCameraHeight);
  // Checks this manager's own colours. The static form takes the colours as an argument, so it can
  // be used without a manager.
  std::optional<int> FirstUncoveredHeight(int maxCameraHeight) const {
    return FirstUncoveredHeight(platformColors, maxCameraHeight);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;

  void AddHandlers(MergePlatform& platform);
  void RemoveHandlers(MergePlatform& platform);
  Ref<MergePlatform> InstantiateNewPlatform();
  float GetPlatformXPosition() const;
  void SetPlatformNeighbours();
  void GiveCoins(int coins, Vec3 position);
  int ReducePlatformsHeight();
  void SpawnEmptyPlatform(MergePlatform& platform, PlatformState state);
  float GetPlatformYPosition(const MergePlatform& platform) const;
  float GetClampedDistanceFromRoof(Vec3 target) const;
  void SetPlatformColor(MergePlatform& platform);
  bool IsPlatformAbleToChangeColor(float y) const;
  bool ShouldPlatformUsePrevColor(float y) const;
  PlatformColor& GetPlatformColor(float y);
  void SpawnPlatformWithCoinOrRock();
  void UpdatePlatformsState();
  void MergeAnimals(Ref<MergePlatform> dragged, Ref<MergeAnimal> target);
  void DespawnDraggedAndUpdateMergedAnimal(Ref<MergePlatform> dragged, Ref<MergeAnimal> target, int level);
  void ChangeAnimalPosition(Ref<MergePlatform> from, Ref<MergePlatform> to);
  void UpdatePlatformList(Ref<MergePlatform> from, Ref<MergePlatform> to);
  void ShowArrowHint(Ref<MergeAnimal> dragged, bool shown);
  void MoveAnimalToPowerUp(Ref<MergePlatform> powerUp);
  void OnMoveAnimalToPowerUpComplete(MergePlatform& powerUp, int level);
  // Can be const because the result goes into the caller's level through the reference and not
  // into the manager.
  void IncreaseMaxLevel(int& level) const;
  void PlayAnimalAnimation(MergePlatform& platform, bool levelledUp);
  bool TryShowPlatformMergeHint(MergePlatform& platform);
  Asset<Sprite> HintSpriteFor(const MergePlatform& platform) const;

  std::vector<Ref<MergePlatform>> mergePlatforms;
  std::vector<PlatformColor> platformColors;
  std::vector<PlatformObstacleData> platformsObstacleData;
  Asset<Template> platformPrefab;
  Ref<MergeHint> mergeHint;
  Asset<Sprite> pinkHint;
  Asset<Sprite> blueHint;
  Asset<MergeAnimationsData> mergeAnimationData;

  // RemovePlatformAt addresses this list by position, so sorting or erasing changes which cloud a
  // kept index means.
  std::vector<Ref<MergePlatform>> platformsWithAnimals;
  std::vector<Ref<MergePlatform>> spawnedPlatforms;
  std::vector<Ref<MergeAnimal>> animalsWithHint;
  std::vector<AnimalTypes> animalsOrder;
  // Holds at most one threshold for each colour. Reading a missing colour with operator[] would
  // insert it with the value 0, so look it up with find when absence matters.
  std::map<PlatformColors, int> obstacleCollapseThresholds;
  AnimalTypes neededToWin = AnimalTypes::None;
  Ref<Camera> gameCamera;
  Ref<MergePlatform> highestPlatform;
  // Both colour positions start at 0, so the current and the previous colour agree until one of
  // them changes.
  size_t currentPlatformColor = 0;
  size_t prevPlatformColor = 0;
  int cameraHeight = 0;
  int staticBackgroundCounter = 0;
  int collapsingPlatformLoops = 0;
  int maxCameraHeight = 1;
  bool isRoomVisible = true;
  bool isGameEndless = false;
  bool isRoofSpawned = false;
  bool isPowerUpAnimInProgress = false;
  float roofHeight = 0;
  float currentColorOffsetY = 0;
  int rises = 0;
  int heightsWithoutColor = 0;
  // The eight members listed here are the ones filled in by designers. Those declared after them
  // start from their initialisers and are run-time state.
  DESIGNER_FIELDS(PlatformsManager, Component, mergePlatforms, platformColors, platformsObstacleData, platformPrefab,
                  mergeHint, pinkHint, blueHint, mergeAnimationData)
  SHOWN_STATE(cameraHeight, staticBackgroundCounter, isPowerUpAnimInProgress, rises, heightsWithoutColor)
};

}  // namespace MiniGames::Merge
