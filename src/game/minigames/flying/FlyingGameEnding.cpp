/*
 * Takes a run from its last moment to the next scene. OnLevelDone stops the steering, sends the
 * parrot out and copies the counters, then goes one of two ways. A loss offers a rewind or shows
 * the lose popup; a win gives the gifts and moves the progress on before its popup shows. A rewind
 * that succeeds loads the level scene again with the bonus flag set. The other exits pass through
 * OnHomeButtonClick, and OnInterstitialEnd lets go of the run's assets and starts the scene load.
 */
#include <fmt/format.h>

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/minigames/flying/FlyingGameController.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/FlyingGamePlayer.h"
#include "game/minigames/flying/FlyingGameRewards.h"
#include "game/minigames/flying/level/FlyingGameLevel.h"
#include "game/minigames/flying/level/FlyingGameObjects.h"
#include "game/minigames/flying/ui/EndGamePopup.h"
#include "game/minigames/flying/view/FlyingBackgroundController.h"
#include "game/progression/badges/NotificationInitializer.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/skins/data/ClothData.h"

namespace {

constexpr float FLY_IDLE_FADE_TIME = 0.6f;
constexpr float FLY_BACK_TIME = 1.5f;
constexpr float FLY_OUT_TIME = 3;
constexpr float FLY_OUT_X = 10;

}  // namespace

void FlyingGameController::OnLevelDone() {
  canControl = false;
  PlayCharFlyOutAnimation();
  // The loop may never have started, so the source can be null. The reference is dropped while the
  // sound is still fading.
  if (flyIdleSource) SoundController::Instance().StopAudioSourceWithFade(flyIdleSource, FLY_IDLE_FADE_TIME);
  flyIdleSource = nullptr;
  UiManager().TogglePauseButton(false);
  const RewardData result = CreateRewardData();
  FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  PlayerDataManager& player = PlayerDataManager::Instance();

  if (!isBonusLevel && !CollectablesCollected()) {
    data.SetDifficultyMultiplier(FlyingGameProgress::AfterLoss(data.DifficultyMultiplier()));
    TrackLevel("Lose", false);
    PlaySound(FlyingGameSounds::Lose, 1);
    // TryShow is asked only when a rewind is allowed, and its answer picks the popup, so the
    // rewind and lose popups are never both shown from here.
    const bool mayRewind = CanShowRewindPopup() && UiManager().RewindPopup()->TryShow();
    // The run's coins are the child's whichever way the loss goes on.
    player.AddCoins(coins);
    if (const Ref<CoinsBar> bar = UiManager().CoinsBar()) bar->UpdateCoinsText();
    if (mayRewind) {
      UiManager().HideProgressBar();
      UiManager().ToggleCoinsBar(true);
      UiManager().EnablePopupCameraForRewind();
      UiManager().SetEndGameRewardData(result);
      // Raised after the "Lose" event, so that event carries the attempt just flown. "Use Rewind"
      // passes lowerAttempt to get the same number: 3 is logged, 4 is stored, and 4 - 1 is logged
      // again.
      data.SetCurentLevelAttempt(data.CurentLevelAttempt() + 1);
      return;
    }
    UiManager().ShowLosePopup(result, false);
    return;
  }
  if (!isBonusLevel) {
    data.SetDifficultyMultiplier(FlyingGameProgress::AfterWin(data.DifficultyMultiplier()));
    // Must come before the attempt is reset and UpdateProgress moves the level on, or the event
    // would name the next level with attempt 0.
    TrackLevel("Win", false);
  }
  data.SetCurentLevelAttempt(0);
  GiftsDataManager::Instance().AddOrIncreaseCoinsGift(rewardsData->flyingBonusCoins, false);
  player.SetIsBirthdayCakeUnlocked(true);
  UpdateProgress();
  PlaySound(FlyingGameSounds::Win, 1);
  if (const Asset<Sprite> hat = rewards->TryGetUnlockedHat(currentLevelType))
    UiManager().WinEndPopup().SetHatGiftSprite(hat);
  UiManager().ShowWinPopup(result, false);
  player.AddCoins(coins);
  if (const Ref<CoinsBar> bar = UiManager().CoinsBar()) bar->UpdateCoinsText();
}

// The highscore field holds no record here but the number of collectables needed to win, to set
// against the score. The consumables are the power-ups.
RewardData FlyingGameController::CreateRewardData() const {
  return {.score = collectedItems,
          .highscore = level->RequiredCollectablesToWin(),
          .coinsCollected = coins,
          .consumables = collectedPowerUps,
          .totalConsumables = level->TotalConsumablesCount()};
}

// Fixes the target height first, so that the parrot no longer heads for the finger's last
// position, and cancels older tweens that would fight over its place. From a local x of -2 it
// draws back to -3 in 1.5 seconds, then flies to 10 in 3 more, and only then does the background
// fade in.
void FlyingGameController::PlayCharFlyOutAnimation() {
  player->SetTargetYToCurrentPlayerY();
  GameObject& parrot = player->Object();
  Tween::CancelAll(parrot);
  Tween::MoveLocalX(parrot, parrot.LocalPosition().x - 1, FLY_BACK_TIME)
      .Ease(EaseType::easeOutSine)
      .OnComplete(this, [this] {
        Tween::MoveLocalX(player->Object(), FLY_OUT_X, FLY_OUT_TIME)
            .Ease(EaseType::easeInSine)
            .OnComplete(this, [this] { UiManager().FadeInBackground(); });
      });
}

void FlyingGameController::UpdateProgress() {
  // The callback gives out the clothes while this call is still running, before the two fields
  // below change. It therefore works from the island it is handed, not from currentLevelType.
  const FlyingGameProgress::Advance advance =
      FlyingGameProgress::UpdateProgress(level->LevelsData(), {currentLevelType, currentLevelIndex},
                                         [this](LevelType completed) { TryUnlockClothes(completed); });
  currentLevelType = advance.next.type;
  currentLevelIndex = advance.next.index;
  hasUnlockedLevelType = advance.completedFrontier;
}

// The clothes of the island just completed, for the wardrobe and for the map's gift.
void FlyingGameController::TryUnlockClothes(LevelType completed) {
  const Asset<ClothSetData> set = rewards->TryGetUnlockedClothSet(completed);
  if (!set) return;
  for (const Asset<ClothData>& cloth : set->setParts) {
    PlayerDataManager::Instance().UnlockCloth(cloth->Type(), cloth->Name());
    // Without a badge initializer the cloth is still unlocked; only its notification is left out.
    if (const Ref<NotificationInitializer> badges = NotificationInitializer::Current())
      badges->QueueRuntimeClothesNotification(cloth->Name(), cloth->Type());
  }
  FlyingGameDataManager::Instance().UnlockClothes(set->setParts);
  FlyingGameDataManager::Instance().WonClothesArea = completed;
}

// The button has two meanings. In controlled flight it opens the pause popup and holds the
// parrot's height, and does nothing if the game is already paused. Before the start or after the
// end it leaves the game.
void FlyingGameController::OnPauseButtonClick() {
  if (canControl && isPlaying) {
    if (!MinigamePaused()) {
      UiManager().ShowPausePopup();
      player->SetTargetYToCurrentPlayerY();
    }
    return;
  }
  UiManager().ClosePausePopupOnExit();
  OnHomeButtonClick();
}

void FlyingGameController::OnHomeButtonClick() {
  isPlaying = false;
  Time::SetTargetFrameRate(60);
  if (!isBonusLevel && !CollectablesCollected()) {
    const Ref<PopupController> lose = UiManager().LosePopup();
    TrackLevel("Exit", lose && lose->IsActiveAndEnabled());
  }
  MinigameController::OnHomeButtonClick();
}

void FlyingGameController::Retry() {
  MinigameController::Retry();
  // Has to be set before the exit begins, since OnInterstitialEnd reads it to choose the scene.
  isGameRestarted = !hasUnlockedLevelType;
  OnHomeButtonClick();
}

void FlyingGameController::OnInterstitialEnd(bool) {
  SceneTransitionController& switcher = SceneTransitionController::Instance();
  // A load already under way ends the call here, so the assets are not released and a scene not
  // requested a second time.
  if (switcher.SceneLoadInProgress()) return;
  backgroundController->ClearAssets();
  backgroundsData = nullptr;
  // False keeps the parrot's own skins loaded and lets go of just the costume's additional assets.
  player->ClearPlayer(false);
  rewards->UnloadRewardsData();
  Object().SetActive(false);
  switcher.StartSceneLoad(isGameRestarted ? Scenes::FlyingGame : Scenes::FlyingLevelSelect);
}

void FlyingGameController::OnFinishRewindAd(bool isSuccess) {
  MinigameController::OnFinishRewindAd(isSuccess);
  if (!isSuccess) return;
  // Set before the load, because the singleton carries the flag over to the new scene while this
  // controller's fields are not passed on.
  FlyingGameDataManager::Instance().SetHasEnteredBonusLevel(true);
  TrackLevel("Use Rewind", true);
  SceneTransitionController::Instance().ShowLoadingScreen({this, [] { LoadLevelScene(); }}, 0, true);
}

// The label joins action, area and index, as in "Win level Ocean_2", and the value is the attempt
// number.
void FlyingGameController::TrackLevel(const std::string& action, bool lowerAttempt) const {
  const int attempt = FlyingGameDataManager::Instance().CurentLevelAttempt();
  GoogleAnalytics::TrackEvent(TRACKING_CATEGORY_KEY,
                              fmt::format("{} level {}_{}", action, EnumName(currentLevelType), currentLevelIndex),
                              std::to_string(collectedItems), lowerAttempt ? attempt - 1 : attempt);
}

void FlyingGameController::SetDebugLevel(LevelType levelType, int levelIndex) {
  // A jump that is refused leaves the present run going.
  if (!FlyingGameProgress::DebugJump(level->LevelsData(), levelType, levelIndex)) return;
  SceneTransitionController::Instance().ShowLoadingScreen({this, [] { LoadLevelScene(); }}, 0, true);
}
