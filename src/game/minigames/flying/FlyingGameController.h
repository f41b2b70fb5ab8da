/*
 * Ties the player, level, camera, background and UI of one run together and holds the state that
 * its ending works from. When the level is done, canControl goes false and the counters are copied
 * into the reward data. The run counts as won if it is the bonus level or CollectablesCollected()
 * is true. A win moves currentLevelType and currentLevelIndex on, while a loss leaves them. Retry,
 * NextLevel and a pause click outside of controlled flight all lead to OnHomeButtonClick, and
 * OnInterstitialEnd releases the assets and picks the next scene.
 */
#pragma once

#include <list>

#include "game/minigames/flying/FlyingGameProgress.h"
#include "game/minigames/flying/LevelType.h"
#include "game/minigames/flying/ui/UiController.h"
#include "game/minigames/framework/MinigameControllerBase.h"

class AudioSource;
class FlyingBackgroundController;
class FlyingGameCamera;
class FlyingGameLevelData;
class FlyingGamePlayer;
class FlyingGameRewardsDataList;
class FlyingGameSoundListData;
class FlyingGameStageBackgroundData;
class SpriteRenderer;
class Template;
enum class FlyingGameSounds;

namespace MiniGames::Flying {
class FlyingGameLevel;
class FlyingGameObjectBase;
}  // namespace MiniGames::Flying

// One run of the flying game: a held finger sets the parrot's height as it flies through an island's level, gathering
// balloons into the meter. This file's .cpp has the start and the flight; FlyingGameEnding.cpp the end of the level,
// the rewind, the progress and the ways out.
class FlyingGameController : public MinigameController<UiController> {
 public:
  static constexpr float MOVEMENT_BOUND = 2.5f;
  static constexpr float SPEED_MULTIPLIER_MAX = 0.25f;
  static constexpr float ACCELERATION_TIME = 1.25f;
  static constexpr float SLOWDOWN_TIME = 0.75f;
  static constexpr float CONTROL_LOCK_TIME = 1;
  static constexpr float CAMERA_SLOWDOWN_TIME = 0.9375f;
  static constexpr float CAMERA_BOOST_ACCELERATION_TIME = 1;
  static constexpr float CAMERA_ACCELERATION_TIME = 2.3125f;
  static constexpr float CAMERA_SLOWDOWN_TIME_COF = 0.9f;
  static constexpr float COIN_FLY_SPEED = 5;
  static constexpr float END_SEQUENCE_PROGRESS_OFFSET = 0.05f;
  static constexpr const char* TRACKING_CATEGORY_KEY = "Flying-game";

  static std::string GetBackgroundsPath(LevelType levelType);
  static void LoadLevelScene();

  // Decides between win and loss in OnLevelDone, and on the way out whether an "Exit" is tracked.
  // Bonus runs skip this test in both places.
  bool CollectablesCollected() const;
  bool IsPlaying() const { return isPlaying; }
  // Not the same as IsPlaying(): OnLevelDone clears canControl but leaves isPlaying as it was
  // until OnHomeButtonClick.
  bool CanControl() const { return canControl; }
  int CollectedItems() const { return collectedItems; }
  int Coins() const { return coins; }
  const MiniGames::Flying::FlyingGameLevel& Level() const;
  const FlyingGamePlayer& Player() const;
  // For testers, from the developer console.
  void SetDebugLevel(LevelType levelType, int level);

 private:
  std::string InterstitialEventName() const override { return "FlyingEnd"; }
  bool ShouldReturnToDefaultRoom() const override { return false; }
  void OnHomeButtonClick() override;
  void OnInterstitialEnd(bool wasShown) override;
  void OnFinishRewindAd(bool isSuccess) override;
  void UnpauseGame() override;
  void Retry() override;
  // Takes the same way as a retry, because UpdateProgress has already run by the time a win is
  // shown.
  void NextLevel() override { Retry(); }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void UpdateAssets() override;

  void OnGameLoaded();
  void LoadLevel();
  void LoadBonusLevel();
  void InitLevel(const FlyingGameLevelData& data);
  void LoadBackgrounds();
  void ReadInput();
  void StartGame() { isPlaying = true; }
  bool IsRunning() const;

  void OnObjectHit(MiniGames::Flying::FlyingGameObjectBase& object);
  void OnObstacleHit(float slowDownMult, float duration);
  void OnBalloonsDropped(float slowDuration, float slowAmount, int count);
  void SetSpeedModifier(float multiplier, float duration, float acceleration);
  void ResetSpeed();
  void EnableShield(float duration);
  void EnableMagnet(float duration, float range);
  void OnWindAreaEnter(float windStrength, float duration);
  void UpdateMagnet(float deltaTime);
  void CollectCoin(Vec3 position);
  void ClearCollectedCoin(Ref<SpriteRenderer> coin);
  void CollectBalloon(Vec3 position);
  void OnBarFilled();
  void PlaySound(FlyingGameSounds sound, float pitch = 0);
  Ref<AudioSource> PlayLoop(FlyingGameSounds sound);

  // Seconds of play: they stand still while the game is paused or not yet going.
  Routine WaitForPlayTime(float FlyingGameController::*timer, float duration);
  Routine ReturnToNormalSpeed(float delay);
  Routine WaitForShieldEndAndDisable(float duration);
  Routine WaitForMagnetEndAndDisable(float duration);
  Routine WaitForWindEndAndDisable(float duration);

  // The end of the level and the ways out (FlyingGameEnding.cpp).
  void OnLevelDone();
  void OnPauseButtonClick();
  void PlayCharFlyOutAnimation();
  RewardData CreateRewardData() const;
  void UpdateProgress();
  void TryUnlockClothes(LevelType completed);
  void TrackLevel(const std::string& action, bool lowerAttempt) const;

  Ref<FlyingGamePlayer> player;
  Ref<MiniGames::Flying::FlyingGameLevel> level;
  Ref<FlyingGameCamera> gameCamera;
  Ref<FlyingBackgroundController> backgroundController;
  // OnInterstitialEnd unloads its data, so hats and clothes must be looked up before then.
  Asset<FlyingGameRewardsDataList> rewards;
  Asset<FlyingGameSoundListData> sounds;
  Asset<Template> collectedCoin;
  LayerMask magnetAffetLayer;

  LevelType currentLevelType = LevelType::Ocean;
  // After a win these two name the next level, not the one just flown.
  int currentLevelIndex = 0;
  int totalLevelsCount = 0;
  bool isPlaying = false;
  bool canControl = true;
  // A bonus run can't be lost: it changes no difficulty and sends no Win, Lose or Exit event, but
  // it still pays its coins.
  bool isBonusLevel = false;
  // Set by Retry and read by OnInterstitialEnd: true loads the flying game again, false the level
  // select.
  bool isGameRestarted = false;
  // When a win completes the frontier, even Retry leads to the level select.
  bool hasUnlockedLevelType = false;
  int collectedItems = 0;
  int collectedPowerUps = 0;
  int coins = 0;
  float magnetRadius = 0;
  // WaitForPlayTime takes a pointer to a float member, so one wait can serve any of these timers.
  // Effects that overlap need a timer each, or they would share one count.
  float speedBoostTimer = 0;
  float shieldTimer = 0;
  float magnetTimer = 0;
  float windAreaTimer = 0;
  float cloudHitTimer = 0;
  float endSequenceTimer = 0;
  // A handle lets a restarted effect stop the wait that is already running. Left alone, the old
  // wait would end the new effect too early.
  RoutineHandle returnToNormalSpeedRoutine;
  RoutineHandle disableShieldRoutine;
  RoutineHandle disableMagnetRoutine;
  RoutineHandle disableWindEffectRoutine;
  Ref<AudioSource> shieldIdleSource;
  Ref<AudioSource> magnetIdleSource;
  Ref<AudioSource> flyIdleSource;
  Asset<FlyingGameStageBackgroundData> backgroundsData;
  std::list<Ref<SpriteRenderer>> collectedCoinsPool;
  DESIGNER_FIELDS(FlyingGameController, MinigameControllerBase, player, level, gameCamera, backgroundController,
                  rewards, sounds, collectedCoin, magnetAffetLayer)
  SHOWN_STATE(currentLevelType, currentLevelIndex, isPlaying, canControl, isBonusLevel, collectedItems, coins,
              collectedPowerUps)
};
