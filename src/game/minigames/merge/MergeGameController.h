#pragma once

#include <map>
#include <vector>

#include "game/minigames/framework/MinigameControllerBase.h"
#include "game/minigames/merge/MergeGameData.h"
#include "game/minigames/merge/MergeUI.h"
#include "game/minigames/merge/board/MergePlatform.h"

class CollectablesBeachShellsData;
class Template;

namespace MiniGames::Merge {

class MergeBackgroundController;
class PlatformsManager;

NAMED_ENUM(MergeGameModes, Normal, Tutorial, Endless)

// The merge game: eggs hatch on clouds, two alike merge into the next kind, and the level is won when its kind is
// reached. The tower rises as clouds come in, and low clouds shake and fall with what they carry. The first visit is
// the tutorial; after the last level the game goes on without end, for a score.
class MergeGameController : public MinigameController<MergeGameUIManager> {
 public:
  NAMED_MEMBER_ENUM(TutorialStates, FirstHatch, FirstMerge, ObstacleSpawned, ObstacleDestroyed, PowerUpSpawned)

  static constexpr const char* MERGE_CATEGORY_KEY = "Merge-Game";
  static constexpr float ASPECT_RATIO_OFFSET = 0.05f;
  static constexpr float TUTORIAL_CAMERA_ZOOM = 1;

  // The orthographic size for a screen's aspect, or nothing when no row of the table fits.
  static std::optional<float> CameraSizeFor(float aspect);
  // The level to play from what was saved: a damaged negative value is the tutorial.
  static int LevelToPlay(int saved) { return std::max(0, saved); }

  bool IsGameEndless() const { return currentMode == MergeGameModes::Endless; }
  bool IsTutorialEnabled() const { return currentMode == MergeGameModes::Tutorial; }
  bool IsAnyDestroyedPlatformWithAnimal() const;
  MergeGameModes Mode() const { return currentMode; }
  int Level() const { return mergeLevel; }
  float CurrentSteps() const { return currentStepsCount; }
  float TotalSteps() const { return totalStepsCount; }
  AnimalTypes NeededToWin() const { return neededToWin; }
  const MergeGameData& Data() const { return *data; }
  PlatformsManager& Platforms() const { return *platformsManager; }
  bool HasGameEnded() const { return hasGameEnded; }

  // For testers: wins the level at once.
  void DebugWinLevel();

  // The egg level while the highest creature has `currentMaxIndex`.
  int GetNextAnimalIndex(int currentMaxIndex) const;
  // The same on a board with nothing on it.
  static int EggLevelOnEmptyBoard(int currentMaxIndex, float spawnedTypeModifier);
  // The steps that a level to the kind at `targetIndex` takes: one for each hatch and each merge. `weights` is given
  // what reaching each further kind of the order is worth.
  static float TotalSteps(const std::vector<AnimalTypes>& order, int targetIndex, float spawnedTypeModifier,
                          std::map<AnimalTypes, float>& weights);

 private:
  std::string InterstitialEventName() const override { return "MergeGameEnd"; }
  bool ShouldReturnToDefaultRoom() const override { return hasPressedOnBox; }
  void OnHomeButtonClick() override;
  void OnInterstitialEnd(bool wasShown) override;
  void OnFinishRewindAd(bool isSuccess) override;
  void Retry() override;
  void UpdateAssets() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLoaded() override;

  void SizeCamera();
  void SetTotalStepsCount();
  void UpdateCurrentStepsCount(int newAnimalIndex, PowerUpTypes powerUpType, bool increaseMergeBonus, Vec3 position);
  void OnStateUpdate();
  void UpdateGameState();
  bool TrySpawnPlatformWithPowerUp();
  Vec3 SpawnPlatformWithPowerUp();
  Vec3 SpawnNewEgg(bool increaseCamHeight);
  void UpdateTutorialSequence();
  bool TryGetFirstSpawnedAnimalPlatform(AnimalTypes kind, Ref<MergePlatform>& platform) const;
  void OnObstacleBreakOrCoinsGain(int coins, Vec3 position);
  void IncreaseCameraHeight(int collapsingOccupiedPlatforms);
  void SpawnGiftBox();
  void SetLevelAsComplete();
  void ShowEndGamePopup(bool hasWon);
  RewardData GetRewardData();
  int GetAndSaveHighscore();
  void TryShowRewindPopup();
  void DestroyCollapsingPlatforms();
  void ContinueLevel();
  void SpawnLostAnimals();
  void TrackOnHomeButtonClick();
  int ProgressPercent() const;
  bool IsBeachShellLevel() const;

  Asset<MergeGameData> data;
  Asset<Template> giftboxPrefab;
  Ref<PlatformsManager> platformsManager;
  Ref<MergeBackgroundController> backgroundController;
  Asset<CollectablesBeachShellsData> collectablesData;
  Asset<MergeGameSoundListData> mergeGameSoundsData;

  std::map<AnimalTypes, float> progressStepsMap;
  std::vector<int> lostAnimals;
  AnimalTypes neededToWin = AnimalTypes::None;
  int mergeLevel = 0;
  int mergeBonusCount = 0;
  int requiredMergeBonus = 0;
  int cameraHeight = 0;
  int neededToWinIndex = 0;
  int collectedCoins = 0;
  float currentStepsCount = 0;
  float totalStepsCount = 0;
  float spawnedTypeModifier = 2;
  // The level's record; none in the endless mode.
  std::optional<MergeLevelData> mergeLevelData;
  bool hasGameEnded = false;
  bool hasPressedOnBox = false;
  bool hasWatchedAd = false;
  bool isLevelRestarted = false;
  bool isBeachShellLevel = false;
  bool pausedCachedValue = false;
  Vec3 rightViewportPoint{1.05f, 0.45f, 13.5f};
  Vec3 leftViewportPoint{-0.05f, 0.45f, 13.5f};
  MergeGameModes currentMode = MergeGameModes::Tutorial;
  TutorialStates tutorialState = TutorialStates::FirstHatch;
  int shownAds = 0;
  float screenTime = 0;
  DESIGNER_FIELDS(MergeGameController, MinigameControllerBase, data, giftboxPrefab, platformsManager,
                  backgroundController, collectablesData, mergeGameSoundsData)
  SHOWN_STATE(currentMode, tutorialState, mergeLevel, neededToWin, currentStepsCount, totalStepsCount, cameraHeight,
              hasGameEnded, hasPressedOnBox, mergeBonusCount, collectedCoins)
};

}  // namespace MiniGames::Merge
