/*
 * Runs the climb: OnStart dresses the creature, sets the goal and begins the grid, and OnUpdate
 * then drives the play frame by frame. Taps, keys and on-screen buttons meet in GoInADirection,
 * which starts a jump to the next column or keeps the input for the landing. Launch sets the arc,
 * StepJump moves along it, and OnJumpEnd decides from the platform at animalX, animalY whether the
 * creature settles, uses a power-up or fails. Input and jumps are handled only while jumperState
 * is GAMEPLAY.
 */
#include "game/minigames/jumper/JumperControllerV2.h"

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/minigames/jumper/JumperPresetController.h"
#include "game/minigames/jumper/scenery/JumperSky.h"
#include "game/minigames/jumper/world/JumperGrid.h"
#include "game/minigames/jumper/world/JumperPlatformV2.h"
#include "game/minigames/jumper/world/JumperPowerUp.h"
#include "game/progression/portal/PortalData.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Jumper {

REGISTER(JumperControllerV2)

namespace {

constexpr const char* LANDING_ANIMATION = "Squat";
constexpr const char* COSTUME_SKIN = "jumperSkin";
constexpr const char* HELMET_SKIN = "helmet";

// The first bed and the trampoline come with the first adult; each level earns one of the other toys.
constexpr int TOYS_WITHOUT_A_LEVEL = 2;
constexpr float EGG_MARKER_OFFSET = 45;
constexpr float MIN_ASPECT_TO_ZOOM_OUT = 1.34f;
constexpr float MAX_ORTHO_CAM_SIZE = 11;  // On a square screen.
constexpr float SHRINK_INTO_ROCKET_TIME = 0.8f;

}  // namespace

const JumperGrid& JumperControllerV2::Grid() const { return *grid; }

const JumperPresetData& JumperControllerV2::Preset() const { return *presetController->CurrentPreset(); }

bool JumperControllerV2::IsPortalPreset() const { return presetController->PresetType() == JumperPresetTypes::Portal; }

void JumperControllerV2::OnCreate() {
  MinigameController::OnCreate();
  // UpdateAssets scales from this kept size; reading the camera there instead would compound the
  // change at each call.
  initialOrthographicCameraSize = MainCamera().OrthographicSize();
}

void JumperControllerV2::OnEnable() {
  MinigameController::OnEnable();
  UiManager().OnLeftButtonPress.Add(this, [this] { OnDirectionButton(-1); });
  UiManager().OnRightButtonPress.Add(this, [this] { OnDirectionButton(1); });
  // Runs beside the base interface's CloseRewindPopup, which answers the same button.
  UiManager().WatchAdPopupCloseButton()->onClick.Add(this, &JumperControllerV2::GameLost);
}

void JumperControllerV2::OnDisable() {
  MinigameController::OnDisable();
  if (!uiManager) return;
  UiManager().OnLeftButtonPress.Remove(this);
  UiManager().OnRightButtonPress.Remove(this);
  if (const Ref<Button> close = UiManager().WatchAdPopupCloseButton()) close->onClick.Remove(this);
}

void JumperControllerV2::UpdateAssets() {
  // Screens of 1.34 and wider keep the scene's own size. At 1.17, halfway to square, the size is
  // halfway between that and 11.
  const float aspect = std::min(CurrentAspect(), MIN_ASPECT_TO_ZOOM_OUT);
  MainCamera().SetOrthographicSize(
      MathHelper::Remap(aspect, MIN_ASPECT_TO_ZOOM_OUT, 1, initialOrthographicCameraSize, MAX_ORTHO_CAM_SIZE));
  MinigameController::UpdateAssets();
}

void JumperControllerV2::OnStart() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // A reference, so the fallback is written back to the shared data too. Only the portal preset
  // keeps the player's choice.
  AnimalTypes& selected = TempDataManager::Instance().SelectedAnimalForJumper;
  if (selected == AnimalTypes::None || !IsPortalPreset()) selected = AnimalTypes::ZizuvIdidu;
  kind = selected;
  DressAnimals();
  animalsFXManager->AddAnimalFX(kind, skelAnim->Object());
  UiManager().SetAnimalMarker(kind);

  presetController->Init();
  sky->Init(presetController->CurrentPreset());
  if (player.PortalState() == PortalStates::SpawnStar) presetController->SetGiftIcon(starGiftIcon);
  UiManager().SetRetryButtonState(!IsPortalPreset() || player.PortalState() == PortalStates::SpawnCoins);
  MusicController::Instance().PlayMusic(Preset().music);

  const int level = player.GetCurrentPresetJumperLevel(presetController->PresetType());
  grid->onPlatformCollapse = [self = Ref(this)](auto& platform) { return self->OnPlatformCollapse(platform); };
  grid->Begin({.preset = presetController->CurrentPreset(),
               .presetType = presetController->PresetType(),
               .level = level,
               .levelTopRow = SetUpGoal(level),
               .fullCoinChance = rewardsData->jumperNoAdsBonusCoinsSpawnCof});
  animalX = JumperRows::START_COLUMN;
  // The call to value throws if row 1 has no correct column, so the grid must have begun before
  // this.
  UiManager().PointStartTextAt(grid->PositionOf(grid->CorrectColumn(1).value(), 1));
  SceneTransitionController::Instance().HideLoadingScreen();
}

// Gives the goal's row. Once every toy is won the climb leads to the rocket; the portal's, once it has no prize left,
// has no end.
int JumperControllerV2::SetUpGoal(int level) {
  const PortalStates portal = PlayerDataManager::Instance().PortalState();
  // With 8 toys in the count, levels 0 to 5 still have one to win, and level 6 is the first
  // without.
  if (level >= TempDataManager::Instance().JumperToysCount - TOYS_WITHOUT_A_LEVEL ||
      (IsPortalPreset() && portal == PortalStates::SpawnCoins)) {
    UiManager().DisableProgressUI();
    return IsPortalPreset() ? JumperRows::NO_GOAL : JumperRows::SPACE_TRANSITION_PLATFORM;
  }
  const int goal = Preset().LevelDistance(level);
  const bool isEggRun = IsPortalPreset() && portal == PortalStates::SpawnEgg;
  UiManager().SetUpProgressUI(goal, Preset().LastLevelDistance(), isEggRun ? EGG_MARKER_OFFSET : 0);
  return goal;
}

// The popups' creatures share the jumper's skin, and so its helmet.
void JumperControllerV2::DressAnimals() {
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
  skins.TryCreateAndSetCustomSkin(kind, *skelAnim, COSTUME_SKIN);
  UiManager().ChangePopupAnimalType(kind);
  if (IsPortalPreset()) {
    UiManager().ChangeToSpacePreset();
    skelAnim->LoadAndAddSkin(HELMET_SKIN);
  }
  for (const Ref<SkeletonAnimation>& twin : UiManager().PopupAnimals())
    skins.TryCreateAndSetCustomSkin(kind, *twin, COSTUME_SKIN);
}

void JumperControllerV2::ScaleAnimal(float scale, float duration, EaseType ease) {
  // Two scale tweens at once would fight over the size, so the older one gives way.
  animalScale.Cancel();
  animalScale = Tween::Scale(animal, scale, duration).Ease(ease);
}

void JumperControllerV2::OnUpdate() {
  // Told before the return below, so that the platform also learns when the game is paused.
  if (currentPlatform) currentPlatform->SetMinigamePaused(MinigamePaused());
  if (MinigamePaused()) return;
  if (jumperState == JumperState::FAILED) UpdateFall();
  if (jumperState != JumperState::GAMEPLAY) return;

  RepositionUpdate();
  if (isJumping) {
    UiManager().UpdateAnimalPosUI(grid->Rows().Score(), Preset().LastLevelDistance());
    // A duration other than the default marks a power-up flight, which has its own height. The
    // exact comparison holds because OnJumpEnd restores the very same constant.
    if (StepJump(activeJumpDuration == DEFAULT_JUMP_DURATION ? Preset().jumpHeight : Preset().powerupJumpHeight))
      OnJumpEnd();
  } else if (queuedInput != 0) {
    // Emptied as it is read, so one kept tap gives at most one jump.
    GoInADirection(std::exchange(queuedInput, 0));
  }
  // The landing may have ended the run or begun a flight.
  if (jumperState != JumperState::GAMEPLAY) return;
  CheckForTouchInput();
  UpdateCamPos();
}

void JumperControllerV2::UpdateCamPos() {
  // Only ever raised here, so the camera doesn't follow the creature down: with an offset of 2, a
  // peak at 10 sets 12, and landing at 9 leaves it there.
  jumperY = std::max(jumperY, animal->Position().y + Preset().jumperCamOffset);
  GameObject& camera = MainCamera().Object();
  const float y = Math::SmoothDamp(camera.Position().y, jumperY, cameraVelocity, Preset().cameraMovementSmoothTime);
  camera.SetPosition({0, y, camera.Position().z});
}

// Keeps all coordinates small, however long the climb.
void JumperControllerV2::RepositionUpdate() {
  if (jumperY < Preset().repositionDistance) return;
  // With a distance of 100 and jumperY at 103, everything drops by 100 and jumperY becomes 3.
  ShiftWorld(Preset().repositionDistance);
  sky->Advance();
}

void JumperControllerV2::ShiftWorld(float distance) {
  const Vec3 down{0, -distance, 0};
  jumperY -= distance;
  // The arc is computed from its two ends, so without moving them the next StepJump would throw
  // the creature back up by the whole distance.
  jumpStart += down;
  jumpEnd += down;
  MainCamera().Object().Translate(down);
  animal->Translate(down);
  grid->Shift(distance);
}

void JumperControllerV2::CheckForTouchInput() {
  // The on-screen buttons report through OnDirectionButton, and the same touch must not steer
  // twice.
  if (InputManager::Instance().UIWasHitThisFrame()) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    // The side is judged from the creature's column, which in flight is the one it is heading for.
    // The first new touch wins.
    return GoInADirection(grid->GetXPosInGrid(animalX) < MainCamera().ScreenToWorld(touch.position).x ? 1 : -1);
  }
  if (Input::KeyWentDown(KeyCode::Right)) {
    GoInADirection(1);
  } else if (Input::KeyWentDown(KeyCode::Left)) {
    GoInADirection(-1);
  }
}

void JumperControllerV2::OnDirectionButton(int direction) {
  if (jumperState == JumperState::GAMEPLAY) GoInADirection(direction);
}

// A tap in the second half of a flight waits for the landing; an earlier one is forgotten.
void JumperControllerV2::GoInADirection(int direction) {
  if (isJumping) {
    // With a duration of 1, a tap at 0.6 is kept and one at 0.4 is dropped. A later tap replaces
    // the kept one.
    if (jumpTimer > activeJumpDuration / 2) queuedInput = direction;
  } else if (const int column = animalX + direction; column >= 0 && column < Preset().gridWidth) {
    // Reached only inside the grid: with a gridWidth of 5, a step right from column 4 is refused
    // and no jump starts.
    animalX = column;
    StartJump();
  }
}

void JumperControllerV2::StartJump() {
  UiManager().TryRemoveStartText();
  if (currentPlatform) currentPlatform->SetHasAnimal(false);
  // Launch looks up its target by animalY, so the row must be raised first.
  ++animalY;
  Launch(animal->Position());
  grid->GenerateRows();
  SoundController::Instance().PlayAudioClip(Random::Pick(Preset().jumpSounds));
}

// Sets off for the creature's column and row, whatever is there.
void JumperControllerV2::Launch(Vec3 from) {
  const Ref<JumperPlatformV2> target = grid->At(animalX, animalY);
  const Ref<JumperPowerUp> powerUp = target ? target->PowerUp() : nullptr;
  if (powerUp && powerUp->Type() == JumperPowerUpType::Rocket)
    ScaleAnimal(0, SHRINK_INTO_ROCKET_TIME, EaseType::easeInCirc);
  jumpStart = from;
  jumpEnd = powerUp ? powerUp->AnimalJumpPos() : grid->PositionOf(animalX, animalY);
  // Both ends take the creature's own depth, which therefore stays the same along the arc.
  jumpStart.z = jumpEnd.z = animal->Position().z;
  jumpTimer = 0;
  isJumping = true;
  landingFromJump = false;
  animal->SetPosition(jumpStart);
  skelAnim->Play(JUMP_ANIMATION, true);
}

// One frame of the flight; true at its end.
bool JumperControllerV2::StepJump(float height) {
  // The timer runs at jumpSpeed: with a duration of 1 and a speed of 2, the flight takes half a
  // second.
  jumpTimer += Time::Delta() * Preset().jumpSpeed;
  const float previousY = animal->Position().y;
  animal->SetPosition(MathHelper::Parabola(jumpStart, jumpEnd, height, Math::Clamp01(jumpTimer / activeJumpDuration)));
  // The first frame that loses height is past the peak. The flag keeps the animation from starting
  // again on every frame after it.
  if (!landingFromJump && animal->Position().y < previousY) {
    skelAnim->Play(LANDING_ANIMATION);
    landingFromJump = true;
  }
  return jumpTimer >= activeJumpDuration;
}

void JumperControllerV2::OnJumpEnd() {
  UiManager().SetScoreText(grid->Rows().Score());
  // Both are reset before the landing is judged, as a power-up may start a flight of its own,
  // which a later reset would cut off.
  isJumping = false;
  activeJumpDuration = DEFAULT_JUMP_DURATION;

  const Ref<JumperPlatformV2> platform = grid->At(animalX, animalY);
  if (!platform) return Failed(true);
  // Looked at before the fake test, so a power-up works even on a fake platform.
  if (platform->PowerUp()) return ExecutePowerUp(*platform->PowerUp());
  if (!platform->IsPlatformFake()) return SettleOn(*platform);
  platform->Vanish();
  Failed(true);
}

void JumperControllerV2::SettleOn(JumperPlatformV2& platform) {
  currentPlatform = platform;
  platform.SetHasAnimal(true);
  platform.onLanding.Raise();
  skelAnim->Play(IDLE_ANIMATION, true);
  // A gift goes before a coin: with both on the platform, only the gift is taken.
  if (platform.gift) {
    platform.gift->Destroy();
    TakeGift();
  } else if (platform.coin) {
    platform.coin->Destroy();
    AddCoin();
  }
}

}  // namespace MiniGames::Jumper
