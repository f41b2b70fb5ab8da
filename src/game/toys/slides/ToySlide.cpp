/*
 * Lets an animator move the snap pivot and sticks the creature to it late in each frame. Init
 * records the pivot's resting transform, BeginEquip restores it for the next rider, and EndEquip
 * starts the slide. The ride then ends by a timer set against the animation's length, not by an
 * event from the animator.
 */
#include "game/toys/slides/ToySlide.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToySlide)

namespace {

// The rider lets go just before the snap point stops.
constexpr float EARLY_RELEASE = 0.09f;
constexpr float SLIDE_VOLUME = 0.7f;

}  // namespace

void ToySlide::OnLoaded() {
  ToyBase::OnLoaded();
  // Checked on loading, because each ride uses both without a further check.
  if (!animator || slideAnimation.empty()) throw BadContent("a slide needs an animator and its slideAnimation");
}

void ToySlide::Init() {
  ToyBase::Init();
  toySnapInitialLocalPosition = toySnapPivot->LocalPosition();
  toySnapInitialLocalEulerAngles = toySnapPivot->LocalEulerAngles();
  toySnapInitialLocalScale = toySnapPivot->LocalScale();
}

// A slide of 2 seconds ends the ride after 1.91.
float ToySlide::SlideAnimationDuration() const { return animator->LengthOf(slideAnimation) - EARLY_RELEASE; }

void ToySlide::BeginEquip(AnimalBehaviour& obj) {
  animator->Stop();  // The last rider may have left half way.
  toySnapPivot->SetLocalPosition(toySnapInitialLocalPosition);
  toySnapPivot->SetLocalEulerAngles(toySnapInitialLocalEulerAngles);
  toySnapPivot->SetLocalScale(toySnapInitialLocalScale);
  // Called last, so that the base begins with the snap point already back at its start, not where
  // the last ride left it.
  ToyBase::BeginEquip(obj);
}

void ToySlide::EndEquip() {
  ToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
  animal->PlayAnimation(slideDirection == Direction::Right ? Anims().slide : Anims().poolSlide, true);
  // Takes over if the creature's slide animation runs out before the ride does.
  animal->QueueAnimation(Anims().idle);
  animator->Play(slideAnimation);
  PlaySoundAt(*this, MainRoomToysSounds::SlideDown, {.volume = SLIDE_VOLUME});
}

void ToySlide::EquipedUpdate() {
  equipedTimer += Time::Delta();
  if (equipedTimer >= SlideAnimationDuration()) BeginRemove();
}

// After the animator, so that the rider is never a frame behind.
void ToySlide::OnLateUpdate() {
  if (animal && IsEquipped()) SnapAnimal();
}
