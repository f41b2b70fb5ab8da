/*
 * Runs one session of the merge game, from choosing the level to paying out and leaving. OnCreate
 * settles the level, mode and goal, OnEnable subscribes to the board, and OnStart counts the steps
 * to the goal before it sets up the bar, board and background. From then on the board's events
 * drive the play: steps and coins are added up, and a state update ends in a prize, a loss, a
 * merge hint, or a new star or egg. The steps, the bonus count, the list of lost creatures and the
 * ended flag are shared by these paths, so the order in which they change matters.
 */
#include "game/minigames/merge/MergeGameController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/routines/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/scenes/Scenes.h"
#include "game/minigames/merge/MergeBackground.h"
#include "game/minigames/merge/MergeDataManager.h"
#include "game/minigames/merge/PlatformsManager.h"
#include "game/progression/collectables/data/CollectablesBeachShellsData.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Merge {

REGISTER(MergeGameController)

namespace {

// The camera's size for each screen shape, widest first.
struct AspectRow {
  float aspect;
  float size;
};
// CameraSizeFor takes the first row that fits, so a new row has to go in its place by falling
// aspect; put too early, a narrow row would hide the wider ones after it.
constexpr AspectRow aspectRatiosWithSizes[] = {
    {1.7777778f, 5.82f}, {1.6666666f, 6.3f}, {1.6f, 6.5f}, {1.3333334f, 8}, {1.25f, 8.4f}};

constexpr float LOADING_SCREEN_DELAY = 0.5f;
constexpr float POPUP_FADE_TIME = 0.75f;
constexpr float REWIND_FADE_OUT_TIME = 0.5f;

}  // namespace

// Finds the widest listed shape that is no wider than the screen. With a small offset, an aspect
// of 1.5 passes over 1.78, 1.67 and 1.6 and stops at 1.33, which gives size 8.
std::optional<float> MergeGameController::CameraSizeFor(float aspect) {
  for (const AspectRow& row : aspectRatiosWithSizes) {
    // The offset lets a screen match its row even when its computed aspect falls a hair below the
    // listed value.
    if (row.aspect <= aspect + ASPECT_RATIO_OFFSET) return row.size;
  }
  // The screen is narrower than the last row; SizeCamera then leaves the camera's size as it is.
  return std::nullopt;
}

bool MergeGameController::IsBeachShellLevel() const { return isBeachShellLevel; }

void MergeGameController::OnCreate() {
  MinigameController::OnCreate();
  MergeGameSoundsManager::Instance().SetMergeGameSounds(mergeGameSoundsData->Sounds());
  const std::vector<MergeLevelData>& levels = data->LevelsData();
  isBeachShellLevel = CollectablesDataManager::Instance().SpawnMergeBeachShell();
  // A shell level takes the place of the saved one for this session, and SetLevelAsComplete does
  // not move the saved level on after it.
  mergeLevel = isBeachShellLevel ? collectablesData->collectableLevelInMerge
                                 : LevelToPlay(MergeDataManager::Instance().MergeGameLevel());
  // Levels count from 0, so with 10 of them 0 to 9 have data and 10 means endless. In endless mode
  // mergeLevelData stays unset, which OnStart tests when it picks the collapse loops.
  if (mergeLevel < static_cast<int>(levels.size())) {
    mergeLevelData = levels[mergeLevel];
    neededToWin = mergeLevelData->AnimalType();
    requiredMergeBonus = mergeLevelData->MergeComboCount();
    spawnedTypeModifier = mergeLevelData->NextSpawnedTypeModifier();
    currentMode = mergeLevel <= 0 ? MergeGameModes::Tutorial : MergeGameModes::Normal;
  } else {
    currentMode = MergeGameModes::Endless;
    // The goal here is the last kind of the order. It still sets the length of the step count, but
    // UpdateGameState does not end an endless game on reaching it.
    neededToWin = data->AnimalsMergeOrder().back();
    requiredMergeBonus = data->EndlessModeData().MergeComboCount();
    spawnedTypeModifier = data->EndlessModeData().NextSpawnedTypeModifier();
  }
  UiManager().TutorialHints().Activate(IsTutorialEnabled());
  neededToWinIndex = data->AnimalsOrderIndexOf(neededToWin);
  progressStepsMap[AnimalTypes::ZizuvIdidu] = 1;
}

void MergeGameController::OnEnable() {
  MinigameController::OnEnable();
  // Just one of the two handlers is subscribed, so a board update runs either the tutorial script
  // or the normal rules, not both.
  if (IsTutorialEnabled()) {
    platformsManager->OnGameStateUpdate.Add(this, &MergeGameController::UpdateTutorialSequence);
  } else {
    platformsManager->OnGameStateUpdate.Add(this, &MergeGameController::UpdateGameState);
  }
  platformsManager->OnCoinsCollect.Add(this, [this](int coins, Vec3 at) { OnObstacleBreakOrCoinsGain(coins, at); });
  platformsManager->OnMergeLevelIncrease.Add(this, &MergeGameController::UpdateCurrentStepsCount);
  platformsManager->OnCameraHeightIncrease.Add(this, [this](int collapsing) { IncreaseCameraHeight(collapsing); });
  UiManager().HomeButton()->onClick.Add(this, &MergeGameController::TrackOnHomeButtonClick);
}

void MergeGameController::OnDisable() {
  MinigameController::OnDisable();
  // Handlers are removed by owner, so there is no need to know which update handler was added. The
  // checks let this run when the board or the interface is missing.
  if (platformsManager) {
    platformsManager->OnGameStateUpdate.Remove(this);
    platformsManager->OnCoinsCollect.Remove(this);
    platformsManager->OnMergeLevelIncrease.Remove(this);
    platformsManager->OnCameraHeightIncrease.Remove(this);
  }
  if (uiManager && UiManager().HomeButton()) UiManager().HomeButton()->onClick.Remove(this);
}

void MergeGameController::OnStart() {
  SceneTransitionController::Instance().HideLoadingScreen({}, LOADING_SCREEN_DELAY);
  SizeCamera();
  // Has to come before the bar is set up, which takes the total, and after OnCreate has fixed the
  // goal and the modifier.
  SetTotalStepsCount();
  UiManager().ProgressBar().Init(totalStepsCount, IsGameEndless(), Ref(&MainCamera()));
  platformsManager->Init({.camera = Ref(&MainCamera()),
                          .order = data->AnimalsMergeOrder(),
                          .neededToWin = neededToWin,
                          .isGameEndless = IsGameEndless(),
                          .collapsingPlatformLoops = mergeLevelData
                                                         ? mergeLevelData->CollapsingPlatformLoopCount()
                                                         : data->EndlessModeData().CollapsingPlatformLoopCount(),
                          .maxCameraHeight = data->MaxCameraHeight()});
  backgroundController->Init({.camera = Ref(&MainCamera()),
                              .skyGradient = data->SkyGradient(),
                              .roomGradient = data->RoomGradient(),
                              .skyGradientMultiplier = data->SkyGradientMultiplier(),
                              .skyHeightOffset = data->SkyHeightOffset()});
  backgroundController->SpawnOrMoveObjects(0);
  // The board needs its Init first; the returned spot is where the tutorial's first tap hint goes.
  const Vec3 first = platformsManager->SpawnFirstPlatform(data->AnimalsMergeOrder().front());
  if (IsTutorialEnabled()) UiManager().TutorialHints().ShowTapHint(first);
  if (IsBeachShellLevel()) {
    UiManager().ProgressBar().SetCollectableStickerIcon(collectablesData->collectableLock,
                                                        collectablesData->collectableIconPosition,
                                                        collectablesData->collectableIconSize);
    UiManager().SetCustomGiftSprite(collectablesData->collectableBar);
  }
  if (IsGameEndless()) UiManager().UpdateScore(0);
  // Holds the starting time for now; OnInterstitialEnd turns it into the length of the session.
  screenTime = static_cast<float>(Time::UnscaledNow());
  MusicController::Instance().PlayMusic(Track::Merge);
}

void MergeGameController::UpdateAssets() {
  MinigameController::UpdateAssets();
  SizeCamera();
}

// Works from the table rather than from the current size, so calling it again does not add up the
// tutorial's zoom. A smaller orthographic size shows less of the scene, which is why the zoom is
// subtracted.
void MergeGameController::SizeCamera() {
  if (const std::optional<float> size = CameraSizeFor(CurrentAspect())) {
    MainCamera().SetOrthographicSize(IsTutorialEnabled() ? *size - TUTORIAL_CAMERA_ZOOM : *size);
  }
}

void MergeGameController::OnUpdate() {
  const bool paused = MinigamePaused();
  // Acts on a change of the paused state alone, so the clouds are paused once and resumed once,
  // not on each frame.
  if (paused == pausedCachedValue) return;
  pausedCachedValue = paused;
  if (paused) {
    platformsManager->PauseCollapsingPlatforms();
  } else {
    platformsManager->ResumeCollapsingPlatforms();
  }
}

// A cloud still listed as occupied that reads Empty or Destroyed has lost its creature;
// UpdateGameState uses the same test.
bool MergeGameController::IsAnyDestroyedPlatformWithAnimal() const {
  return std::ranges::any_of(platformsManager->PlatformsWithAnimal(), [](const Ref<MergePlatform>& p) {
    return p->State() == PlatformState::Empty || p->State() == PlatformState::Destroyed;
  });
}

// Divides, drops the fraction, takes one off and stops at 0. With a modifier of 2, index 6 gives 3
// - 1 = 2, and index 1 gives 0 - 1, raised to 0. A modifier of zero or less gives 0, which also
// avoids dividing by zero.
int MergeGameController::EggLevelOnEmptyBoard(int currentMaxIndex, float spawnedTypeModifier) {
  if (spawnedTypeModifier <= 0) return 0;
  return std::max(0, static_cast<int>(static_cast<float>(currentMaxIndex) / spawnedTypeModifier) - 1);
}

// Uses the sum of EggLevelOnEmptyBoard, but holds the result down to the lowest level on the
// board, eggs included. With a modifier of 2 and creatures at 6 and 1, the sum gives 2 and the egg
// comes out at 1.
int MergeGameController::GetNextAnimalIndex(int currentMaxIndex) const {
  const float s = spawnedTypeModifier;
  if (s <= 0) return 0;
  const int n = static_cast<int>(static_cast<float>(currentMaxIndex) / s) - 1;
  const std::vector<Ref<MergePlatform>>& occupied = platformsManager->PlatformsWithAnimal();
  if (occupied.empty()) return std::max(0, n);
  int lowest = std::numeric_limits<int>::max();
  for (const Ref<MergePlatform>& platform : occupied) {
    const int level = platform->HasEgg() ? platform->Egg().MergeLevel() : platform->Animal().MergeLevel();
    lowest = std::min(lowest, level);
  }
  // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when its
  // bounds are crossed.
  return std::clamp(n, 0, std::max(0, lowest));
}

// Adds up the steps to the target and notes a weight for each kind on the way. With a modifier of
// 0 and target index 3 the total is 1 + 2 + 4 + 8 = 15. With a modifier of 2 and target 5, eggs
// reach level 1 at m = 4, so the terms are 1, 2, 4, 8, 16 and 16, which make 47.
float MergeGameController::TotalSteps(const std::vector<AnimalTypes>& order, int targetIndex, float spawnedTypeModifier,
                                      std::map<AnimalTypes, float>& weights) {
  float total = weights[AnimalTypes::ZizuvIdidu] = 1;
  for (int m = 0; m < targetIndex; ++m) {
    const int k = EggLevelOnEmptyBoard(m, spawnedTypeModifier);
    // Each level between the egg and the new kind doubles the cost, as a merge uses up two alike.
    // Eggs of a higher level k therefore make the step cheaper.
    const float w = std::pow(2.f, static_cast<float>(m + 1 - k));
    total += w;
    if (m + 1 < static_cast<int>(order.size())) weights[order[m + 1]] = w;
  }
  return total;
}

// The board is still empty when the total is counted.
void MergeGameController::SetTotalStepsCount() {
  // Also fills progressStepsMap, from which UpdateCurrentStepsCount takes the worth of a star.
  totalStepsCount = TotalSteps(data->AnimalsMergeOrder(), neededToWinIndex, spawnedTypeModifier, progressStepsMap);
}

void MergeGameController::OnLoaded() {
  MinigameController::OnLoaded();
  // A gap in the colour bands stops the game while loading, rather than partway through a climb.
  if (const auto height = platformsManager->FirstUncoveredHeight(data->MaxCameraHeight()))
    throw BadContent("no colour of the tower covers the height " + std::to_string(*height));
}

// A hatch or a merge counts as one step. A star counts as the whole weight of the kind it makes,
// as it spares the child the steps that lead there: with a modifier of 0, reaching index 2 adds 4.
// An index outside the order adds nothing, though the effect still plays.
void MergeGameController::UpdateCurrentStepsCount(int newAnimalIndex, PowerUpTypes powerUpType, bool increaseMergeBonus,
                                                  Vec3 position) {
  if (powerUpType == PowerUpTypes::None) {
    currentStepsCount += 1;
  } else {
    const std::vector<AnimalTypes>& order = data->AnimalsMergeOrder();
    if (newAnimalIndex >= 0 && newAnimalIndex < static_cast<int>(order.size())) {
      const auto weight = progressStepsMap.find(order[newAnimalIndex]);
      if (weight != progressStepsMap.end()) currentStepsCount += weight->second;
    }
    Camera& camera = MainCamera();
    backgroundController->PlayPowerUpEffect(camera.ViewportToWorld(rightViewportPoint),
                                            camera.ViewportToWorld(leftViewportPoint), PowerUpTypes::Basic);
  }
  UiManager().ProgressBar().SpawnParticlesAndUpdateBar(currentStepsCount, position);
  if (increaseMergeBonus) ++mergeBonusCount;
}

void MergeGameController::UpdateGameState() {
  if (hasGameEnded) return;
  // The win is tested before the losses, so a last merge still earns the prize if a creature's
  // cloud breaks in the same update.
  if (!IsGameEndless() && currentStepsCount >= totalStepsCount) return SpawnGiftBox();
  if (IsGameEndless()) UiManager().UpdateScore(currentStepsCount);

  PlatformsManager& board = *platformsManager;
  for (int i = 0; i < static_cast<int>(board.PlatformsWithAnimal().size());) {
    const Ref<MergePlatform> platform = board.PlatformsWithAnimal()[i];
    if (platform->State() == PlatformState::Empty || platform->State() == PlatformState::Destroyed) {
      // The level goes on the list before the cloud is removed, and i stays put after a removal so
      // that the entry now in that slot is looked at too.
      lostAnimals.push_back(platform->Animal().MergeLevel());
      board.RemovePlatformAt(i);
    } else {
      ++i;
    }
  }
  if (!lostAnimals.empty()) {
    // Set before the calls below, so that an update raised by one of them returns at the top
    // instead of handling the loss twice.
    hasGameEnded = true;
    TryShowRewindPopup();
    DestroyCollapsingPlatforms();
    board.ClearBlockedPlatforms();
    return;
  }
  // Nothing new appears while a pair can be merged, an egg or a star is waiting, or a star is at
  // work. The last test is more than a test: it spawns the star if one is due, and the egg comes
  // when it does not.
  if (!board.TryShowMergeHints() && !board.IsEggOrPowerUpSpawned() && !board.IsPowerUpAnimInProgress() &&
      !TrySpawnPlatformWithPowerUp()) {
    // After a watched ad the egg comes without raising the camera; the flag is cleared below, so
    // this holds for one update.
    SpawnNewEgg(!hasWatchedAd);
  }
  hasWatchedAd = false;
}

bool MergeGameController::TrySpawnPlatformWithPowerUp() {
  // The count has to exceed the requirement: with 3 required, the star comes at 4. It also waits
  // until no more than one cloud is occupied.
  if (mergeBonusCount <= requiredMergeBonus || platformsManager->PlatformsWithAnimal().size() > 1) return false;
  SpawnPlatformWithPowerUp();
  return true;
}

Vec3 MergeGameController::SpawnPlatformWithPowerUp() {
  const Ref<MergePlatform> platform = platformsManager->FindOrSpawnNewPlatform(
      [](const MergePlatform& p) { return p.HasEmptySpot() && !p.Object().IsActiveSelf(); }, true,
      PlatformState::PoweredUp);
  mergeBonusCount = 0;
  return platform->MovePosition();
}

Vec3 MergeGameController::SpawnNewEgg(bool increaseCamHeight) {
  PlatformsManager& board = *platformsManager;
  const bool mayReuse = board.IsAbleToAppearOnActivePlatform();
  const Ref<MergePlatform> platform = board.FindOrSpawnNewPlatform(
      [mayReuse](const MergePlatform& p) { return p.HasEmptySpot() && (mayReuse || !p.Object().IsActiveSelf()); },
      increaseCamHeight, PlatformState::Empty);
  int level = 0;
  int highest = -1;
  // Looks at hatched creatures, not at eggs. With none, or none above level 0, the new egg stays
  // at level 0; otherwise the level is also held to the last index of the order.
  for (const Ref<MergePlatform>& occupied : board.PlatformsWithAnimal()) {
    if (occupied->HasAdultAnimal()) highest = std::max(highest, occupied->Animal().MergeLevel());
  }
  const int last = static_cast<int>(data->AnimalsMergeOrder().size()) - 1;
  if (highest >= 1) level = std::min(GetNextAnimalIndex(highest), last);
  board.SpawnEggOnEmptyPlatform(*platform, data->AnimalsMergeOrder()[level], level);
  // A new egg ends the run of bonus merges, so the merges that earn a star have to fall between
  // one egg and the next.
  mergeBonusCount = 0;
  return platform->MovePosition();
}

// Succeeds when a single cloud is occupied and its hatched creature is of this kind. On failure
// the output argument is left as it was.
bool MergeGameController::TryGetFirstSpawnedAnimalPlatform(AnimalTypes kind, Ref<MergePlatform>& platform) const {
  const std::vector<Ref<MergePlatform>>& occupied = platformsManager->PlatformsWithAnimal();
  if (occupied.size() != 1) return false;
  if (!occupied.front()->HasAdultAnimal() || occupied.front()->Animal().AnimalType() != kind) return false;
  platform = occupied.front();
  return true;
}

// Stands in for UpdateGameState in the tutorial. It moves one state at a time, and while a pair
// can be merged it points at that pair and goes no further. It does not look for lost creatures.
void MergeGameController::UpdateTutorialSequence() {
  if (hasGameEnded) return;
  if (currentStepsCount >= totalStepsCount) return SpawnGiftBox();
  PlatformsManager& board = *platformsManager;
  MergeTutorialHints& hints = UiManager().TutorialHints();
  if (board.TryShowMergeHints()) {
    const std::vector<Ref<MergeAnimal>>& marked = board.AnimalsWithHint();
    if (marked.size() >= 2) hints.ShowDragHint(marked[0]->PlacePosition(), marked[1]->PlacePosition());
    return;
  }
  Ref<MergePlatform> only;
  switch (tutorialState) {
    case TutorialStates::FirstMerge:
      if (TryGetFirstSpawnedAnimalPlatform(AnimalTypes::StrawberryFluff, only)) {
        only->StartCollapse();
        const Vec3 sweet = board.SpawnPlatformWithObstacle();
        // Empty clouds stop reacting until the next state turns their colliders on again.
        board.SetEmptyPlatformsColliderEnabled(false);
        hints.ShowTapHint(sweet);
        tutorialState = TutorialStates::ObstacleSpawned;
      }
      break;
    // Moves on at the next update that offers no merge, with no test of its own.
    case TutorialStates::ObstacleSpawned:
      board.SetEmptyPlatformsColliderEnabled(true);
      tutorialState = TutorialStates::ObstacleDestroyed;
      break;
    case TutorialStates::ObstacleDestroyed:
      if (TryGetFirstSpawnedAnimalPlatform(AnimalTypes::FluffyDeer, only)) {
        const Vec3 powerUp = SpawnPlatformWithPowerUp();
        board.SetEmptyPlatformsColliderEnabled(false);
        hints.ShowDragHint(only->Animal().PlacePosition(), powerUp);
        tutorialState = TutorialStates::PowerUpSpawned;
      }
      break;
    default: break;
  }
  if (board.IsEggOrPowerUpSpawned() || board.IsPowerUpAnimInProgress()) return;
  const Vec3 egg = SpawnNewEgg(true);
  if (tutorialState == TutorialStates::FirstHatch) {
    // The list cannot be empty here, as the egg was spawned just above. Its first entry is the
    // creature hatched first, held in place so that the child taps the new egg before dragging.
    board.PlatformsWithAnimal().front()->Animal().SetDraggable(false);
    tutorialState = TutorialStates::FirstMerge;
  }
  hints.ShowTapHint(egg);
}

void MergeGameController::OnObstacleBreakOrCoinsGain(int coins, Vec3 position) {
  if (IsTutorialEnabled() && tutorialState == TutorialStates::ObstacleSpawned &&
      !platformsManager->PlatformsWithAnimal().empty()) {
    UiManager().TutorialHints().ShowDragHint(platformsManager->PlatformsWithAnimal().front()->Animal().PlacePosition(),
                                             position);
  }
  // Used as a minimum, not as a factor: 2 coins with a value of 5 pay 5, and with a value of 1
  // they still pay 2. A fraction is dropped.
  const float floor = rewardsData->mergeNoAdsCoinsMultiplier;
  int amount = coins;
  if (floor > static_cast<float>(amount)) amount = static_cast<int>(floor);
  PlayerDataManager::Instance().AddCoins(amount, false);
  // The coins are already credited, so a missing bar costs nothing but the flying coin.
  if (const Ref<::CoinsBar> bar = UiManager().CoinsBar())
    bar->SpawnCoin(Vec3(Vec2(MainCamera().WorldToScreen(position)), 0));
  SoundController::Instance().PlayInteractionSound(InteractionSounds::CoinPickUp);
  // Adds what was paid, not what was asked for, so the final popup agrees with the purse.
  collectedCoins += amount;
}

void MergeGameController::IncreaseCameraHeight(int collapsingOccupiedPlatforms) {
  ++cameraHeight;
  // The background gets the height before it wraps, and the board gets it afterwards. With a
  // maximum of 100, the step from 99 moves the objects for 100 and then tells the board 0.
  backgroundController->SpawnOrMoveObjects(cameraHeight);
  backgroundController->AdjustBackgroundGradient(true, cameraHeight);
  // A collapsing cloud with a creature on it breaks the run of bonus merges.
  if (collapsingOccupiedPlatforms > 0) mergeBonusCount = 0;
  if (cameraHeight >= data->MaxCameraHeight()) {
    cameraHeight = 0;
    platformsManager->ResetPlatformColors();
    backgroundController->ResetReferences();
  }
  platformsManager->SetCameraAndRoofHeights(cameraHeight, backgroundController->RoofHeight(),
                                            backgroundController->IsRoomVisible(),
                                            backgroundController->IsRoofSpawned());
}

void MergeGameController::SpawnGiftBox() {
  const Ref<MergePlatform> platform = platformsManager->FindOrSpawnNewPlatform(
      [](const MergePlatform& p) { return p.IsAnimalSpawned(); }, true, PlatformState::Empty);
  // The tap comes later, so the callback holds a reference and tests it before use.
  platform->SpawnGift(giftboxPrefab, [self = Ref(this)] {
    if (self) self->ShowEndGamePopup(true);
  });
  platformsManager->StopCollapsingPlatforms(true);
  // Done as the box appears, not when it is opened, so leaving before the tap does not lose the
  // level.
  SetLevelAsComplete();
}

void MergeGameController::SetLevelAsComplete() {
  if (IsGameEndless()) return;
  if (IsTutorialEnabled()) UiManager().TutorialHints().SetActive(false);
  hasGameEnded = true;
  GiftsDataManager& gifts = GiftsDataManager::Instance();
  gifts.AddOrIncreaseCoinsGift(rewardsData->mergeFinishBonusCoins, false);
  if (IsBeachShellLevel()) {
    CollectablesDataManager::Instance().SetCollectedMergeBeachShell(true);
    return;
  }
  const int levels = static_cast<int>(data->LevelsData().size());
  // Capped at the number of levels, which stands for endless: with 10 levels, finishing 9 stores
  // 10.
  MergeDataManager::Instance().SetMergeGameLevel(std::min(levels, mergeLevel + 1));
  gifts.AddLevelItemGift(mergeLevel, defaultRoomToReturn, defaultRoomAreaToReturn).SaveGifts();
}

void MergeGameController::ShowEndGamePopup(bool hasWon) {
  UiManager().ClosePausePopup();
  if (!hasWon) return UiManager().ShowLosePopup(GetRewardData(), true);
  // Keeps the win popup and its sound from starting twice, as both the box and the home button
  // lead here.
  if (UiManager().IsWinPopupOpen()) return;
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  UiManager().ShowWinPopup(GetRewardData(), true);
  hasPressedOnBox = true;
  SoundController::Instance().PlayMinigameSound(MinigameSounds::JumperWin);
}

// Not a plain getter: it also stores a new high score, so opening an end popup saves it.
RewardData MergeGameController::GetRewardData() {
  return {.score = static_cast<int>(currentStepsCount),
          .highscore = GetAndSaveHighscore(),
          .coinsCollected = collectedCoins};
}

int MergeGameController::GetAndSaveHighscore() {
  MergeDataManager& saved = MergeDataManager::Instance();
  if (currentStepsCount > static_cast<float>(saved.MergesHighscore()))
    saved.SetMergesHighscore(static_cast<int>(currentStepsCount));
  return saved.MergesHighscore();
}

// Gives 0 when there is no total to divide by. Otherwise it rounds to the nearest whole number: 12
// steps of 47 are 25.5 percent and come out as 26.
int MergeGameController::ProgressPercent() const {
  if (totalStepsCount <= 0) return 0;
  return static_cast<int>(std::nearbyint(100 * currentStepsCount / totalStepsCount));
}

void MergeGameController::TryShowRewindPopup() {
  if (!IsGameEndless())
    GoogleAnalytics::TrackEvent(MERGE_CATEGORY_KEY, "Fail level", std::to_string(mergeLevel), ProgressPercent());
  const Ref<SimpleAdPopup> rewind = UiManager().RewindPopup();
  if (CanShowRewindPopup() && rewind && rewind->TryShow()) {
    // The maximum is read without a check, so the caller must have put at least one level on the
    // list, as UpdateGameState does.
    const int highest = *std::ranges::max_element(lostAnimals);
    UiManager().EnablePopupCameraForRewind(data->AnimalsMergeOrder()[highest]);
    UiManager().FadeInBackground(POPUP_FADE_TIME);
    UiManager().SetLoseRewardData(GetRewardData());
    return;
  }
  ShowEndGamePopup(false);
}

void MergeGameController::DestroyCollapsingPlatforms() {
  for (const Ref<MergePlatform>& platform : platformsManager->MergePlatforms()) {
    if (!platform->IsCollapsing()) continue;
    // Creatures on clouds that were already collapsing join the lost ones, so a rewind brings them
    // back too.
    if (platformsManager->RemovePlatformWithAnimal(*platform)) lostAnimals.push_back(platform->Animal().MergeLevel());
    platform->DestroyPlatform(false);
  }
}

void MergeGameController::OnFinishRewindAd(bool isSuccess) {
  MinigameController::OnFinishRewindAd(isSuccess);
  if (!isSuccess) return;
  hasWatchedAd = true;
  ContinueLevel();
}

// Order matters: the ended flag is cleared first, or UpdateGameState would return at once, and the
// creatures are put back before it runs. The last line clears the ad flag even if that update
// returned early.
void MergeGameController::ContinueLevel() {
  hasGameEnded = false;
  UiManager().FadeOutBackground(REWIND_FADE_OUT_TIME);
  SpawnLostAnimals();
  platformsManager->TryShowMergeHints();
  UpdateGameState();
  hasWatchedAd = false;
}

void MergeGameController::SpawnLostAnimals() {
  for (const int level : lostAnimals) {
    // The camera is not raised here, so bringing creatures back does not make the tower climb.
    const Ref<MergePlatform> platform = platformsManager->FindOrSpawnNewPlatform(
        [](const MergePlatform& p) { return p.HasEmptySpot(); }, false, PlatformState::Empty);
    platformsManager->SpawnAnimalOnEmptyPlatform(*platform, data->AnimalsMergeOrder()[level], level);
  }
  lostAnimals.clear();
}

// With a hatched creature on the board it goes through the prize box; without one it completes the
// level and opens the popup directly.
void MergeGameController::DebugWinLevel() {
  const auto& occupied = platformsManager->PlatformsWithAnimal();
  if (std::ranges::any_of(occupied, [](const Ref<MergePlatform>& p) { return p->HasAdultAnimal(); })) {
    return SpawnGiftBox();
  }
  SetLevelAsComplete();
  ShowEndGamePopup(true);
}

void MergeGameController::OnHomeButtonClick() {
  // With a prize still unopened, the button opens the win popup instead of leaving.
  if (platformsManager->IsGiftBoxSpawned() && !UiManager().IsWinPopupOpen()) return ShowEndGamePopup(true);
  if (!UiManager().IsLosePopupOpen()) GetAndSaveHighscore();
  MinigameController::OnHomeButtonClick();
}

void MergeGameController::TrackOnHomeButtonClick() {
  if (!IsGameEndless())
    GoogleAnalytics::TrackEvent(MERGE_CATEGORY_KEY, "Exit level", std::to_string(mergeLevel), ProgressPercent());
}

void MergeGameController::Retry() {
  MinigameController::Retry();
  isLevelRestarted = true;
  // Calls the base version by name, passing over this class's own handling of the prize and the
  // high score. The flag set above then makes OnInterstitialEnd load the scene again.
  MinigameController::OnHomeButtonClick();
}

void MergeGameController::OnInterstitialEnd(bool wasShown) {
  screenTime = static_cast<float>(Time::UnscaledNow()) - screenTime;
  GoogleAnalytics::TrackEvent(MERGE_CATEGORY_KEY, "End level " + std::to_string(mergeLevel), std::to_string(shownAds),
                              static_cast<int>(screenTime));
  // A restart returns before the cleanup, so skins and sounds are not unloaded just ahead of being
  // needed again.
  if (isLevelRestarted) {
    SceneManager::Instance().Load(EnumName(Scenes::MergeMinigame));
    return;
  }
  const std::vector<AnimalTypes>& order = data->AnimalsMergeOrder();
  // The goal's own skin is included, and the size check guards against an index beyond the order.
  for (int i = 0; i <= neededToWinIndex && i < static_cast<int>(order.size()); ++i)
    AnimalSkinsManager::Instance().TryUnloadSkin(order[i], true);
  MergeGameSoundsManager::Instance().Clear();
  MinigameController::OnInterstitialEnd(wasShown);
}

}  // namespace MiniGames::Merge
