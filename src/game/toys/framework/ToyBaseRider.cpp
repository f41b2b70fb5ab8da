// What a toy may do to its rider, and giving it all back.
#include "engine/physics/2d/Collider2D.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/motion/FollowObject.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/framework/ToyBase.h"

// Only to be called while there is a rider, as are the pivot and carrying helpers below when they
// have work to do.
const AnimalAnimationsData& ToyBase::Anims() const { return animal->Anims(); }

// Puts the creature's body on the snap point. While the pivot is raised the visuals hang
// PIVOT_HEIGHT below the body, so the body goes that much higher for the visuals to land on the
// point.
void ToyBase::SnapAnimal() {
  const GameObject& snap = SnapPoint();
  animal->Object().SetPosition(snap.Position() + snap.Up() * (isPivotRaised ? PIVOT_HEIGHT : 0));
  animal->Object().SetRotation(snap.Rotation());
}

// Lifts the body and lowers the visuals by the same distance, so the creature looks unmoved but
// now turns about a higher point. The flag keeps a second call from lifting it twice. At a world
// scale of 0.5 the local offset is twice PIVOT_HEIGHT.
void ToyBase::RaiseAnimalPivot() {
  if (std::exchange(isPivotRaised, true)) return;
  GameObject& body = animal->Object();
  body.Translate(body.Up() * PIVOT_HEIGHT);
  // In the creature's own units, of which a Baby's are smaller.
  animal->VisualRoot().SetLocalPosition(-Math::UP * PIVOT_HEIGHT / body.WorldScale().y);
}

void ToyBase::LowerAnimalPivot() {
  if (!std::exchange(isPivotRaised, false)) return;
  // The body moves to where the visuals are before their offset is cleared; the other way round
  // that place would be lost.
  animal->Object().SetPosition(animal->VisualRoot().Position());
  animal->VisualRoot().SetLocalPosition(Vec3(0));
}

void ToyBase::CarryAnimal(GameObject& carrier) {
  GameObject& body = animal->Object();
  // Only the first carrier records home and scale. Passing the creature on to another carrier must
  // not make the first one its home.
  if (!std::exchange(isCarrying, true)) {
    animalHome = body.Parent();
    animalScale = body.LocalScale();
  }
  body.SetParent(carrier);
}

void ToyBase::PutDownAnimal() {
  if (!std::exchange(isCarrying, false)) return;
  animal->Object().SetParent(animalHome);
  animal->Object().SetLocalScale(animalScale);  // The carrier may have swollen or shrunk meanwhile.
}

void ToyBase::IgnoreAnimalCollisions(bool ignore) {
  if (toyCollider) Physics::IgnoreCollision(*animal->sphereCollider, *toyCollider, ignore);
}

// The touch area is the collider beside the hover feedback. Without either, nothing happens.
void ToyBase::SetTouchAreaEnabled(bool isOn) {
  const Ref<Collider2D> area = hoverFeedback ? hoverFeedback->GetComponent<Collider2D>() : nullptr;
  if (area) area->SetEnabled(isOn);
}

// Hands back the former rider, or null if there was none; the toy is vacated either way.
Ref<AnimalBehaviour> ToyBase::ReleaseAnimal() {
  const Ref<AnimalBehaviour> rider = animal;
  if (rider) {
    // These helpers work through `animal` and its flags, so they must run before Vacate clears
    // both.
    LowerAnimalPivot();
    PutDownAnimal();
    IgnoreAnimalCollisions(false);
    if (shouldHideHatWhileInUse) TryShowHiddenHat();

    rider->FollowComponent().SetEnabled(false);
    rider->SetAnimationSpeed(1);
    rider->SetShadowHidden(false);
    // Undoes the tilt that SnapAnimal may have copied from the snap point.
    rider->Object().SetAngle(0);
    rider->DisableRotation();
    rider->sphereCollider->SetEnabled(true);
    rider->EnableRagdoll();
    rider->coolDownTimer->StartTimer(Object());
    rider->toy = nullptr;
    rider->RefreshTeleportMarker();
  }
  Vacate();
  return rider;
}

// Resets the toy's side only and moves no creature. It ends in Removed, not Empty, so
// OfferNearestFree still passes over a seat in this state.
void ToyBase::Vacate() {
  if (shouldDisableCollideableWhileInUse) SetTouchAreaEnabled(true);
  if (hoverFeedback) hoverFeedback->SetCanHover(true);
  animal = nullptr;
  isOccupied = isCarrying = isPivotRaised = jump = false;
  inactivityTimer = 0;
  SetState(ToyState::Removed);
}
