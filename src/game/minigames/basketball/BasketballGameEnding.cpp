/*
 * Settles a basketball run once a shot scores or the run ends. A score pays its prize at once,
 * while a win or a loss leads to a popup filled by CreateRewardData, which also stores a new best.
 * initialCoinValue ties the steps together as the balance the run is measured from, so Retry takes
 * it afresh and a paid rewind shifts it. GameLose may put off the lose popup until
 * OnFinishRewindAd, which either restarts the same level or goes on to GameLost.
 */
#include "engine/base/maths/Random.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/minigames/basketball/BasketballAnimals.h"
#include "game/minigames/basketball/BasketballCannon.h"
#include "game/minigames/basketball/BasketballGameController.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/skins/data/ClothesTables.h"
#include "game/storage/SavedData.h"

// A score: the prize in the net is paid, the crowd cheers.
void BasketballGameController::TakeLevelReward(Vec3 position) {
  if (reward->Reward() == RewardType::Star) {
    if (starHitFX) Instantiate(starHitFX, {.position = position});
    PlaySoundOfKind(AnimalSounds::AnimalEggAppear);
  } else {
    // A gift prize comes this way too, as just the star is told apart. The coins are credited
    // before the bar is looked up, so without a bar they still count.
    PlayerDataManager::Instance().AddCoins(reward->CoinValue(), false);
    if (const Ref<CoinsBar> bar = UiManager().CoinsBar())
      bar->SpawnCoin(Vec3(Vec2(MainCamera().WorldToScreen(position)), 0));
    if (coinHitFX) Instantiate(coinHitFX, {.position = position});
    PlaySoundOfKind(InteractionSounds::BoxOpen);
  }
  PlaySoundOfKind(MinigameSounds::BasketballCheer);
  PlaySoundOfKind(MinigameSounds::BasketBallNet);
  reward->Hide();
  referee->PlayHappyAnimation();
  // Read before winsInRow moves on below. The count runs 0, 1, 2 and back to 0, so from 0 the
  // third score finds 2 here and may set off the throw.
  const bool throwNow = winsInRow > 1 && IsAllCheerleadersActive();
  for (const Ref<BasketballCheerleader>& cheerleader : cheerleaders) cheerleader->PlayHappyAnimation(throwNow);
  isLevelRewardTaken = true;
  winsInRow = winsInRow < 2 ? winsInRow + 1 : 0;
}

void BasketballGameController::SetCheerleadersIdleSounds(bool canPlay) {
  for (const Ref<BasketballCheerleader>& cheerleader : cheerleaders) cheerleader->SetCanPlayIdleSounds(canPlay);
}

// In an endless run, beating the best score counts as a win.
void BasketballGameController::GameLose() {
  SetCheerleadersIdleSounds(false);
  // The saved best must still be the old one here, because CreateRewardData overwrites it. An
  // equal score is no win: with a best of 12, 12 goes on to the rewind offer and 13 wins.
  if (endlessMode && endlessLevelCount > SavedData::GetInt(HIGHSCORE_FLAG)) return GameComplete();
  if (CanShowRewindPopup() && UiManager().ShowWatchAdPopup()) {
    UiManager().InitRewindPopupWithCustomSkin(skinNames.empty() ? FILLER_KIND : skinNames.front());
    SetState(BasketballGameState::Lose);
    return;
  }
  GameLost();
}

void BasketballGameController::GameLost() {
  UiManager().ShowLosePopup(CreateRewardData(), false);
  PlaySoundOfKind(MinigameSounds::JumperFallDown);
  SetState(BasketballGameState::Lose);
}

void BasketballGameController::GameComplete() {
  SetCheerleadersIdleSounds(false);
  UiManager().ShowWinPopup(CreateRewardData(), false);
  PlaySoundOfKind(MinigameSounds::BasketBallWin);
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  SetState(BasketballGameState::Win);
}

// A saved best that is no number counts as none.
RewardData BasketballGameController::CreateRewardData() const {
  RewardData data;
  data.score = endlessMode ? endlessLevelCount : currentLevel;
  data.highscore = SavedData::GetInt(HIGHSCORE_FLAG);
  // The method is const, yet it writes the saved best: a score of 15 over a best of 12 stores 15
  // and reports 15 as both numbers.
  if (data.score > data.highscore) {
    SavedData::SetInt(HIGHSCORE_FLAG, data.score);
    data.highscore = data.score;
  }
  // With 100 coins at the start, 30 won and 20 paid for a rewind, the balance is 110 and
  // initialCoinValue 80, so the popup still says 30.
  data.coinsCollected = PlayerDataManager::Instance().Coins() - initialCoinValue;
  // None are picked when the only grown-up is one that never plays.
  data.skinName = skinNames.empty() ? FILLER_KIND : Random::Pick(skinNames);
  return data;
}

void BasketballGameController::OnFinishRewindAd(bool isSuccess) {
  MinigameController::OnFinishRewindAd(isSuccess);
  if (!isSuccess) return GameLost();
  // The coins paid for the second chance are not taken from what the run has won: the popups count what it won.
  initialCoinValue -= rewardsData->rewindCost;
  UiManager().CloseRewindPopup();
  PartialRestart();
}

// Everyone comes back for the same level.
void BasketballGameController::PartialRestart() {
  SetCheerleadersIdleSounds(true);
  InitBasketballPlayers();
  BeginIntro();
}

void BasketballGameController::Retry() {
  MinigameController::Retry();
  UiManager().CloseLosePopup();
  // Unlike PartialRestart, this begins again at level zero, so the coin baseline and the progress
  // bar start over too.
  currentLevel = 0;
  endlessLevelCount = 0;
  initialCoinValue = PlayerDataManager::Instance().Coins();
  UiManager().Progress().Restart();
  InitBasketballPlayers();
  BeginIntro();
}

void BasketballGameController::OnHomeButtonClick() {
  MinigameController::OnHomeButtonClick();
  SetState(BasketballGameState::Exit);
}

void BasketballGameController::OnInterstitialEnd(bool) {
  UnloadAnimalSkins();
  MinigameController::OnInterstitialEnd(true);
}

void BasketballGameController::UnloadAnimalSkins() {
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
  const BasketballClothesData& clothes = *clothData;
  for (size_t k = 0; k < players.size(); ++k) {
    const AnimalTypes kind = players[k]->Type();
    if (kind == AnimalTypes::None) continue;
    // Outfits are matched to players by index. A player past the end of the list has no outfit to
    // remove, but its additional assets are still unloaded.
    if (k < clothes.basketballPlayersClothes.size())
      skinsManager->RemoveCustomSkinClothes(kind, clothes.basketballPlayersClothes[k].playerClothes);
    skins.RemoveAndUnloadCustomSkinAdditionalAssets(kind, true);
  }
  for (const Ref<BasketballCheerleader>& cheerleader : cheerleaders) {
    if (!cheerleader->Object().IsActiveSelf() || cheerleader->Type() == AnimalTypes::None) continue;
    skinsManager->RemoveCustomSkinClothes(cheerleader->Type(), clothes.cheerleadersClothes);
    skins.RemoveAndUnloadCustomSkinAdditionalAssets(cheerleader->Type(), true);
  }
  if (referee->Object().IsActiveSelf() && referee->Type() != AnimalTypes::None) {
    skinsManager->RemoveCustomSkinClothes(referee->Type(), clothes.refereeClothes);
    skins.RemoveAndUnloadCustomSkinAdditionalAssets(referee->Type(), true);
  }
}

void BasketballGameController::DebugEndLevel() {
  // Leaves currentLevel at the first level whose trophy is granted, or else at the last one tried.
  // That level then decides the coin sum below and, outside an endless run, the score in the
  // popup.
  for (const int level : trophieLevels) {
    currentLevel = level;
    if (TryGiveTrophy()) {
      GiveTrophyGift();
      break;
    }
  }
  int coins = 0;
  for (int i = 0; i < std::min(currentLevel, LevelCount()); ++i) coins += levelData[i].coinValue;
  PlayerDataManager::Instance().AddCoins(coins);
  if (const Ref<CoinsBar> bar = UiManager().CoinsBar()) bar->UpdateCoinsText();
  GameComplete();
}
