/*
 * Opens the gate when the room starts, settles how far the hunt for stars has come, and sends a
 * dropped creature to the jumper game. Init starts everything, but two chains run on after it
 * returns: the gate's rise ends in StartFloating, and Greet ends in ShowRewardInMonitor. The saved
 * PortalState drives both the hunt and the monitor's picture. A dropped creature reaches the game
 * only through TempDataManager, so its type is stored before the game is started.
 */
#include "game/progression/portal/PortalController.h"

#include "engine/animation/Tween.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/minigames/list/GamesManager.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/portal/CollectablePortalStarsController.h"
#include "game/progression/portal/PortalData.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(PortalController)

namespace {

constexpr float SWALLOW_TIME = 0.3f;
constexpr float CAMERA_TIME = 1.5f;
constexpr float PULSE_TIME = 1;
constexpr float DIM_BULBS = 0.5f;
constexpr float SWIRL_PULSE = 0.99f;
constexpr float SWIRL_TURN_TIME = 40;
constexpr float BACK_TURN_TIME = 320;
constexpr float FLOATING_GLOW = 0.35f;
constexpr float GLOW_PER_RISE = 1.15f;
constexpr float HUM_VOLUME = 0.45f;
constexpr float FACE_FADE_TIME = 0.5f;
constexpr float FACE_TIME = 1;
constexpr float REWARD_FADE_TIME = 1;
constexpr float EGG_LIFT = 0.16f;

}  // namespace

void PortalController::Init() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.LoadAndTryFixPortalCooldownTimes(portalData->PortalCooldownTime());
  portalCollider->SetEnabled(true);
  portal->SetActive(true);
  TempDataManager::Instance().ClosePortal = false;
  OpenPortal();
  ResumeStarHunt();
  // A level of 0 counts as not set yet. This comes after ResumeStarHunt, so a nonzero level for
  // the star run that was set there is kept.
  if (player.PortalMinigameLevel() == 0)
    player.SetPortalMinigameLevel(portalData->InitialPortalJumperDifficultyLevel());
}

void PortalController::Disable() {
  hum.Stop();
  UnlockableItem::Disable();
}

// Acts only in the SpawnStar and SpawnCoins stages. The saved flag SpawnedPortalLockedEgg lets the
// stars be spawned once; on later visits, those still waiting only have their controller
// initialised. With none waiting in the coins stage, the hunt is over and the prize egg is due.
void PortalController::ResumeStarHunt() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const bool isStarStage = player.PortalState() == PortalStates::SpawnStar;
  if (!isStarStage && player.PortalState() != PortalStates::SpawnCoins) return;

  const bool areStarsWaiting = CollectablesDataManager::Instance().HasPortalStars();
  // Also when the jumper's star was won before this room was seen again, or the others could never be had.
  if (!player.SpawnedPortalLockedEgg() && (isStarStage || areStarsWaiting)) {
    starsController->SpawnCollectables();
    // Only now that their places are saved.
    player.SetSpawnedPortalLockedEgg(true);
    RoomBase::Instance().ExtendRoom(false);
    player.SetPortalMinigameLevel(portalData->InitialPortalJumperStarDifficultyLevel());
  } else if (areStarsWaiting) {
    starsController->Init();
  } else if (!isStarStage && !AnimalDataManager::Instance().AnimalExists(portalData->SpawnEgg())) {
    // Reached on each visit in the coins stage once the stars are gone, so the check for an
    // existing creature of that kind keeps the prize from being given again.
    GivePrizeEgg();
  }
}

void PortalController::GivePrizeEgg() {
  AnimalsManager::AddSpecialEggRecord(portalData->SpawnEgg());
  const float x = RoomBase::Instance().AnimalsManager().GetEggXPos(true);
  // The camera's pace depends on the room's edges, which are not set yet.
  CallAfter(0, [x] { RoomBase::Instance().CameraMovement().MoveCameraTo(x, CAMERA_TIME, {.clamp = false}); });
}

void PortalController::OnAnimalDropped(AnimalBehaviour& animal, GameObject& area) {
  // Drops on other objects are ignored; the match is by the object's name.
  if (!CheckCollision(area.Name())) return;
  // Behaviour, collider and physics are all taken off the creature first, so that none of them
  // works against the tweens that draw it in.
  animal.SetEnabled(false);
  animal.sphereCollider->SetEnabled(false);
  animal.RigidBody().SetKinematic(true);
  // Only x and y go to the swirl's centre. The creature keeps its own z, and so its depth.
  Tween::Move(animal, {Vec2(fill->Position()), animal.Object().Position().z}, SWALLOW_TIME);
  Tween::Scale(animal, 0.f, SWALLOW_TIME);
  TempDataManager::Instance().SelectedAnimalForJumper = animal.AnimalType();
  // Does not wait for the two tweens; the creature is still shrinking when the game is asked for.
  RoomBase::Instance().GamesManager().PlayGame(GamesList::JumperPortal);
}

void PortalController::OpenPortal() {
  using enum EaseType;
  particles->SetActive(true);
  gates->SetSprite(openGates);
  // The doors part evenly about the middle: with doorOpenX at 1 they end at local x -1 and 1.
  Tween::MoveLocalX(doorLeft, -doorOpenX, openTime).Ease(easeInOutQuint);
  Tween::MoveLocalX(doorRight, doorOpenX, openTime).Ease(easeInOutQuint);

  // The first tween only brings the bulbs to the dim end. The endless one starts from there, so it
  // swings between 0.5 and 1 whatever alpha the bulbs had before.
  Tween::Alpha(bulbs, DIM_BULBS, PULSE_TIME).OnComplete(this, [this] {
    Tween::Alpha(bulbs, 1, PULSE_TIME).Ease(easeInOutSine).PingPong();
  });
  // A whole turn ends where it began, so the repeat shows no jump. The back layer turns at 360 /
  // 320, about 1.1 degrees a second, against 9 for the front one.
  Tween::RotateBy(insideFillBack, -360, BACK_TURN_TIME, -Math::FORWARD).Repeat();
  Tween::RotateBy(fill, -360, SWIRL_TURN_TIME, -Math::FORWARD).Repeat();
  Tween::Scale(fill, 1.f, PULSE_TIME).OnComplete(this, [this] {
    Tween::Scale(fill, SWIRL_PULSE, PULSE_TIME).Ease(easeInOutSine).PingPong();
  });

  for (const Ref<SpriteRenderer>& light : {portalShadow, portalGlow}) {
    Tween::Tint(light, Color::WHITE.WithAlpha(GetInitialUnderPortalEffectsAlpha()), openTime);
  }
  // The float must wait for this tween, since its lower end is wherever the gate stands when it
  // starts.
  Tween::MoveLocalY(gate, openYMinMax.x, openTime).OnComplete(this, &PortalController::StartFloating);
  StartRoutine(Greet());
}

void PortalController::StartFloating() {
  // The rise takes openTime, and the object may have been switched off meanwhile; the hum must not
  // start then.
  if (!Object().IsActiveSelf()) return;
  for (const Ref<SpriteRenderer>& light : {portalShadow, portalGlow}) {
    // Swings between the alpha left by OpenPortal's tint and 0.35, in the same time as the gate's
    // float, so light and height change together.
    Tween::Alpha(light, FLOATING_GLOW, floatTime).Ease(EaseType::easeInOutSine).PingPong();
  }
  Tween::MoveLocalY(gate, openYMinMax.y, floatTime).Ease(EaseType::easeInOutSine).PingPong();
  hum.Play(*this, MainRoomToysSounds::PortalIdle, {.volume = HUM_VOLUME, .ignoreSceneTransitionMuting = true});
}

// The share of the full rise, from closed to the top of the float, that the gate has made at the
// bottom of its float, raised a little and capped at 1. With closedY -1 and a float from 0 to 1
// that is 1 / 2, times 1.15, or 0.575.
float PortalController::GetInitialUnderPortalEffectsAlpha() const {
  return std::min(std::abs((openYMinMax.x - closedY) / (openYMinMax.y - closedY)) * GLOW_PER_RISE, 1.f);
}

// Init does not wait for this routine. The face fades in, stays for a second and fades out; the
// picture is swapped only at alpha 0, so the change is not seen.
Routine PortalController::Greet() {
  monitor->SetSprite(happyFace);
  PlaySoundAt(*this, MainRoomToysSounds::PortalOpen);
  co_await Tween::Alpha(monitor, 1, FACE_FADE_TIME).Finished();
  co_await Tween::Alpha(monitor, 0, FACE_FADE_TIME).Delay(FACE_TIME).Finished();
  ShowRewardInMonitor();
}

void PortalController::ShowRewardInMonitor() {
  const auto show = [this](const Asset<Sprite>& picture, float scale) {
    monitor->SetSprite(picture);
    monitor->Object().SetLocalScale(scale);
  };
  switch (PlayerDataManager::Instance().PortalState()) {
    case PortalStates::Unavailable: show(nullptr, 1); break;
    case PortalStates::SpawnEgg:
      show(eggImage, eggImageScale);
      // The egg alone also moves the monitor, by an offset from where it stands.
      monitor->Object().SetLocalPosition(monitor->Object().LocalPosition() + Math::UP * EGG_LIFT);
      break;
    case PortalStates::SpawnCoins: show(coinImage, coinImageScale); break;
    case PortalStates::SpawnStar: show(starImage, starImageScale); break;
  }
  Tween::Alpha(monitor, 1, REWARD_FADE_TIME);
}
