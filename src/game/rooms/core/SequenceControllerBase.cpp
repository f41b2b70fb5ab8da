/*
 * Keeps the star of a running show and the x where it began, and tells listeners of its start and
 * end. Derived sequences use the helpers to still the creatures that take part; listeners are
 * added and removed by owner, both events at once.
 */
#include "game/rooms/core/SequenceControllerBase.h"

#include "engine/animation/Tween.h"
#include "engine/physics/2d/Collider2D.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(SequenceControllerBase)

void SequenceControllerBase::AddSequenceCallbacks(const Tracked* owner, std::function<void(float)> onSequenceStarted,
                                                  std::function<void(float)> onSequenceFinished) {
  OnSequenceStarted.Add(owner, std::move(onSequenceStarted));
  OnSequenceFinished.Add(owner, std::move(onSequenceFinished));
}

void SequenceControllerBase::RemoveSequenceCallbacks(const Tracked* owner) {
  OnSequenceStarted.Remove(owner);
  OnSequenceFinished.Remove(owner);
}

void SequenceControllerBase::StartSequence(AnimalBehaviour& star) {
  animal = star;
  eventPositionX = star.Object().Position().x;
  OnSequenceStarted.Raise(eventPositionX);
}

void SequenceControllerBase::EndSequence() {
  // The star is let go before the event, so a listener finds none. It still gets the x from the
  // start, even if the creature has walked on since.
  animal = nullptr;
  OnSequenceFinished.Raise(eventPositionX);
}

void SequenceControllerBase::ToggleAnimalBehaviour(AnimalBehaviour& creature, bool isEnabled) {
  creature.SetEnabled(isEnabled);
  creature.sphereCollider->SetEnabled(isEnabled);
  creature.collideableCollider->SetEnabled(isEnabled);
}

void SequenceControllerBase::HoldParticipant(AnimalBehaviour& creature) {
  // Running tweens would go on moving a creature that is switched off, so they are cancelled as
  // well.
  Tween::CancelAll(creature);
  ToggleAnimalBehaviour(creature, false);
  creature.SetState(AnimalState::Waiting);
}
