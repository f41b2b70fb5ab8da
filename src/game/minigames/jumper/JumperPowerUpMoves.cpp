/*
 * Carries the creature over several rows at once, by a trampoline's long jump or by a rocket ride
 * that runs as a routine. SkipRows picks the landing for the trampoline and the ordinary rocket,
 * while the flight to space has the grid continued in the new preset on the way. Both rides begin
 * in Board and end in JumpOutOfRocket, and the state stays INROCKET until that hop has landed.
 */
#include "engine/render/Camera.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/music/MusicController.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/JumperPresetController.h"
#include "game/minigames/jumper/scenery/JumperSky.h"
#include "game/minigames/jumper/world/JumperGrid.h"
#include "game/minigames/jumper/world/JumperPlatformV2.h"
#include "game/minigames/jumper/world/JumperPowerUp.h"

namespace MiniGames::Jumper {

namespace {

// A rocket stops this far above its platform, and the creature hops out with this share of the way behind it.
constexpr float ROCKET_TARGET_OFFSET = 2.5f;
constexpr float ROCKET_ARRIVAL = 0.94f;
constexpr float ROCKET_REMOVAL_TIME = 2;
constexpr float HOP_OUT_HEIGHT = 0.6f;  // Of a jump's.
constexpr float GROW_TIME = 0.7f;

constexpr float SPACE_TRANSITION_DURATION = 4;
constexpr float SPACE_TRANSITION_DISTANCE = 280;
constexpr float SPACE_ROCKET_RISE = 281;
constexpr float SPACE_CAMERA_RISE = 279;
constexpr float SPACE_ENGINE_TIME = 3;
constexpr float SPACE_PRESET_SWITCH_TIME = 1.5f;
constexpr int SPACE_SCORE_OFFSET = 10;

}  // namespace

void JumperControllerV2::ExecutePowerUp(JumperPowerUp& powerUp) {
  const Ref<JumperPowerupRocket> rocket = Ref(&powerUp).As<JumperPowerupRocket>();
  // The cast gives null for anything but a rocket, and that is handled as a trampoline.
  if (!rocket) return SkipTrampolineRows();
  StartRoutine(grid->Rows().CanDoSpaceTransition() ? DoTransitionToSpace(rocket) : DoRocketJump(rocket));
}

// Moves the creature's row up by a power-up's reach, but never past the goal, and gives the correct path's column
// there.
int JumperControllerV2::SkipRows() {
  // An empty CorrectColumn for the row above ends the climb early: with a reach of 10 and the goal
  // 4 rows up, animalY rises by 4. Rows are generated after each step so that the next look ahead
  // can find them.
  for (int left = Preset().powerupSkipDistance; left > 0 && grid->CorrectColumn(animalY + 1); --left) {
    ++animalY;
    grid->GenerateRows();
  }
  grid->TrySetCorrectPlatformInRow(animalY);
  return grid->CorrectColumn(animalY).value();
}

void JumperControllerV2::SkipTrampolineRows() {
  int column = SkipRows();
  // A trampoline may carry further than its reach: if the landing row's platform isn't solid, the
  // creature goes on up the correct path to the first that is.
  while (!grid->At(column, animalY)->IsSolid()) {
    column = grid->CorrectColumn(++animalY).value();
    grid->GenerateRows();
  }
  activeJumpDuration = Preset().powerupSkipDuration;
  ResetToPlatform(column, animal->Position());
}

void JumperControllerV2::Board(JumperPowerupRocket& rocket) {
  jumperState = JumperState::INROCKET;
  queuedInput = 0;
  // From here the grid carries the rocket, whatever becomes of its former parent.
  rocket.Object().SetParent(grid->Object());
  animalScale.Complete();
  animal->SetActive(false);
}

Routine JumperControllerV2::DoRocketJump(Ref<JumperPowerupRocket> rocket) {
  Board(*rocket);
  rocket->PlayAnimationSequence();
  animalX = SkipRows();
  const Vec3 target = grid->PositionOf(animalX, animalY);
  const float time = Preset().powerupSkipDuration;
  // The height at which the creature leaves, a little before the rocket stops. From 10 to a
  // platform at 30 the rocket heads for 32.5, and the hop starts at 10 + 0.94 * 22.5 = 31.15.
  const float hopY = Math::Lerp(rocket->Object().Position().y, target.y + ROCKET_TARGET_OFFSET, ROCKET_ARRIVAL);
  const Tween camera =
      Tween::MoveY(MainCamera(), target.y + Preset().jumperCamOffset, time).Ease(EaseType::easeInOutSine);
  const Tween flight =
      Tween::Move(rocket, target + Math::UP * ROCKET_TARGET_OFFSET, time).Ease(EaseType::easeInOutSine);
  while (rocket->Object().Position().y < hopY) co_await NextFrame();

  co_await JumpOutOfRocket(rocket);
  // The world may be shifted from here on.
  camera.Complete();
  flight.Complete();
  // Must come before the landing is handled, because Failed ignores calls in any other state.
  jumperState = JumperState::GAMEPLAY;
  OnJumpEnd();
}

Routine JumperControllerV2::DoTransitionToSpace(Ref<JumperPowerupRocket> rocket) {
  Board(*rocket);
  rocket->PlayAnimationSequence(SPACE_ENGINE_TIME);
  sky->BeginSpaceFlight();
  const auto rise = [](GameObject& object, float height) {
    return Tween::MoveY(object, object.Position().y + height, SPACE_TRANSITION_DURATION).Ease(EaseType::easeInSine);
  };
  rise(MainCamera().Object(), SPACE_CAMERA_RISE);
  const Tween flight = rise(rocket->Object(), SPACE_ROCKET_RISE);
  co_await Seconds(SPACE_PRESET_SWITCH_TIME);
  SwitchToSpacePreset();
  // The preset was switched 1.5 seconds into a flight of 4, so about 2.5 seconds are left to wait
  // for.
  co_await flight.Finished();

  co_await JumpOutOfRocket(rocket);
  // ContinueInSpace was given this same distance for the new rows, so both calls must keep using
  // one constant.
  ShiftWorld(SPACE_TRANSITION_DISTANCE);
  sky->ArriveInSpace(presetController->CurrentPreset());
  grid->Rows().LowerScore(SPACE_SCORE_OFFSET);
  jumperState = JumperState::GAMEPLAY;
  isJumping = false;
  SettleOn(*grid->At(animalX, animalY));
}

void JumperControllerV2::SwitchToSpacePreset() {
  // The switch comes first, since the grid is then continued with the new current preset.
  presetController->SwitchPresetWithoutSky(JumperPresetTypes::Portal);
  grid->ContinueInSpace(presetController->CurrentPreset(), animalX, animalY, SPACE_TRANSITION_DISTANCE);
  DressAnimals();
  MusicController::Instance().PlayMusic(Preset().music);
  // Tells a climb that arrived here from a run begun in the portal's world, which matters for the
  // rewind, the retry and the portal's level.
  transitionedToSpace = true;
}

Routine JumperControllerV2::JumpOutOfRocket(Ref<JumperPowerupRocket> rocket) {
  animal->SetActive(true);
  ScaleAnimal(1, GROW_TIME, EaseType::easeOutCubic);
  rocket->Object().DestroyAfter(ROCKET_REMOVAL_TIME);
  Launch(rocket->Object().Position());
  // The routine steps the jump itself, once a frame, until StepJump reports the landing. With a
  // jumpHeight of 5 the hop is 3 high.
  do {
    co_await NextFrame();
  } while (!StepJump(Preset().jumpHeight * HOP_OUT_HEIGHT));
}

}  // namespace MiniGames::Jumper
