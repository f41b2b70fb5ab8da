/*
 * Runs one level of the swipe game from loading to win or loss. OnStart picks and builds the
 * level, and events then drive the play: shots spend moves, popped balloons count towards the win,
 * and each stop of the creature starts a check for a loss. The handlers share remainingMoves, won,
 * lost and canControlChar. A win saves the next level and the gift progress at once, so going on
 * means loading the same scene again and letting InitLevel read what was saved.
 */
#include "game/minigames/swipe/SwipeAndShootController.h"

#include <cmath>

#include "engine/physics/3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/bridges/DeviceInfoManager.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/scenes/Scenes.h"
#include "game/minigames/swipe/SwipeAndShootChar.h"
#include "game/minigames/swipe/SwipeDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/toys/pool/WaterPool.h"

REGISTER(SwipeAndShootController)

namespace {

// The creature moves in the x-y plane; the pull lies across it, as the water's weight would.
const Vec3 GRAVITY{0, 0, 9.81f};

}  // namespace

// Works from its arguments alone and saves nothing; OnLevelWon does the saving. The level wraps
// round: with 5 levels, 3 leads to 4 and 4 leads back to 0. A count of 0 gives 0, because a
// remainder by zero is undefined.
SwipeAndShootController::WinResult SwipeAndShootController::ResultOfWin(int level, int count, float savedProgress,
                                                                        float levelValue, float factor) {
  WinResult result;
  result.nextLevel = count > 0 ? (level + 1) % count : 0;
  const float sum = levelValue * factor + savedProgress;
  // What lies above a full bar is dropped, not carried over. With 0.9 saved, a level value of 0.15
  // and a factor of 1, the sum is 1.05: the bar is shown full at 1, and 0 is saved.
  if (sum >= 1) {
    result.savedProgress = 0;
    result.shownProgress = 1;
    result.gotGift = true;
  } else {
    result.savedProgress = result.shownProgress = sum;
  }
  return result;
}

// A straight line between two ends: aspect 1.34 gives 4.6, 1.84 gives 4.23 and 2.34 gives 3.86.
// Nothing is clamped, so an aspect outside that range carries on along the same line.
float SwipeAndShootController::CameraSizeFor(float aspect) {
  return MAX_CAM_SIZE + (aspect - MIN_ASPECT) / (MAX_ASPECT - MIN_ASPECT) * (MIN_CAM_SIZE - MAX_CAM_SIZE);
}

void SwipeAndShootController::OnCreate() {
  // Kept from before any adjustment, because UpdateAssets moves this parent and works out its
  // height from this value.
  levelParentHeight = levelParent->LocalPosition().y;
  movesUI->InitPositions();
  MinigameController::OnCreate();
}

void SwipeAndShootController::OnEnable() {
  MinigameController::OnEnable();
  player->OnShoot.Add(this, &SwipeAndShootController::OnPlayerShoot);
  player->OnMoveComplete.Add(this, &SwipeAndShootController::OnCharMoveComplete);
  // activeLevel is empty until InitLevel has run, so the handler checks it first.
  player->OnLevelObstacleStateChange.Add(this, [this](bool breakable) {
    if (activeLevel) activeLevel->SetObstaclesAsDestructable(breakable);
  });
  // Registered under movesUI although the lambda captures this controller, so OnDisable has to
  // remove it with the movesUI pointer.
  player->OnPowerupEffectStart.Add(movesUI.Get(), [this](int duration) { movesUI->DisplayPowerupPickup(duration); });
  UiManager().OnLosePopupShown.Add(this, &SwipeAndShootController::PlayLoseSound);
}

// Each Remove names the listener that its Add was given. The subscriptions tied to the level come
// from InitLevel, not OnEnable, and are undone here if a level was made.
void SwipeAndShootController::OnDisable() {
  player->OnShoot.Remove(this);
  player->OnMoveComplete.Remove(this);
  if (activeLevel) player->OnShoot.Remove(activeLevel.Get());
  player->OnLevelObstacleStateChange.Remove(this);
  player->OnPowerupEffectStart.Remove(movesUI.Get());
  UiManager().OnLosePopupShown.Remove(this);
  if (activeLevel)
    for (const Ref<SwipeAndShootCollectable>& collectable : activeLevel->Collectables())
      collectable->OnCollectableCollected.Remove(this);
  MinigameController::OnDisable();
}

void SwipeAndShootController::OnStart() {
  if (const Ref<SceneTransitionController> switcher = SceneTransitionController::Current())
    switcher->HideLoadingScreen();
  Physics::SetGravity(GRAVITY);
  AnimalSkinsManager::Instance().SetSkin(AnimalTypes::Mermaid, player->CharSkeleton());
  player->AddRefs(sounds);
  // InitLevel picks from this list, and OptimizeAssets walks the level that InitLevel makes, so
  // the three must stay in this order.
  endlessLevels = gameData->EndlessSequence();
  InitLevel();
  player->SetUpFloater(-1);
  // Remembers the fill from before this level, since a win overwrites the saved one. OnLevelWon
  // hands both the old and the new fill to the gift popup.
  TempDataManager::Instance().SwipeGameLastGiftProgress = SwipeDataManager::Instance().GiftProgress();
  OptimizeAssets();
  MusicController::Instance().PlayMusic(Track::SwipeGame);
}

void SwipeAndShootController::InitLevel() {
  // A custom level takes the place of the sequence and leaves levelIndex at its starting 0.
  // Otherwise the saved index picks the level; at() throws on an index past the end, which with an
  // empty sequence is any index.
  Asset<Template> level = customLevelToLoad;
  if (!level) {
    levelIndex = SwipeDataManager::Instance().EndlessLevelIDWithin(static_cast<int>(endlessLevels.size()));
    level = endlessLevels.at(static_cast<size_t>(levelIndex));
  }
  activeLevel = Instantiate<SwipeAndShootLevel>(
      level, {.parent = levelParent, .position = levelParent->Position(), .rotation = Math::NO_ROTATION});
  remainingMoves = activeLevel->Moves();
  movesUI->InitDisplay(remainingMoves);
  for (const Ref<SwipeAndShootCollectable>& collectable : activeLevel->Collectables())
    collectable->OnCollectableCollected.Add(this, &SwipeAndShootController::OnCollectableCollected);
  // The level itself is the listener here, which is why OnDisable removes it by the level's
  // pointer.
  player->OnShoot.Add(activeLevel.Get(), &SwipeAndShootLevel::AllowObstacleHitReactions);
}

// A weak device is spared the water's swell, and the shadows and bobbing that make each thing on it look afloat: the
// painted pool shows through, and everything plays the same.
void SwipeAndShootController::OptimizeAssets() {
  using enum DeviceInfoManager::DeviceCapabilitiesType;
  const DeviceInfoManager::DeviceCapabilitiesType device = DeviceInfoManager::Instance().DeviceCapabilities();
  if (device != Minimal && device != Low) return;
  water->Object().SetActive(false);
  for (const Ref<SwipeAndShootCollectable>& collectable : activeLevel->Collectables())
    collectable->DisableAdditionalAffects();
}

void SwipeAndShootController::OnUpdate() {
  if (canControlChar && !MinigamePaused()) player->UpdateControls();
}

void SwipeAndShootController::UpdateAssets() {
  MinigameController::UpdateAssets();
  const float aspect = CurrentAspect();
  movesUI->UpdateLayout(aspect);
  MainCamera().SetOrthographicSize(CameraSizeFor(aspect));
  Vec3 place = levelParent->LocalPosition();
  // Measured from the stored height, so repeated calls don't add up: a stored 1 gives 0.385 in the
  // horizontal layout, however often this runs, and 1 in the other.
  place.y = levelParentHeight - (movesUI->IsHorizontalLayout() ? SMALL_ASPECT_ADJUST_DISTANCE : 0);
  levelParent->SetLocalPosition(place);
}

// The last shot takes control away at once but doesn't lose the level yet: that shot may still pop
// balloons, so WaitForLevelEnd decides after the move is complete.
void SwipeAndShootController::OnPlayerShoot() {
  --remainingMoves;
  movesUI->ConsumeMove();
  if (remainingMoves > 0) return;
  player->HasMoves = false;
  canControlChar = false;
}

void SwipeAndShootController::OnCollectableCollected(SwipeCollectableType type) {
  if (type == SwipeCollectableType::Powerup) ++collectedPowerups;
  if (type != SwipeCollectableType::Balloon) return;
  SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::BalloonPop);
  ++collectedCollectables;
  // CountOf includes balloons already popped, so a level of 6 is won on the sixth. The won flag
  // keeps the saving and the gift from happening twice, and stopping the routine ends a loss check
  // that may still be waiting.
  if (!won && collectedCollectables >= activeLevel->CountOf(SwipeCollectableType::Balloon)) {
    endCheckRoutine.Stop();
    OnLevelWon();
  }
}

void SwipeAndShootController::OnLevelWon() {
  SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::Win, {.customPitch = 1});
  won = true;
  canControlChar = false;
  player->SetEffectSoundsPaused(true);
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  SwipeDataManager& saved = SwipeDataManager::Instance();
  // Must come before SetGiftProgress below, which replaces the progress read here.
  const WinResult result =
      ResultOfWin(levelIndex, static_cast<int>(endlessLevels.size()), saved.GiftProgress(),
                  activeLevel->EndlessModeProgressValue(), rewardsData->swipeEndlessModeAdProgressIncrease);
  saved.SetEndlessLevelID(result.nextLevel);
  saved.SetGiftProgress(result.savedProgress);
  if (result.gotGift) {
    GiftsDataManager& gifts = GiftsDataManager::Instance();
    gifts.AddOrIncreaseCoinsGift(rewardsData->swipeEndlessModeRewardCoins, true);
    gifts.SaveGifts();
    gotGift = true;
    TempDataManager::Instance().SelectedRoom = {RoomID::Main, RoomAreas::Room};
  }
  UiManager().ShowGiftPopup(TempDataManager::Instance().SwipeGameLastGiftProgress, result.shownProgress);
}

void SwipeAndShootController::OnCharMoveComplete() { endCheckRoutine = StartRoutine(WaitForLevelEnd()); }

// A blast still spreading may yet pop the last balloons: the level is decided once it is over.
Routine SwipeAndShootController::WaitForLevelEnd() {
  while (activeLevel->AnyBombIsExploding()) co_await NextFrame{};
  // Shots left mean that play goes on, and a win reached during the blast must not turn into a
  // loss.
  if (remainingMoves != 0 || won) co_return;
  OnLevelLost();
}

void SwipeAndShootController::OnLevelLost() {
  player->SetEffectSoundsPaused(true);
  lost = true;
  UiManager().SetStatsText(collectedCollectables, activeLevel->CountOf(SwipeCollectableType::Balloon),
                           collectedPowerups, activeLevel->CountOf(SwipeCollectableType::Powerup));
  // Turning obstacles stand still once the level is lost; OnFinishRewindAd starts them again if
  // play resumes.
  activeLevel->SetMovingObstacleStatus(false);
  if (CanShowRewindPopup()) {
    UiManager().InitRewindPopupWithCustomSkin(AnimalTypes::Mermaid);
    return UiManager().ShowRewind();
  }
  UiManager().ShowLosePopup(std::nullopt);
  PlayLoseSound();
}

void SwipeAndShootController::PlayLoseSound() {
  SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::Lose, {.customPitch = 1});
}

// On success this takes back the lost state and gives control again. Popped balloons and the
// counts stay as they were, so the level goes on from where it stopped.
void SwipeAndShootController::OnFinishRewindAd(bool isSuccess) {
  MinigameController::OnFinishRewindAd(isSuccess);
  if (!isSuccess) return;
  UiManager().ToggleFade(false);
  // The display and the counter are raised separately and must grow by the same amount; the
  // counter goes from 0 to 2.
  movesUI->AddMoves(REWIND_MOVES_INCREASE);
  remainingMoves += REWIND_MOVES_INCREASE;
  player->SetEffectSoundsPaused(false);
  canControlChar = true;
  lost = false;
  activeLevel->SetMovingObstacleStatus(true);
}

void SwipeAndShootController::Retry() {
  MinigameController::Retry();
  // Has to be set before OnHomeButtonClick, because OnInterstitialEnd reads it to choose where to
  // go. The saved level moves on with a win alone, so a reload after a loss builds the same level.
  reloadScene = true;
  OnHomeButtonClick();
}

// The win has already saved the next level's index, so reloading this scene is enough to reach it.
void SwipeAndShootController::NextLevel() {
  reloadScene = true;
  OnHomeButtonClick();
}

void SwipeAndShootController::OnInterstitialEnd(bool wasShown) {
  if (!reloadScene) return MinigameController::OnInterstitialEnd(wasShown);
  SceneTransitionController::Instance().StartSceneLoad(Scenes::SwipeAndShootGame);
}
