/*
 * Runs a flying level from loading to its pickups. OnStart settles which level is played, loads it
 * and then its background, and OnUpdate moves camera, player, level and background in that order
 * while the game is running. Hits arrive through the player's OnHitObject event and are sorted by
 * kind in OnObjectHit. Timed effects share one pattern: a member timer is set to zero, the old
 * routine is stopped and a new one counts in WaitForPlayTime, then undoes the effect. Boosts and
 * slow-downs share a single routine, so the latest one decides when normal speed returns.
 */
#include "game/minigames/flying/FlyingGameController.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/FlyingGamePlayer.h"
#include "game/minigames/flying/FlyingGameRewards.h"
#include "game/minigames/flying/level/FlyingGameLevel.h"
#include "game/minigames/flying/level/FlyingGameObjects.h"
#include "game/minigames/flying/level/ItemsPool.h"
#include "game/minigames/flying/ui/FlyingProgressBar.h"
#include "game/minigames/flying/view/FlyingBackgroundController.h"
#include "game/minigames/flying/view/FlyingGameCamera.h"

REGISTER(FlyingGameController)

using MiniGames::Flying::FlyingGameObjectBase;

namespace {

constexpr int TARGET_FRAME_RATE = 61;
constexpr float KEY_STEER = 1.4f;
constexpr Vec2 CAM_REMAP_POS_RANGE{1.75f, 1.25f};
constexpr Vec2 MAGNET_ATTRACTION_SPEED_MIN_MAX{3, 6.5f};
constexpr float BOOSTED_HIT_MULTIPLIER = 1.4f;
constexpr float BOOSTED_HIT_DURATION = 0.25f;
constexpr float BOOSTED_HIT_CAMERA_DURATION = 1.2f;
constexpr float BOOSTED_HIT_CAMERA_TIME = 1.15f;
constexpr float LOOP_FADE_TIME = 0.8f;
constexpr float MAGNET_DEPTH = 0.1f;
constexpr float END_EXTENSION_RATE = 0.25f;

}  // namespace

// The last part is the enumerator's name, so a background asset must be named exactly like its
// LevelType, and renaming one means renaming the other.
std::string FlyingGameController::GetBackgroundsPath(LevelType levelType) {
  return std::string(FlyingGameLevelData::FLYING_GAME_DATA_PATH) + "\\Backgrounds\\" + EnumName(levelType);
}

void FlyingGameController::LoadLevelScene() {
  SceneTransitionController::Instance().StartSceneLoad(Scenes::FlyingGame);
}

const MiniGames::Flying::FlyingGameLevel& FlyingGameController::Level() const { return *level; }

const FlyingGamePlayer& FlyingGameController::Player() const { return *player; }

bool FlyingGameController::CollectablesCollected() const {
  return collectedItems >= level->RequiredCollectablesToWin();
}

bool FlyingGameController::IsRunning() const { return isPlaying && !MinigamePaused(); }

void FlyingGameController::PlaySound(FlyingGameSounds sound, float pitch) {
  SoundListDataExtensions::TryPlaySound(sounds, sound, {.customPitch = pitch});
}

Ref<AudioSource> FlyingGameController::PlayLoop(FlyingGameSounds sound) {
  Ref<AudioSource> source;
  SoundListDataExtensions::TryPlaySound(sounds, sound, source,
                                        {.customPitch = 1, .isLooping = true, .ignoreSceneTransitionMuting = true});
  return source;
}

void FlyingGameController::OnEnable() {
  MinigameController::OnEnable();
  UiManager().OnGameStartClick.Add(this, &FlyingGameController::StartGame);
  player->OnHitObject.Add(this, &FlyingGameController::OnObjectHit);
  UiManager().ProgressBar().OnFillCompleted.Add(this, &FlyingGameController::OnBarFilled);
  UiManager().OnPauseClick.Add(this, &FlyingGameController::OnPauseButtonClick);
}

// Takes off what OnEnable added, plus the level's finish event, which InitLevel added. The null
// tests cover a scene being torn down, where the UI, player or level may already be gone.
void FlyingGameController::OnDisable() {
  MinigameController::OnDisable();
  if (uiManager) {
    UiManager().OnGameStartClick.Remove(this);
    UiManager().ProgressBar().OnFillCompleted.Remove(this);
    UiManager().OnPauseClick.Remove(this);
  }
  if (player) player->OnHitObject.Remove(this);
  if (level) level->OnLevelFinnished.Remove(this);
}

void FlyingGameController::OnStart() {
  Time::SetTargetFrameRate(TARGET_FRAME_RATE);
  FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  data.IsCommandOverride = false;
  FlyingGameProgress::RepairProgress(level->LevelsData());
  currentLevelType = data.SelectedLevelType();
  currentLevelIndex = data.SelectedLevelIndex;
  // Nothing selected, as when the run is opened without the map: the saved island's level.
  if (currentLevelType > LevelType::Candy) {
    currentLevelType = data.LevelType();
    currentLevelIndex = data.LevelIndex();
    data.SetSelectedLevelType(currentLevelType);
    data.SelectedLevelIndex = currentLevelIndex;
  }
  isBonusLevel = data.HasEnteredBonusLevel();
  UiManager().Init(!isBonusLevel);
  gameCamera->Init();
  // Must come before LoadBackgrounds: it may move on to another island or drop the bonus run, and
  // the background is chosen from both.
  LoadLevel();
  LoadBackgrounds();
  MusicController::Instance().PlayFlyingGameMusic(currentLevelType);
  SceneTransitionController::Instance().HideLoadingScreen({this, [this] { OnGameLoaded(); }}, 0, true);
  if (isBonusLevel) {
    level->EnableCollectableGlow();
    data.SetHasEnteredBonusLevel(false);
  }
  Log::Info("Level: {}_{}", EnumName(currentLevelType), currentLevelIndex);
  // The enable step fitted the screen before there was a level to place.
  UpdateAssets();
}

void FlyingGameController::OnGameLoaded() { flyIdleSource = PlayLoop(FlyingGameSounds::FlyIdle); }

// A selection that names no level (a damaged file, or the island after the last) starts the next island's first
// level, or else the island's own first.
void FlyingGameController::LoadLevel() {
  if (isBonusLevel) return LoadBonusLevel();
  FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  const FlyingGameLevelData* selected = level->TrySelectLevel(currentLevelType, currentLevelIndex);
  if (!selected && currentLevelType <= LevelType::Forest) {
    currentLevelType = static_cast<LevelType>(static_cast<int>(currentLevelType) + 1);
    currentLevelIndex = 0;
    // The stored selection is moved forward here, not back: one already at this island or further
    // is kept.
    if (data.SelectedLevelType() < currentLevelType) {
      data.SetSelectedLevelType(currentLevelType);
      data.SelectedLevelIndex = currentLevelIndex;
    }
    selected = level->TrySelectLevel(currentLevelType, currentLevelIndex);
  }
  if (!selected) {
    currentLevelIndex = 0;
    selected = level->TrySelectLevel(currentLevelType, 0);
  }
  InitLevel(*selected);
}

void FlyingGameController::LoadBonusLevel() {
  const int count = level->TotalLevelsCount(LevelType::Bonus);
  const FlyingGameLevelData* selected =
      count > 0 ? level->TrySelectLevel(LevelType::Bonus, Random::Range(0, count)) : nullptr;
  // Without bonus levels the rewind replays the failed one.
  if (!selected) {
    // Cleared first, because LoadLevel would otherwise come straight back here without end.
    isBonusLevel = false;
    return LoadLevel();
  }
  InitLevel(*selected);
}

void FlyingGameController::InitLevel(const FlyingGameLevelData& data) {
  float speed = data.Speed();
  if (!isBonusLevel) speed *= FlyingGameDataManager::Instance().DifficultyMultiplier();
  UiManager().SetDebugLevelName(data.LevelName());
  player->Init(speed, currentLevelType, MOVEMENT_BOUND);
  level->ResetPassedDistance();
  level->InitData(data);
  UiManager().SetPopupAnimalSkin(player->HatSkinName());
  // In a bonus run this counts the levels of the island being played, not the bonus set.
  totalLevelsCount = level->TotalLevelsCount(isBonusLevel ? currentLevelType : data.LevelType());
  level->OnLevelFinnished.Add(this, &FlyingGameController::OnLevelDone);
}

void FlyingGameController::LoadBackgrounds() {
  const LevelType area = isBonusLevel ? LevelType::Bonus : currentLevelType;
  backgroundsData = Resources::Load<FlyingGameStageBackgroundData>(GetBackgroundsPath(area));
  backgroundController->Init(gameCamera->GetScreenSide(), *backgroundsData, area);
}

void FlyingGameController::UpdateAssets() {
  MinigameController::UpdateAssets();
  if (!backgroundsData) return;  // Before the start.
  // The camera adapts first, as the steps below take offsets from it. The level follows before
  // EndLevelX is read for the background.
  gameCamera->OnCameraAspectChange();
  backgroundController->OnAspectChangeUpdateOffsets(*gameCamera);
  const float playerOffset = gameCamera->RemapBasedOnAspect(CAM_REMAP_POS_RANGE.x, CAM_REMAP_POS_RANGE.y);
  level->OnAspectChange(*gameCamera, gameCamera->CameraOffsetX(), -playerOffset);
  backgroundController->OnAspectChange(*backgroundsData, *gameCamera, level->EndLevelX(), END_SEQUENCE_PROGRESS_OFFSET);
  player->OnAspectChange(-playerOffset);
}

void FlyingGameController::OnUpdate() {
  if (!IsRunning()) return;
  player->UpdateRotation();
  if (!canControl) {
    // Without control, just the rotation and the end sequence go on. The timer grows by 0.25 a
    // second, so the extension takes about 4 seconds and is no longer updated once the timer
    // reaches 1.
    if (endSequenceTimer < 1) {
      endSequenceTimer += Time::SmoothDelta() * END_EXTENSION_RATE;
      backgroundController->UpdateExtension(endSequenceTimer);
    }
    return;
  }
  const float dt = Time::Delta();
  // Lifts the lock set by OnObstacleHit. The test comes before the countdown, so the frame that
  // uses up the timer is still locked and vertical movement returns on the next one.
  if (!player->CanUpdateY && cloudHitTimer <= 0) player->CanUpdateY = true;
  cloudHitTimer -= dt;
  UpdateMagnet(dt);
  // The order matters: the player and the level take the camera's new offset, the level takes the
  // player's new distance, and the background takes the level's new progress.
  gameCamera->UpdateCamera(Time::SmoothDelta());
  player->UpdatePosition(gameCamera->CameraOffsetX(), Time::SmoothDelta());
  level->UpdateLevel(player->Distance, gameCamera->CameraOffsetX());
  backgroundController->UpdateBackground(level->Progress());
  if (!isBonusLevel) UiManager().UpdateUI(dt);
  ReadInput();
}

void FlyingGameController::ReadInput() {
  if (!canControl) return;
  // A finger on the screen wins over the keys; a lifted or cancelled touch falls through to them.
  if (Input::TouchCount() > 0) {
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
      return player->SetTargetY(gameCamera->ScreenToWorldPoint(Vec3(touch.position, 0)).y);
  }
  // Keys aim a fixed 1.4 from where the player is now, so a held key keeps the target ahead: at
  // height 2, up aims at 3.4.
  const float y = player->Object().Position().y;
  if (Input::KeyIsDown(KeyCode::Up)) {
    player->SetTargetY(y + KEY_STEER);
  } else if (Input::KeyIsDown(KeyCode::Down)) {
    player->SetTargetY(y - KEY_STEER);
  }
}

void FlyingGameController::OnObjectHit(FlyingGameObjectBase& object) {
  const bool shielded = player->ShieldActive;
  // True while an earlier boost or slow-down hasn't run out yet; the cases below then blend with
  // it instead of replacing it.
  const bool changingSpeed = returnToNormalSpeedRoutine.IsRunning();
  switch (object.Type()) {
    case ItemsType::Obstacle:
      if (auto* cloud = dynamic_cast<FlyingGameObstacle*>(&object)) {
        float slow = cloud->SlowDownAmount();
        // A cloud of 0.5 hit at a present multiplier of 0.8 gives (0.5 + 0.6) * 0.5 = 0.55.
        // OnObstacleHit ignores the result if a shield or a boost is active.
        if (changingSpeed) slow = (slow + player->SpeedMultiplier * 0.75f) * 0.5f;
        cloud->TriggerObstacle(!shielded);
        OnObstacleHit(slow, cloud->SlowDownDuration());
      }
      break;
    case ItemsType::Coin: CollectCoin(object.Object().Position()); break;
    case ItemsType::PowerUp:
      if (auto* boost = dynamic_cast<FlyingGamePowerup*>(&object)) {
        float multiplier = boost->SpeedUpAmount();
        // Averages with the present multiplier: a boost of 2 taken at 0.6, while still slowed,
        // gives 1.3, so it is weaker than one taken at normal speed.
        if (changingSpeed) multiplier = (multiplier + player->SpeedMultiplier) * 0.5f;
        SetSpeedModifier(multiplier, boost->SpeedUpTime(), ACCELERATION_TIME);
        gameCamera->SetSpeedup(CAMERA_BOOST_ACCELERATION_TIME);
        PlaySound(FlyingGameSounds::CollectBoost);
        PlaySound(FlyingGameSounds::ReduzuReactionSpeed);
        player->ShoulMoveYVelocityToZero = false;
        player->ToggleSpeedFx(true);
        ++collectedPowerUps;
      }
      break;
    case ItemsType::Shield:
      if (auto* shield = dynamic_cast<FlyingGameShield*>(&object)) EnableShield(shield->ActiveTime());
      break;
    case ItemsType::Magnet:
      if (auto* magnet = dynamic_cast<FlyingGameMagnet*>(&object)) EnableMagnet(magnet->ActiveTime(), magnet->Range());
      break;
    case ItemsType::Collectable: CollectBalloon(object.Object().Position()); break;
    case ItemsType::WindArea:
      if (auto* wind = dynamic_cast<FlyingGameWindArea*>(&object))
        OnWindAreaEnter(wind->EffectStrength(), wind->EffectDuration());
      break;
    case ItemsType::BalloonDropObstacle:
      if (auto* rain = dynamic_cast<FlyingGameBalloonDropObstacle*>(&object)) {
        OnBalloonsDropped(rain->SlowDownDuration(), rain->SlowDownAmount(), rain->DropAmount());
        rain->TriggerObstacle(!shielded);
      }
      break;
  }
}

void FlyingGameController::OnObstacleHit(float slowDownMult, float duration) {
  PlaySound(FlyingGameSounds::ClearObstacle);
  if (player->ShieldActive) return;
  player->ShoulMoveYVelocityToZero = true;
  player->CanUpdateY = false;
  cloudHitTimer = CONTROL_LOCK_TIME;
  UiManager().StopProgressBarParticles();
  PlaySound(FlyingGameSounds::ReduzuReactionObstacle);
  PlaySound(FlyingGameSounds::HitObstacle);
  if (player->SpeedBoostActive) {
    // Hit in a boost, the player goes to 1.4 times normal speed for a moment and then back to 1.
    // The obstacle's own slow-down and duration aren't used.
    SetSpeedModifier(BOOSTED_HIT_MULTIPLIER, BOOSTED_HIT_DURATION, SLOWDOWN_TIME);
    gameCamera->SetSlowdown(BOOSTED_HIT_CAMERA_TIME, BOOSTED_HIT_CAMERA_DURATION);
  } else {
    SetSpeedModifier(slowDownMult, duration, SLOWDOWN_TIME);
    gameCamera->SetSlowdown(CAMERA_SLOWDOWN_TIME, duration * CAMERA_SLOWDOWN_TIME_COF);
  }
}

void FlyingGameController::OnBalloonsDropped(float slowDuration, float slowAmount, int count) {
  OnObstacleHit(slowAmount, slowDuration);
  // The shield is tested again because OnObstacleHit returns without saying whether it did
  // anything. Once the goal is met, a drop takes no balloons.
  if (player->ShieldActive || CollectablesCollected()) return;
  // Never more than the player holds: with 2 collected and a drop of 5, 2 are lost and the count
  // ends at 0.
  const int lost = std::min(count, collectedItems);
  collectedItems -= lost;
  UiManager().SetProgress(static_cast<float>(collectedItems), static_cast<float>(level->RequiredCollectablesToWin()),
                          Vec3(Math::INFINITE), nullptr);
  if (lost > 0) player->OnBalloonsLost(lost);
}

void FlyingGameController::SetSpeedModifier(float multiplier, float duration, float acceleration) {
  // The old routine must stop, as two of them would both add to speedBoostTimer and end the effect
  // early. The acceleration is added to the delay so that the reached speed lasts for the whole
  // duration: 3 and 0.5 wait 3.5 seconds.
  speedBoostTimer = 0;
  player->ChangeTargetSpeed(multiplier, acceleration);
  returnToNormalSpeedRoutine.Stop();
  returnToNormalSpeedRoutine = StartRoutine(ReturnToNormalSpeed(duration + acceleration));
}

void FlyingGameController::ResetSpeed() {
  player->ChangeTargetSpeed(1, ACCELERATION_TIME);
  gameCamera->SetNormalSpeed(CAMERA_ACCELERATION_TIME);
}

// Counts in a member that the caller names, so a new effect can restart it from outside. Time
// passes just while IsRunning holds, so a pause freezes the effects. The timer isn't reset here:
// the caller must set it to zero first, or the wait is cut short.
Routine FlyingGameController::WaitForPlayTime(float FlyingGameController::*timer, float duration) {
  while (this->*timer < duration) {
    co_await NextFrame();
    if (IsRunning()) this->*timer += Time::SmoothDelta();
  }
}

Routine FlyingGameController::ReturnToNormalSpeed(float delay) {
  co_await WaitForPlayTime(&FlyingGameController::speedBoostTimer, delay);
  ResetSpeed();
}

Routine FlyingGameController::WaitForShieldEndAndDisable(float duration) {
  co_await WaitForPlayTime(&FlyingGameController::shieldTimer, duration);
  player->DisableShield();
  if (shieldIdleSource) SoundController::Instance().StopAudioSourceWithFade(shieldIdleSource, LOOP_FADE_TIME);
  // Forgotten once the fade has begun, so that the next EnableShield doesn't try to stop the old
  // loop again.
  shieldIdleSource = nullptr;
}

Routine FlyingGameController::WaitForMagnetEndAndDisable(float duration) {
  co_await WaitForPlayTime(&FlyingGameController::magnetTimer, duration);
  player->DisableMagnet();
  PlaySound(FlyingGameSounds::MagnetDisable);
  if (magnetIdleSource) SoundController::Instance().StopAudioSourceWithFade(magnetIdleSource, LOOP_FADE_TIME);
  magnetIdleSource = nullptr;
}

Routine FlyingGameController::WaitForWindEndAndDisable(float duration) {
  co_await WaitForPlayTime(&FlyingGameController::windAreaTimer, duration);
  player->EndWindEffect();
}

void FlyingGameController::EnableShield(float duration) {
  if (!player->ShieldActive) player->EnableShield();
  // A second shield restarts the time instead of adding to it: 5 seconds taken with 2 left gives
  // 5, not 7. The running loop is cut without a fade, as a new one starts below.
  shieldTimer = 0;
  disableShieldRoutine.Stop();
  if (shieldIdleSource) SoundController::Instance().StopAudioSource(shieldIdleSource);
  PlaySound(FlyingGameSounds::ReduzuReactionPowerUp);
  PlaySound(FlyingGameSounds::CollectShield);
  shieldIdleSource = PlayLoop(FlyingGameSounds::ShieldIdle);
  disableShieldRoutine = StartRoutine(WaitForShieldEndAndDisable(duration));
  ++collectedPowerUps;
  player->ShoulMoveYVelocityToZero = false;
  // A shield also ends a slow-down, but leaves a boost alone. ResetSpeed does now what the pending
  // routine would have done later, so that routine is stopped.
  if (player->SpeedMultiplier < 1) {
    ResetSpeed();
    returnToNormalSpeedRoutine.Stop();
    returnToNormalSpeedRoutine = {};
  }
}

void FlyingGameController::EnableMagnet(float duration, float range) {
  magnetTimer = 0;
  PlaySound(FlyingGameSounds::ReduzuReactionPowerUp);
  PlaySound(FlyingGameSounds::CollectMagnet);
  PlaySound(FlyingGameSounds::ClearObstacle);
  disableMagnetRoutine.Stop();
  if (magnetIdleSource) SoundController::Instance().StopAudioSource(magnetIdleSource);
  magnetIdleSource = PlayLoop(FlyingGameSounds::MagnetIdle);
  magnetRadius = range;
  player->EnableMagnet();
  disableMagnetRoutine = StartRoutine(WaitForMagnetEndAndDisable(duration));
  ++collectedPowerUps;
}

void FlyingGameController::OnWindAreaEnter(float windStrength, float duration) {
  windAreaTimer = 0;
  disableWindEffectRoutine.Stop();
  disableWindEffectRoutine = StartRoutine(WaitForWindEndAndDisable(duration));
  player->StartWindEffect(windStrength);
  PlaySound(FlyingGameSounds::ClearObstacle);
  PlaySound(FlyingGameSounds::Whoosh);
}

void FlyingGameController::UpdateMagnet(float deltaTime) {
  if (!player->MagnetActive) return;
  const float m = player->SpeedMultiplier;
  const Vec3 center = player->MagnetCenter();
  const Filter2D filter{.layers = magnetAffetLayer, .minZ = -MAGNET_DEPTH, .maxZ = MAGNET_DEPTH};
  for (const Ref<Collider2D>& collider : Physics2D::OverlapCircleAll(Vec2(center), magnetRadius, filter)) {
    const Ref<FlyingGameObjectBase> item = collider->Object().GetComponentInParent<FlyingGameObjectBase>();
    if (!item) continue;
    GameObject& object = item->Object();
    const Vec3 position = object.Position();
    const float distance = glm::distance(Vec2(position), Vec2(center));
    // 0 at the rim and 1 at the centre, squared below so that the pull grows faster near the
    // player. With a radius of 4, a distance of 2 and a multiplier of 1, the speed is 3 + 3.5 *
    // 0.25 = 3.875. An object whose collider reaches in from outside the circle gives a negative
    // value here, which squaring turns positive.
    const float t = (magnetRadius - distance) / magnetRadius;
    const float speed = MAGNET_ATTRACTION_SPEED_MIN_MAX.x * m +
                        (MAGNET_ATTRACTION_SPEED_MIN_MAX.y * m - MAGNET_ATTRACTION_SPEED_MIN_MAX.x * m) * t * t;
    // MoveTowards stops at the centre, so a long frame can't throw an item past it; the depth is
    // kept.
    const Vec2 toward = Math::MoveTowards(Vec2(position), Vec2(center), speed * deltaTime);
    object.SetPosition({toward, position.z});
  }
}

void FlyingGameController::CollectCoin(Vec3 position) {
  PlaySound(FlyingGameSounds::CollectCoin);
  ++coins;
  Ref<SpriteRenderer> coin;
  if (!collectedCoinsPool.empty()) {
    coin = collectedCoinsPool.front();
    collectedCoinsPool.pop_front();
    coin->Object().SetPosition(position);
    coin->Object().SetActive(true);
  } else {
    coin = Instantiate<SpriteRenderer>(collectedCoin, {.parent = level->CoinParticles(), .position = position});
  }
  // The meter is on the screen's canvas, whose units are the screen's pixels.
  Vec3 target = gameCamera->ScreenToWorldPoint(UiManager().ProgressUiPos());
  // Keeps the coin at its own depth instead of the one from the screen conversion, which also
  // keeps depth out of the flight time below.
  target.z = position.z;
  // Distance over speed, so far coins take longer rather than fly faster; the fade lasts exactly
  // as long as the flight.
  const float time = glm::distance(position, target) / COIN_FLY_SPEED;
  Tween::Alpha(coin, 0, time).Ease(EaseType::easeOutCubic);
  Tween::Move(coin->Object(), target, time).Ease(EaseType::easeOutCubic).OnComplete(this, [this, coin] {
    ClearCollectedCoin(coin);
  });
}

void FlyingGameController::ClearCollectedCoin(Ref<SpriteRenderer> coin) {
  coin->Object().SetActive(false);
  // The flight faded the coin to zero, and a reused one would stay invisible.
  coin->SetColor(coin->GetColor().WithAlpha(1));
  collectedCoinsPool.push_back(coin);
}

void FlyingGameController::CollectBalloon(Vec3 position) {
  ++collectedItems;
  // The callback captures the list and the x place by value, so it needs neither the controller
  // nor the balloon when it is called.
  const Asset<FlyingGameSoundListData> list = sounds;
  const Vec3 onScreen{Vec2(MainCamera().WorldToScreen(position)), 0};
  UiManager().SetProgress(static_cast<float>(collectedItems), static_cast<float>(level->RequiredCollectablesToWin()),
                          onScreen, [list, x = position.x] {
                            SoundListDataExtensions::TryPlaySound(
                                list, FlyingGameSounds::StarParticle,
                                {.volume = 0.5f, .isSpatial = true, .positionX = x, .customPitch = 1});
                          });
  PlaySound(FlyingGameSounds::CollectBalloon);
  // Coins are switched on once the balloon goal is met, and not in bonus levels. OnBalloonsDropped
  // takes nothing after that, so a drop can't undo it.
  level->ToggleCoinSpawn(!isBonusLevel && CollectablesCollected());
}

void FlyingGameController::OnBarFilled() { PlaySound(FlyingGameSounds::CollectAllBalloons, 1); }

void FlyingGameController::UnpauseGame() {
  MinigameController::UnpauseGame();
  player->ResetRotationTime();
}
