#pragma once

#include "engine/animation/Tween.h"
#include "game/minigames/framework/MinigameControllerBase.h"
#include "game/minigames/jumper/JumperPresetData.h"
#include "game/minigames/jumper/JumperUIController.h"

class AnimalsFXManager;
class PortalData;

namespace MiniGames::Jumper {

class JumperGrid;
class JumperPlatformV2;
class JumperPowerUp;
class JumperPowerupRocket;
class JumperPresetController;
class JumperSky;

// One run of the jumper: each tap takes the creature one row up and one column aside, to a gift or without end.
// This file's .cpp has the start and the jumps; JumperPowerUpMoves.cpp the trampoline and the rockets; JumperEnding.cpp
// the fall, the rewind, the rewards and the way home.
class JumperControllerV2 : public MinigameController<JumperUIController> {
 public:
  // FAILED is the moment before a popup, after a gift as well as after a fall.
  NAMED_MEMBER_ENUM(JumperState, GAMEPLAY, WIN, FAILED, GAMEOVER, EXIT, INROCKET)

  JumperState State() const { return jumperState; }
  bool IsJumping() const { return isJumping; }
  // Where the creature stands or will land; rows count from the ground.
  int Column() const { return animalX; }
  int Row() const { return animalY; }
  const JumperGrid& Grid() const;

  // For testers: wins with the coins of an average run; counts the climb that many rows higher.
  void DebugEndLevel();
  void AddProgress(int rows);

 private:
  static constexpr const char* JUMP_ANIMATION = "InTheAir";
  static constexpr const char* IDLE_ANIMATION = "Idle";
  static constexpr float DEFAULT_JUMP_DURATION = 1;

  std::string InterstitialEventName() const override { return "JumperEnd"; }
  bool ShouldReturnToDefaultRoom() const override { return isGiftCollected; }
  void OnHomeButtonClick() override;
  void OnInterstitialEnd(bool wasShown) override;
  void OnFinishRewindAd(bool isSuccess) override;
  void Retry() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void UpdateAssets() override;

  const JumperPresetData& Preset() const;
  bool IsPortalPreset() const;
  int SetUpGoal(int level);
  void DressAnimals();
  void ScaleAnimal(float scale, float duration, EaseType ease);
  void UpdateCamPos();
  void RepositionUpdate();
  void ShiftWorld(float distance);

  void CheckForTouchInput();
  void OnDirectionButton(int direction);
  void GoInADirection(int direction);
  void StartJump();
  void Launch(Vec3 from);
  bool StepJump(float height);
  void OnJumpEnd();
  void SettleOn(JumperPlatformV2& platform);

  void ExecutePowerUp(JumperPowerUp& powerUp);
  int SkipRows();
  void SkipTrampolineRows();
  void Board(JumperPowerupRocket& rocket);
  Routine DoRocketJump(Ref<JumperPowerupRocket> rocket);
  Routine DoTransitionToSpace(Ref<JumperPowerupRocket> rocket);
  Routine JumpOutOfRocket(Ref<JumperPowerupRocket> rocket);
  void SwitchToSpacePreset();

  bool OnPlatformCollapse(const JumperPlatformV2& platform);
  void Failed(bool isFalling);
  void UpdateFall();
  Routine ShowGameOverPopup();
  bool TryShowWatchAdPopup();
  void GameLost();
  void PartialRestart();
  void ResetToPlatform(int column, Vec3 from);
  void TakeGift();
  void AddGift();
  void AddCoin();
  RewardData CreateRewardData() const;
  void UpdatePortalGameData() const;
  void UpdatePortalLevel() const;
  void ReleaseSkins() const;

  Ref<JumperPresetController> presetController;
  Ref<JumperGrid> grid;
  Ref<JumperSky> sky;
  Ref<GameObject> animal;
  Ref<SkeletonAnimation> skelAnim;
  Ref<AnimalsFXManager> animalsFXManager;
  Asset<PortalData> portalData;
  Asset<Sprite> starGiftIcon;
  float gameOverPortalTime = 1.5f;

  JumperState jumperState = JumperState::GAMEPLAY;
  AnimalTypes kind = AnimalTypes::None;
  int animalX = 0;
  int animalY = 0;
  Ref<JumperPlatformV2> currentPlatform;
  Tween animalScale;

  bool isJumping = false;
  bool landingFromJump = false;
  Vec3 jumpStart{0};
  Vec3 jumpEnd{0};
  float jumpTimer = 0;  // These two count in ordinary jumps.
  float activeJumpDuration = DEFAULT_JUMP_DURATION;
  int queuedInput = 0;
  bool fell = false;
  float velocityFall = 0;

  float initialOrthographicCameraSize = 0;
  float jumperY = 0;  // Where the camera is heading; it never goes down.
  float cameraVelocity = 0;

  int coinsCollected = 0;
  bool isGiftCollected = false;
  bool transitionedToSpace = false;
  bool retry = false;

  DESIGNER_FIELDS(JumperControllerV2, MinigameControllerBase, presetController, grid, sky, animal, skelAnim,
                  animalsFXManager, portalData, starGiftIcon, gameOverPortalTime)
  SHOWN_STATE(jumperState, kind, Row(), Column(), isJumping, fell, coinsCollected, transitionedToSpace)
};

}  // namespace MiniGames::Jumper
