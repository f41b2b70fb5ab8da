// Who comes to a party, where each stands, how it gets there and how it leaves.
#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/celebrations/CelebrationSequenceBase.h"
#include "game/progression/celebrations/effects/CelebrationHatsManager.h"
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"
#include "game/rooms/core/RoomBase.h"

namespace {

constexpr float MIN_ANIMAL_POS_Z_PICNIC = -0.78f;
// A guest at least this far from its slot is first brought nearer by TeleportParticipant.
constexpr float TELEPORT_DISTANCE = 6;
constexpr float TELEPORT_INITIAL_PICNIC_Z = 2.64f;

// A walk's time is also the speed of its steps.
constexpr float MINIMUM_ANIM_TIME_SCALE = 0.95f;
// In seconds. At the speeds below, a walk of more than 30.25 is always skipped and one of up to
// 16.5 never is; in between, the speed drawn decides.
constexpr float MAXIMUM_ANIM_TIME_SCALE = 5.5f;
constexpr float MIN_WALK_SPEED = 3;
constexpr float MAX_WALK_SPEED = 5.5f;

// The places of those for whom the line-up has none.
constexpr float MAX_RANDOM_POSITION_X = 5;
constexpr float RANDOM_POSITION_X_OFFSET = 0.25f;
constexpr float MIN_EXTRA_DEPTH = 0.8f;
constexpr float MAX_EXTRA_DEPTH = 3;
constexpr float ANIMAL_POS_Z_RANDOM = 1.5f;
constexpr float MAX_EXTRA_DEPTH_PICNIC = 1.4f;

constexpr float SIT_DOWN_DROP = 0.21f;
constexpr float SIT_DOWN_TIME = 0.15f;

}  // namespace

// The anchor has to be set before the guests are called, because TakeNextPlace reads the slots'
// positions from the formation.
void CelebrationSequenceBase::ManagePartyParticipants(Vec3 formationAnchorPosition) {
  DressForParty(*animal);
  CurrentFormation().SetAnchorPosition(formationAnchorPosition);
  ManageParticipants();
}

void CelebrationSequenceBase::ManageParticipants() {
  participants = RoomBase::Instance().AnimalsManager().Animals();
  std::erase_if(participants, [this](const auto& creature) { return !IsAnimalAbleToJoinParty(*creature); });
  // The nearest guests choose first and so get the first slots; creatures equally far away keep
  // the room's order.
  std::ranges::stable_sort(participants, {}, [this](const Ref<AnimalBehaviour>& creature) {
    return glm::distance(creature->Object().Position(), animal->Object().Position());
  });
  // All are counted before the first is placed, and ManageParticipant takes off those it turns
  // away. With the main creature and three guests the count is 4, and one refusal makes it 3.
  walkingAnimals += static_cast<int>(participants.size());
  for (const Ref<AnimalBehaviour>& participant : participants) ManageParticipant(*participant);
}

void CelebrationSequenceBase::AddParticipant(AnimalBehaviour& participant) {
  if (!isInProgress || !IsAnimalAbleToJoinParty(participant)) return;
  ++walkingAnimals;
  participants.emplace_back(participant);
  ManageParticipant(participant);
}

// A talking creature counts as free even when it could not use an item. The main creature is left
// out because TrySetUpCelebrationEvent has counted it already.
bool CelebrationSequenceBase::IsAnimalAbleToJoinParty(const AnimalBehaviour& creature) const {
  const bool isFree = creature.CanInteractWithItem() || creature.State() == AnimalState::Talking;
  return isFree && creature.isGrounded && animal != &creature && creature.IsEnabled() && !creature.IsInBeachPool();
}

// The guest's routine is handed over here, but its part begins only when Walk awaits it at the
// destination.
void CelebrationSequenceBase::ManageParticipant(AnimalBehaviour& participant) {
  const std::optional<Vec3> place = TakeNextPlace(participant);
  if (!place) {
    --walkingAnimals;
    return;
  }
  DressForParty(participant);
  MoveToPosition(participant, *place, OnMoveToPositionComplete(participant));
}

// Gives the guest its slot in the line-up or, when the slots are used up, a place beside the
// event. Empty means that it stays out of the party. With five slots, the sixth guest is the first
// to get a random place.
std::optional<Vec3> CelebrationSequenceBase::TakeNextPlace(AnimalBehaviour& participant) {
  const RoomBase& room = RoomBase::Instance();
  const Vec3 position = participant.Object().Position();
  const std::vector<Ref<GameObject>>& slots = CurrentFormation().AnimalPositions();
  // A guest sent into the pool would swim off, and sink out of sight while it is held for the party.
  if (positionSlot >= slots.size()) {
    // Extra guests are not teleported, so only those already in view are taken.
    if (!room.ObjIsInCameraArea(participant.Object())) return {};
    const Vec3 place = GetRandomPosition(position.x);
    if (room.IsInPool(place)) return {};
    return place;
  }

  // The slot is used up even if the checks below refuse it: this guest stays out, and the next one
  // tries the following slot.
  const Vec3 slot = slots[positionSlot++]->Position();
  if (slot.x < room.RoomEdgeLeftWithoutExt() || slot.x > room.RoomEdgeRightWithoutExt()) return {};
  const Vec3 place =
      RoomBase::FloorPoint(slot.x, IsInOpenGarden() ? std::max(slot.z, MIN_ANIMAL_POS_Z_PICNIC) : slot.z);
  if (room.IsInPool(place)) return {};
  // Must come before MoveToPosition, as Walk measures its distance from wherever the creature then
  // stands.
  if (glm::distance(place, position) >= TELEPORT_DISTANCE) TeleportParticipant(participant);
  return place;
}

// Steps outwards by 1 on the side the guest comes from. From 0 the distances are 1, 2, 3, 4, 5,
// then 1.25, 2.25 and so on to 5.25, and again from 1.25, so the second row stands in the gaps of
// the first. Both sides share the counter.
Vec3 CelebrationSequenceBase::GetRandomPosition(float animalX) {
  if (randomPositionX >= MAX_RANDOM_POSITION_X) randomPositionX = RANDOM_POSITION_X_OFFSET;
  randomPositionX += 1;
  const float depth = Random::Range(MIN_EXTRA_DEPTH, MAX_EXTRA_DEPTH);
  // Indoors this gives -2.2 to 0. In the garden the depth is divided by 1.5 and capped, which
  // gives about -1.37 to -0.5; every draw above 2.1 lands on the cap.
  const float z = IsInOpenGarden()
                      ? std::min(depth / ANIMAL_POS_Z_RANDOM, MAX_EXTRA_DEPTH_PICNIC) + ANIMAL_POS_Z_OFFSET_PICNIC
                      : depth + ANIMAL_POS_Z_OFFSET;
  return RoomBase::FloorPoint(eventPositionX + (animalX > eventPositionX ? randomPositionX : -randomPositionX), z);
}

// Brings the creature in to the nearer edge of the view; one already between the edges keeps its
// x. In the garden, one at x = -40 is past the bridge's end and is put at -54 instead.
void CelebrationSequenceBase::TeleportParticipant(AnimalBehaviour& participant) const {
  const Vec3 position = participant.Object().Position();
  const bool isInGarden = IsInOpenGarden();
  const bool isStandingOnBridge = isInGarden && position.x > BRIDGE_END_POINT_X;
  const float onScreenX =
      Math::Clamp(position.x, sceneCamera->ViewportToWorld({0, 0, 1}).x, sceneCamera->ViewportToWorld({1, 0, 1}).x);
  participant.Object().SetPosition(RoomBase::FloorPoint(isStandingOnBridge ? BRIDGE_END_POINT_X : onScreenX,
                                                        isInGarden ? TELEPORT_INITIAL_PICNIC_Z : position.z));
}

void CelebrationSequenceBase::MoveToPosition(AnimalBehaviour& creature, Vec3 destination, Routine onCompleteMove) {
  ResetAnimationAllTracks(creature);
  HoldParticipant(creature);
  // Not awaited, so the caller goes on at once and the guests walk at the same time.
  StartRoutine(Walk(creature, destination, std::move(onCompleteMove)));
}

Routine CelebrationSequenceBase::Walk(Ref<AnimalBehaviour> creature, Vec3 destination, Routine onCompleteMove) {
  const Vec3 start = creature->Object().Position();
  const float speed = Random::Range(MIN_WALK_SPEED, MAX_WALK_SPEED);
  // Any walk shorter than 2.85 takes the minimum time, even at the slowest speed.
  const float time = std::max(glm::distance(start, destination) / speed, MINIMUM_ANIM_TIME_SCALE);
  if (time > MAXIMUM_ANIM_TIME_SCALE || start == destination) {
    creature->Object().SetPosition(destination);
  } else {
    const Direction heading = destination.x < start.x ? Direction::Left : Direction::Right;
    creature->animList->TrackMovement()->setTimeScale(time);
    creature->PlayAnimation(creature->Anims().walkDirectional.GetDirectionAnimation(heading), true);
    co_await Tween::Move(creature, destination, time).Finished();
  }
  // The creature may vanish during the walk. Its routine, which would have taken it off the count,
  // then cannot run, so that is done here, or the main creature would wait for it for ever.
  if (creature) {
    co_await std::move(onCompleteMove);
  } else {
    --walkingAnimals;
  }
}

void CelebrationSequenceBase::PrepareAnimalForSequence(AnimalBehaviour& creature) {
  // One that joined in the last seconds may arrive after the end.
  if (walkingAnimals > 0) --walkingAnimals;
  // Undoes the scale set in Walk: after a walk of 4 seconds, the dances would otherwise play four
  // times too fast.
  creature.animList->TrackMovement()->setTimeScale(1);
  ResetAnimationAllTracks(creature);
}

// If the party ended during the walk, the condition is false at once and the guest leaves without
// dancing.
Routine CelebrationSequenceBase::OnMoveToPositionComplete(Ref<AnimalBehaviour> guest) {
  TakePlace(*guest);
  co_await PlayAnimationWhile(
      guest, [this] { return isInProgress; }, GetDefaultTrack());
  co_await LeaveParty(guest);
}

void CelebrationSequenceBase::TakePlace(AnimalBehaviour& guest) {
  PrepareAnimalForSequence(guest);
  if (!IsInOpenGarden()) return;
  guest.PlayAnimation(guest.Anims().sit, true);
  Tween::MoveY(guest, guest.Object().Position().y - SIT_DOWN_DROP, SIT_DOWN_TIME);
}

Routine CelebrationSequenceBase::LeaveParty(Ref<AnimalBehaviour> guest) {
  if (guest && IsInOpenGarden()) {
    guest->PlayAnimation(guest->Anims().idle, true);
    guest->PlayAnimation(guest->Anims().happy, true);
    // Stops a sitting-down move that may still be running, so that two moves do not pull at the
    // height together.
    Tween::CancelAll(guest);
    // The height is worked out from the floor rather than by adding the drop back, so it is right
    // even if the guest had sunk only halfway.
    co_await Tween::MoveY(guest, RoomBase::GetYFromZ(guest->Object().Position().z), SIT_DOWN_TIME).Finished();
  }
  // Tested again, as the guest may have vanished while it was getting up.
  if (guest) ResetParticipant(*guest);
}

// Used for the main creature by EndSequence and for a guest by LeaveParty. The creature's own
// behaviour is switched on last, once pose, state and hat are settled.
void CelebrationSequenceBase::ResetParticipant(AnimalBehaviour& creature) const {
  ResetAnimationAllTracks(creature);
  creature.PlayAnimation(creature.Anims().idle, true);
  creature.SetState(AnimalState::Waiting);
  hatManager->TryRemoveHat(creature);
  PlayClothesParticles(creature);
  ToggleAnimalBehaviour(creature, true);
}

void CelebrationSequenceBase::DressForParty(AnimalBehaviour& creature) const {
  hatManager->PutHatOnAnimal(creature);
  PlayClothesParticles(creature);
}

void CelebrationSequenceBase::PlayClothesParticles(const AnimalBehaviour& creature) const {
  particlesController->PlayHatParticles(creature);
  particlesController->PlayMaskParticles(creature);
}
