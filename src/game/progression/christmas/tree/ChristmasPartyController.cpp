/*
 * Holds a party round a creature at the spot where it already stands. TryStartCelebration sets up
 * the camera, guests, confetti and sound, and hands the dancing routine to MoveToPosition; that
 * routine ends in EndSequence. ToyChristmasTree starts the party and reads isInProgress to learn
 * when it is over.
 */
#include "game/progression/christmas/tree/ChristmasPartyController.h"

#include "game/analytics/AnalyticsWrapper.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"
#include "game/progression/celebrations/effects/CelebrationSoundsController.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ChristmasPartyController)

namespace {

constexpr float CELEBRATE_ANIM_DURATION = 5;

}  // namespace

bool ChristmasPartyController::TryStartCelebration(AnimalBehaviour& star, CelebrationTypes celebrationType) {
  // The base class may refuse, and nothing of the party has been touched by then.
  if (!CelebrationSequenceBase::TryStartCelebration(star, celebrationType)) return false;
  const Vec3 place = star.Object().Position();
  RoomBase& room = RoomBase::Instance();
  room.CameraMovement().MoveCameraTo(room.ViewOfShow(eventPositionX, SHOW_HALF_WIDTH), CAMERA_MOVE_DURATION, {});
  // The target is the star's own position, so it is not sent away from the tree.
  MoveToPosition(star, place, StartCoreCelebrationSequence());
  ManagePartyParticipants(place);
  particlesController->PlayConfettiParticles(eventPositionX);
  particlesController->Intensify();
  soundController->PlaySound(CelebrationSounds::StartBirthday, eventPositionX);
  soundController->PlaySound(CelebrationSounds::ConfettiChimes, eventPositionX);
  ActivateColliders(true, place);
  AnalyticsWrapper::TryTrackEventOnce(ChristmasEventDataManager::XMAS_TRACKING_CATEGORY, "Start Xmas party");
  return true;
}

Routine ChristmasPartyController::StartCoreCelebrationSequence() {
  PrepareAnimalForSequence(*animal);
  PlayOpeningDances(CELEBRATE_ANIM_DURATION);
  co_await Seconds(CELEBRATE_ANIM_DURATION);
  // Comes after 5 s of opening dances, and EndSequence waits for it to finish.
  co_await DanceUntilAllHaveComeAndClose(CELEBRATE_ANIM_DURATION);
  EndSequence();
}
