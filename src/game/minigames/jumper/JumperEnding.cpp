/*
 * Ends a run and takes the player out of it. Failed starts both endings, after a fall as after a
 * gift, and its routine waits a moment before it chooses the win popup, the rewind offer or the
 * lose popup. A rewind ad leads either to PartialRestart, which launches the creature back into
 * play, or to the lose popup. Home and retry share one way out, where OnInterstitialEnd writes the
 * portal's results and releases the skins before it goes on. The flag fell tells the two endings
 * apart, and isGiftCollected decides how the portal's level moves.
 */
#include "engine/base/routines/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/Scenes.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/scenery/JumperSky.h"
#include "game/minigames/jumper/world/JumperGrid.h"
#include "game/minigames/jumper/world/JumperPlatformV2.h"
#include "game/minigames/jumper/world/JumperPowerUp.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/portal/PortalData.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Jumper {

namespace {

constexpr const char* FALL_ANIMATION = "UmbrellaFull";
constexpr const char* SPACE_FALL_ANIMATION = "SpaceUmbrellafull";
constexpr const char* WIN_ANIMATION = "youWon";

constexpr float GRAVITY = -8;
constexpr float BOTTOM_BOUND = -25;
constexpr float GAME_OVER_TIME = 1;
// A rewound creature springs up from this far below where it fell.
constexpr float REWIND_DROP = 3;

// A tester's skip must leave the space rocket's row to be made.
constexpr int LAST_SKIPPABLE_ROW = 261;
constexpr int ALL_PLATFORM_TYPES = 3;

PortalStates PortalState() { return PlayerDataManager::Instance().PortalState(); }

}  // namespace

// Counts only for a creature standing on this very platform, compared by address. In mid-jump or
// on another platform the answer is false and the run goes on.
bool JumperControllerV2::OnPlatformCollapse(const JumperPlatformV2& platform) {
  if (isJumping || currentPlatform.Get() != &platform) return false;
  Failed(true);
  return true;
}

void JumperControllerV2::Failed(bool isFalling) {
  // The first ending wins: once the state has left GAMEPLAY, a later call can neither change fell
  // nor start a second popup routine.
  if (jumperState != JumperState::GAMEPLAY) return;
  jumperState = JumperState::FAILED;
  UiManager().SetJumpButtonStatus(false);
  UiManager().SetBackButtonState(false);
  fell = isFalling;
  if (fell) {
    skelAnim->Play(IsPortalPreset() ? SPACE_FALL_ANIMATION : FALL_ANIMATION, true);
    PlaySoundOfKind(MinigameSounds::JumperFallDown);
  }
  StartRoutine(ShowGameOverPopup());
}

// The speed grows by GRAVITY, and the preset's fallSpeed scales the way covered: after one second
// velocityFall is -8, so a fallSpeed of 2 gives 16 units a second downwards. At BOTTOM_BOUND or
// below the creature stays where it is until ResetToPlatform clears the fall.
void JumperControllerV2::UpdateFall() {
  if (!fell || animal->Position().y <= BOTTOM_BOUND) return;
  velocityFall += GRAVITY * Time::Delta();
  animal->Translate(Math::UP * (velocityFall * Preset().fallSpeed * Time::Delta()));
}

Routine JumperControllerV2::ShowGameOverPopup() {
  const bool isPortalPrizeLost = fell && IsPortalPreset() && PortalState() != PortalStates::SpawnCoins;
  const float delay = isPortalPrizeLost ? gameOverPortalTime : GAME_OVER_TIME;
  co_await Seconds(delay);
  // The pause popup may have been opened during the wait, so it is closed before a result is
  // shown.
  UiManager().ClosePausePopup();
  if (!fell) {
    jumperState = JumperState::WIN;
    PlaySoundOfKind(MinigameSounds::JumperWin);
    UiManager().ShowWinPopup(CreateRewardData());
  } else if (!TryShowWatchAdPopup()) {
    GameLost();
  }
}

// A run for the portal's egg or star has no second chance.
bool JumperControllerV2::TryShowWatchAdPopup() {
  // A climb that reached space by rocket also runs on the portal preset, so transitionedToSpace is
  // asked separately to let it keep its rewind.
  const bool mayRewind = !IsPortalPreset() || transitionedToSpace || PortalState() == PortalStates::SpawnCoins;
  if (!mayRewind || !CanShowRewindPopup()) return false;
  // While this popup is open the state stays FAILED; OnFinishRewindAd then moves it to GAMEPLAY or
  // GAMEOVER.
  UiManager().RewindPopup()->TryShow();
  UiManager().EnablePopupCameraForRewind();
  return true;
}

void JumperControllerV2::GameLost() {
  jumperState = JumperState::GAMEOVER;
  UiManager().ShowLosePopup(CreateRewardData());
}

void JumperControllerV2::OnFinishRewindAd(bool isSuccess) {
  MinigameController::OnFinishRewindAd(isSuccess);
  isSuccess ? PartialRestart() : GameLost();
}

// Back onto the correct path, in the row of the fall or the first one above that is safe to stand on.
void JumperControllerV2::PartialRestart() {
  // The correct path's platform is put in the row before At looks it up. If row 12 is not fit to
  // stand on and row 13 is, animalY ends at 13, with GenerateRows called after the step up.
  for (;; ++animalY, grid->GenerateRows()) {
    grid->TrySetCorrectPlatformInRow(animalY);
    const int column = grid->CorrectColumn(animalY).value();
    const JumperPlatformV2& platform = *grid->At(column, animalY);
    // A platform with a power-up is judged by whether the rows are complete, and any other by
    // whether it is solid.
    if (platform.PowerUp() ? grid->Rows().IsComplete() : platform.IsSolid())
      return ResetToPlatform(column, jumpEnd - Math::UP * REWIND_DROP);
  }
}

// Shared by the rewind and the trampoline. Only the column is passed, so animalY must already hold
// the landing row. A tap queued before is dropped, so it can't steer the creature after the
// landing.
void JumperControllerV2::ResetToPlatform(int column, Vec3 from) {
  jumperState = JumperState::GAMEPLAY;
  UiManager().SetBackButtonState(true);
  UiManager().SetJumpButtonStatus(true);
  fell = false;
  velocityFall = 0;
  queuedInput = 0;
  animalX = column;
  Launch(from);
}

void JumperControllerV2::TakeGift() {
  // This moves the portal's state on before the win popup and the way home read it.
  AddGift();
  UiManager().SetGiftboxVisibility(false);
  Instantiate(Preset().prefabFXGiftBox, {.position = animal->Position()});
  skelAnim->Play(WIN_ANIMATION, true);
  PlaySoundOfKind(InteractionSounds::BoxOpen);
  PlaySoundOfKind(AnimalSounds::AnimalYaaYY);
  SoundController::Instance().PlayAudioClip(Preset().giftCollectedSound,
                                            {.isSpatial = true, .positionX = animal->Position().x});
  Failed(false);
}

// In the SpawnStar state a win in either world gives the star and moves on to SpawnCoins; in the
// portal's world SpawnEgg moves on to SpawnStar. Otherwise a win on the ground pays the coins gift
// and the level gift and raises the level, while one in the portal's world during SpawnCoins adds
// nothing here.
void JumperControllerV2::AddGift() {
  isGiftCollected = true;
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (PortalState() == PortalStates::SpawnStar) {
    CollectablesDataManager::Instance().SetCollectedJumperPortalStar(true);
    player.SetPortalState(PortalStates::SpawnCoins);
  } else if (IsPortalPreset() && PortalState() == PortalStates::SpawnEgg) {
    player.SetPortalState(PortalStates::SpawnStar);
  } else if (!IsPortalPreset() || PortalState() != PortalStates::SpawnCoins) {
    GiftsDataManager& gifts = GiftsDataManager::Instance();
    gifts.AddOrIncreaseCoinsGift(rewardsData->jumperFinishBonusCoins);
    gifts.AddLevelItemGift(0, defaultRoomToReturn, defaultRoomAreaToReturn).SaveGifts();
    player.SetIsBirthdayCakeUnlocked(true);
    player.SetMinigameLevel(player.MinigameLevel() + 1);
  }
}

void JumperControllerV2::AddCoin() {
  // The fraction is cut off, so a multiplier of 2.9 pays 2 coins a pickup. They go to the player
  // at once; coinsCollected keeps the run's sum for the popups.
  const int coins = static_cast<int>(rewardsData->jumperNoAdsCoinsMultiplier);
  coinsCollected += coins;
  PlayerDataManager::Instance().AddCoins(coins);
  UiManager().CoinsBar()->SpawnCoin(Vec3(Vec2(MainCamera().WorldToScreen(animal->Position())), 0));
  PlaySoundOfKind(InteractionSounds::CoinPickUp);
}

RewardData JumperControllerV2::CreateRewardData() const {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int score = grid->Rows().Score();
  // The record is stored before it is read back, so the popup's highscore is never below its
  // score: 120 against an old 100 shows 120 for both.
  if (score > player.JumperHighScore()) player.SetJumperHighScore(score);
  return {.score = score, .highscore = player.JumperHighScore(), .coinsCollected = coinsCollected};
}

void JumperControllerV2::OnHomeButtonClick() {
  MinigameController::OnHomeButtonClick();
  jumperState = JumperState::EXIT;
  StopAllRoutines();  // No landing, popup or new tune behind the loading screen.
}

void JumperControllerV2::Retry() {
  MinigameController::Retry();
  // Set before the shared way out begins, because OnInterstitialEnd reads it to choose between
  // reloading and going home.
  retry = true;
  OnHomeButtonClick();
}

void JumperControllerV2::OnInterstitialEnd(bool wasShown) {
  UpdatePortalGameData();
  ReleaseSkins();  // Also for a retry, which must not start on the ground in the helmet.
  if (!retry) return MinigameController::OnInterstitialEnd(wasShown);
  // A retry goes back to where the run began: a climb that ended in space by rocket started on the
  // ground and reloads Scenes::Jumper.
  SceneManager::Instance().Load(
      EnumName(IsPortalPreset() && !transitionedToSpace ? Scenes::JumperPortal : Scenes::Jumper));
}

void JumperControllerV2::ReleaseSkins() const {
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
  skins.TryUnloadSkin(kind);
  skins.RemoveAndUnloadCustomSkinAdditionalAssets(kind);
  // One more unloading for each popup animal, on top of the creature's own: with three of them
  // TryUnloadSkin runs four times for this kind.
  for (size_t i = 0; i < UiManager().PopupAnimals().size(); ++i) skins.TryUnloadSkin(kind);
}

void JumperControllerV2::UpdatePortalGameData() const {
  if (IsPortalPreset() && !transitionedToSpace) {
    UpdatePortalLevel();
    TempDataManager& temp = TempDataManager::Instance();
    temp.WonPortal = isGiftCollected;
    // AddGift has already moved the state on: a won egg leaves SpawnStar and closes the portal,
    // while a won star leaves SpawnCoins and doesn't set the flag.
    if (PortalState() != PortalStates::SpawnCoins) temp.ClosePortal = true;
  } else if (PortalState() == PortalStates::SpawnStar) {
    UpdatePortalLevel();
  }
}

void JumperControllerV2::UpdatePortalLevel() const {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int change =
      isGiftCollected ? portalData->JumperDifficultyIncreasePerWin() : -portalData->JumperDifficultyDecreasePerLose();
  // The level never drops below 1: level 2 with a decrease of 3 would give -1 and is stored as 1.
  player.SetPortalMinigameLevel(std::max(player.PortalMinigameLevel() + change, 1));
}

void JumperControllerV2::DebugEndLevel() {
  if (jumperState != JumperState::GAMEPLAY) return;
  const JumperRows& rows = grid->Rows();
  // Cuts the multiplier as AddCoin does and counts a negative chance as zero. A multiplier of 2.9,
  // a chance of 0.25 and a top row of 40 give 2 * 0.25 * 40 = 20 coins.
  const float perRow = std::trunc(rewardsData->jumperNoAdsCoinsMultiplier) * std::max(rows.CoinSpawnChance(), 0.f);
  coinsCollected = static_cast<int>(perRow * static_cast<float>(rows.LevelTopRow()));
  PlayerDataManager::Instance().AddCoins(coinsCollected);
  UiManager().CoinsBar()->UpdateCoinsText();
  TakeGift();
}

void JumperControllerV2::AddProgress(int rows) {
  const int top = grid->Rows().GridTopIndex();
  const int goal = grid->Rows().LevelTopRow();
  if (rows <= 0) return;
  if (goal != JumperRows::NO_GOAL) {
    // The gift's row is made only when the numbering reaches it, so a level's skip stops just short of it: the next
    // row made is the gift's. On the way to the space rocket a skip that would pass its last row is refused.
    if (goal <= LAST_SKIPPABLE_ROW) rows = std::min(rows, goal - top);
    // With the top at row 30 and the gift at 50, a request for 40 rows has been cut to 20. With a
    // goal beyond the last skippable row, 20 rows from row 250 would reach 270, so nothing changes
    // at all.
    if (rows <= 0 || top + rows > LAST_SKIPPABLE_ROW) return;
  }
  grid->Rows().SkipRowNumbers(rows);
  sky->Advance(rows / Preset().gridHeight);
  PlayerDataManager::Instance().SetUnlockedJumperPlatformTypes(ALL_PLATFORM_TYPES);
}

}  // namespace MiniGames::Jumper
