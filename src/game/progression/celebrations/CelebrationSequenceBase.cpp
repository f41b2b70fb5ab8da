// A party's start and end.
#include "game/progression/celebrations/CelebrationSequenceBase.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/core/audio/music/MusicController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/celebrations/effects/CelebrationAnimationData.h"
#include "game/progression/celebrations/effects/CelebrationHatsManager.h"
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"
#include "game/progression/celebrations/effects/CelebrationSoundsController.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/items/ItemsDisplayMainRoom.h"

// Both checks in OnLoaded run before any party does, so a gap in the designer's data is reported
// then instead of in mid-celebration.
REGISTER(CelebrationSequenceBase)

void CelebrationSequenceBase::OnLoaded() {
  for (const AnimalsFormation& formation : formations) {
    const CelebrationTypes type = formation.Type();
    // CurrentFormation finds a formation by its type alone, so of two with the same type the later
    // could be chosen for a party that then lines up by the earlier.
    if (std::ranges::count(formations, type, &AnimalsFormation::Type) > 1)
      throw BadContent(EnumName(type) + " has two formations");
    // AddRandomAnimation looks the type up with at(), which would otherwise throw once the dancing
    // begins.
    if (!animationsData->CelebrationAnimations().contains(type)) throw BadContent(EnumName(type) + " has no dances");
  }
}

void CelebrationSequenceBase::Initialize() {
  particlesController->Initialize();
  hatManager->Initialize();
  // TeleportParticipant reads the screen's edges from this camera, so it must be set before the
  // first party.
  if (!sceneCamera) sceneCamera = RoomBase::Instance().GameCamera();
}

bool CelebrationSequenceBase::TryStartCelebration(AnimalBehaviour& star, CelebrationTypes /*celebrationType*/) {
  // The running party is tested first, since a successful set-up overwrites its type and count and
  // clears the hat data.
  if (isInProgress || !TrySetUpCelebrationEvent(star.Object().Position().x)) return false;
  StartSequence(star);
  return true;
}

bool CelebrationSequenceBase::TrySetUpCelebrationEvent(float animalPositionX) {
  // Strict at both ends: with a span of -5 to 5, a creature at 5 is outside. A formation that
  // ignores its boundaries hides those after it in the list.
  const auto formation = std::ranges::find_if(formations, [=](const AnimalsFormation& each) {
    const Vec2 span = each.RoomBoundaries();
    return each.IgnoreBoundaries() || (span.x < animalPositionX && animalPositionX < span.y);
  });
  if (formation == formations.end()) return false;
  currentType = formation->Type();
  isInProgress = true;
  // The main creature itself. ManageParticipants adds the guests, so three of them make 4.
  walkingAnimals = 1;
  hatManager->ClearData();
  MusicController::Instance().PlayCelebrationMusic(currentType);
  return true;
}

const AnimalsFormation& CelebrationSequenceBase::CurrentFormation() const {
  const auto found = std::ranges::find(formations, currentType, &AnimalsFormation::Type);
  // Without a match the index equals the size, and at() throws rather than reading past the end.
  return formations.at(static_cast<size_t>(found - formations.begin()));
}

bool CelebrationSequenceBase::IsGardenAreaUnlocked() const {
  // In a room with another kind of display the cast gives null, and the answer is false.
  const auto* display = dynamic_cast<const ItemsDisplayMainRoom*>(&RoomBase::Instance().ItemsDisplay());
  return display && display->IsJumperUnlockableItemUnlocked(UnlockableItemType::Drums);
}

void CelebrationSequenceBase::ActivateColliders(bool isActivated, Vec3 position) const {
  for (const Ref<Collider>& zone : colliders) {
    zone->Object().SetPosition(position);
    zone->Object().SetActive(isActivated);
  }
}

void CelebrationSequenceBase::EndSequence() {
  if (animal) ResetParticipant(*animal);
  ActivateColliders(false, Vec3(0));
  particlesController->StopConfettiParticles();
  // The next party fills its line-up from the first slot again.
  positionSlot = 0;
  randomPositionX = 0;
  // OnMoveToPositionComplete watches this flag: once it is false, the dance loop ends and the
  // guest goes on to LeaveParty.
  isInProgress = false;
  walkingAnimals = 0;
  MusicController::Instance().FadeOutCelebrationMusic(currentType);
  SequenceControllerBase::EndSequence();
}

void CelebrationSequenceBase::TryUnloadHats() {
  if (!isInProgress) return;
  hatManager->RemoveAllHats(participants, animal);
  isInProgress = false;
}
