#pragma once

#include <vector>

#include "game/minigames/framework/MinigameControllerBase.h"
#include "game/minigames/swipe/SwipeAndShootChar.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"
#include "game/minigames/swipe/SwipeGameSounds.h"
#include "game/minigames/swipe/SwipeUIManager.h"

class Template;
class WaterPool;

// One level of the swipe game: the creature in her ring, the level's balloons and a count of shots. Every balloon
// popped wins, and fills the gift bar; a full bar puts a box of coins in the main room. Shots spent with balloons left
// lose, unless coins buy two more. Winning goes on to the next level of the endless sequence, and after its last back
// to its first.
class SwipeAndShootController : public MinigameController<SwipeUIManager> {
 public:
  static constexpr float MIN_ASPECT = 1.34f;
  static constexpr float MAX_ASPECT = 2.34f;
  static constexpr float MIN_CAM_SIZE = 3.86f;
  static constexpr float MAX_CAM_SIZE = 4.6f;
  static constexpr float SMALL_ASPECT_ADJUST_DISTANCE = 0.615f;
  static constexpr int REWIND_MOVES_INCREASE = 2;

  // What a win leaves saved: the next level of `count`, and the bar's new fill, or 0 and a gift when it is full.
  struct WinResult {
    int nextLevel = 0;
    float savedProgress = 0;
    float shownProgress = 0;
    bool gotGift = false;
  };
  static WinResult ResultOfWin(int level, int count, float savedProgress, float levelValue, float factor);
  static float CameraSizeFor(float aspect);

  int RemainingMoves() const { return remainingMoves; }
  const SwipeAndShootLevel& ActiveLevel() const { return *activeLevel; }
  bool Won() const { return won; }
  bool Lost() const { return lost; }
  int LevelCount() const { return static_cast<int>(endlessLevels.size()); }
  int LevelIndex() const { return levelIndex; }
  bool CanControlChar() const { return canControlChar; }
  int CollectedPowerups() const { return collectedPowerups; }
  const SwipeAndShootChar& Player() const { return *player; }

 private:
  std::string InterstitialEventName() const override { return "SwipeAndShootEnd"; }
  bool ShouldReturnToDefaultRoom() const override { return false; }
  void OnInterstitialEnd(bool wasShown) override;
  void OnFinishRewindAd(bool isSuccess) override;
  void Retry() override;
  void NextLevel() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void UpdateAssets() override;

  void InitLevel();
  void OnPlayerShoot();
  void OnCharMoveComplete();
  Routine WaitForLevelEnd();
  void OnCollectableCollected(SwipeCollectableType type);
  void OnLevelWon();
  void OnLevelLost();
  void PlayLoseSound();
  void OptimizeAssets();

  OptionalAsset<Template> customLevelToLoad;
  Ref<GameObject> levelParent;
  Ref<SwipeAndShootChar> player;
  Ref<SwipeAndShootMovesUI> movesUI;
  Asset<SwipeGameData> gameData;
  Asset<SwipeGameSoundListData> sounds;
  Ref<WaterPool> water;

  Ref<SwipeAndShootLevel> activeLevel;
  std::vector<Asset<Template>> endlessLevels;
  int levelIndex = 0;
  int collectedCollectables = 0;
  int collectedPowerups = 0;
  bool canControlChar = true;
  int remainingMoves = 0;
  bool won = false;
  bool lost = false;
  bool gotGift = false;
  bool reloadScene = false;
  RoutineHandle endCheckRoutine;
  float levelParentHeight = 0;

  DESIGNER_FIELDS(SwipeAndShootController, MinigameControllerBase, customLevelToLoad, levelParent, player, movesUI,
                  gameData, sounds, water)
  SHOWN_STATE(levelIndex, remainingMoves, collectedCollectables, collectedPowerups, won, lost, gotGift, canControlChar)
};
