/*
 * Decides what comes of a bump between two creatures and keeps the talk going afterwards. Meet
 * sorts the cases by state, BeginCommunication chooses between a talk and a mere collision by the
 * angle between the two, and OnUpdate moves the shared dialog on and runs down the quiet time.
 */
#include "game/creatures/adult/meetings/AnimalMeetings.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/adult/meetings/AnimalDialog.h"
#include "game/rooms/scenes/SecondRoom.h"

REGISTER(AnimalMeetings)

void AnimalMeetings::OnUpdate() {
  if (dialog) dialog->Update();
  const bool walks = animal->State() == AnimalState::Walking || animal->State() == AnimalState::Dizzy;
  if (walks && IsQuiet()) ignoreCollisionTimer -= Time::Delta();
}

void AnimalMeetings::Meet(AnimalBehaviour& other) {
  const RoomBase& room = RoomBase::Instance();
  if (!other.IsEnabled() || !other.IsWalkingOrWaiting()) return;
  if (!room.ObjIsInCameraArea(Object()) || !room.ObjIsInCameraArea(other.Object())) return;
  if (animal->IsWalkingOrWaiting()) {
    // One that has just talked is not drawn into the next talk either, or the creatures in view would never part.
    if (other.GetComponent<AnimalMeetings>()->IsQuiet()) return;
    BeginCommunication(other);
  } else if (animal->State() == AnimalState::Dragging) {
    animal->AnimalCollision();
    other.AnimalCollision();
  }
}

bool AnimalMeetings::IsInBusyKitchen() const {
  // In any other room the cast gives an empty reference, and the answer is no.
  const Ref<SecondRoom> room = RoomBase::Current().As<SecondRoom>();
  return room && room->KitchenArea().IsActive() && room->KitchenArea().Holds(Object().Position().x);
}

void AnimalMeetings::BeginCommunication(AnimalBehaviour& other) {
  if (IsInBusyKitchen() || !animal->CanInteract() || !other.CanInteract()) return;
  const Vec3 way = Math::Normalized(other.Object().Position() - Object().Position());
  // Rounding can leave x a hair above 1, where acos gives no number. An offset of (1, 0, 0.5)
  // makes about 27 degrees and starts a talk; (1, 0, 1) makes 45 and does not.
  const float angle = std::acos(Math::Clamp(way.x, -1, 1)) * Math::RAD_TO_DEG;
  if (angle >= minCommunicateAngle && angle <= maxCommunicateAngle) {
    animal->AnimalCollision();
    other.AnimalCollision();
    return;
  }
  dialog = std::make_shared<AnimalDialog>();
  other.GetComponent<AnimalMeetings>()->dialog = dialog;
  // Near 0 degrees the other stands to the right, so this one takes the left side; near 180 they
  // change places.
  angle < minCommunicateAngle ? dialog->Init(*animal, other) : dialog->Init(other, *animal);
}
