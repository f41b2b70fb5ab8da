/*
 * Passes creatures that enter the trigger to the party's controller. The tag is tested first, so
 * other colliders need no component lookup.
 */
#include "game/progression/celebrations/effects/CelebrationColliderDetector.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/celebrations/CelebrationSequenceBase.h"

REGISTER(CelebrationColliderDetector)

void CelebrationColliderDetector::OnTriggerEnter(Collider& other) {
  if (!other.Object().HasTag(AnimalBehaviour::TAG_FILTER)) return;
  if (const Ref<AnimalBehaviour> guest = other.GetComponent<AnimalBehaviour>())
    celebrationController->AddParticipant(*guest);
}
