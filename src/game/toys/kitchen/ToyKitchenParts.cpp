// What a tap does to the oven, the cabinets and the pot.
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "game/core/input/TouchableEvent.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/kitchen/ToyKitchen.h"
#include "game/toys/kitchen/book/KitchenToyUiManager.h"

using enum SecondRoomToysSounds;

namespace {

// Until the door is out of the way.
constexpr float OVEN_ITEM_DELAY = 0.17f;
constexpr float CABINET_ITEM_DELAY = 0.25f;
constexpr float CLOSING_HINGE_PITCH = 1.25f;
constexpr float BOIL_DELAY = 0.15f;
// The share of the cooking after which the lid flies off.
constexpr float BOILED_OVER = 0.9f;

}  // namespace

// Ties the touch of each part to its handler. The three doors go through ToggleDoor, while the pot
// has a course of its own in StartPotCooking.
void ToyKitchen::SubscribeToParts() {
  oven.touchable->TouchStartEvent.Add(this, &ToyKitchen::ToggleOven);
  cabinetLeft.touchable->TouchStartEvent.Add(this, &ToyKitchen::ToggleCabinetLeft);
  cabinetRight.touchable->TouchStartEvent.Add(this, &ToyKitchen::ToggleCabinetRight);
  pot.touchable->TouchStartEvent.Add(this, &ToyKitchen::StartPotCooking);
}

// A PartInteraction that is still waiting sets its part's collider again when it ends, going by
// IsEquipped() and not by the value given here.
void ToyKitchen::SetPartsEnabled(bool isOn) {
  for (const auto* part : {&oven, &cabinetLeft, &cabinetRight, &pot}) part->partCollider->SetEnabled(isOn);
}

void ToyKitchen::ToggleOven() {
  // Both tests read isOpen as it was before the tap, so they have to come before ToggleDoor, which
  // flips it.
  if (oven.isOpen) ui->HideOvenItem();
  if (!oven.isOpen && showOvenItem) ui->ShowOvenItem(OVEN_ITEM_DELAY);
  ToggleDoor(oven, OvenOpen, OvenClose);
}

void ToyKitchen::ToggleCabinetLeft() {
  if (cabinetLeft.isOpen) ui->HideCabinetItem();
  if (!cabinetLeft.isOpen && showCabinetItem) ui->ShowCabinetItem(CABINET_ITEM_DELAY);
  PlayHingeSound(cabinetLeft);
  ToggleDoor(cabinetLeft, CabinetLeftOpen, CabinetLeftClose);
}

void ToyKitchen::ToggleCabinetRight() {
  PlayHingeSound(cabinetRight);
  ToggleDoor(cabinetRight, CabinetRightOpen, CabinetRightClose);
}

void ToyKitchen::PlayHingeSound(const InteractableKitchenPart& cabinet) const {
  // The door has not been flipped yet: isOpen here means that it is about to close, which gives
  // the second sound at pitch 1.25 instead of 1.
  PlaySoundOfKind(cabinet.isOpen ? MainRoomToysSounds::RockingHorseBack : MainRoomToysSounds::RockingHorseForth,
                  {.customPitch = cabinet.isOpen ? CLOSING_HINGE_PITCH : 1});
}

void ToyKitchen::ToggleDoor(InteractableKitchenPart& part, SecondRoomToysSounds opening, SecondRoomToysSounds closing) {
  // A part passed here needs both its open and its close animation set, since the one that is
  // picked is unwrapped with value().
  const KitchenAnimation& swing = (part.isOpen ? part.close : part.open).value();
  PlaySoundOfKind(part.isOpen ? closing : opening);
  animationController->PlayAnimationOnTrack(swing);
  part.isOpen = !part.isOpen;
  StartRoutine(PartInteraction(&part, swing.Duration()));
}

// Meant for all doors at once: only those that were open play their closing swing, with no sound
// and no pause in their touches. The foods behind them are not hidden here.
void ToyKitchen::CloseOpenDoors() {
  for (InteractableKitchenPart* part : {&oven, &cabinetLeft, &cabinetRight}) {
    if (std::exchange(part->isOpen, false)) animationController->PlayAnimationOnTrack(part->close.value());
  }
}

// A part is deaf while it moves.
Routine ToyKitchen::PartInteraction(InteractableKitchenPart* part, float animDuration) {
  part->partCollider->SetEnabled(false);
  co_await Seconds(animDuration);
  // The visit may have ended during the wait, so the part hears touches again only if the kitchen
  // is still in use.
  part->partCollider->SetEnabled(IsEquipped());
}

void ToyKitchen::StartPotCooking() {
  const auto [duration, firstTap] = animationController->HandlePotTap();
  // The pot takes no taps for the whole animation, so a second cooking can't start on top of the
  // first.
  StartRoutine(PartInteraction(&pot, duration));
  if (firstTap) {
    PlaySoundOfKind(KitchenLidOpen);
    steamParticles->Play();
    ReactToPot(Anims().nodDirectional.left);
  } else {
    PlaySoundOfKind(KitchenLidClose);
    potSound.Play(*this, KitchenCooking, {.delay = BOIL_DELAY});
    // The burst of smoke and the creature's reaction share one moment: for an animation of 2
    // seconds, both come after 1.8.
    PlaySoundAt(*this, KitchenLidOpenSmoke, {.delay = BOILED_OVER * duration});
    StartRoutine(AnimalReactionToPot(BOILED_OVER * duration));
  }
}

Routine ToyKitchen::AnimalReactionToPot(float delay) {
  co_await Seconds(delay);
  // Stopped before the check below, so that the cooking sound ends even when the kitchen has been
  // left in the meantime.
  potSound.Stop();
  if (!IsEquipped()) co_return;
  steamParticles->Play();
  if (canReactToPot) ReactToPot(Anims().laugh);
}

void ToyKitchen::ReactToPot(const SpineAni& feeling) {
  animal->PlayAnimation(feeling);
  animal->QueueAnimation(Anims().idleDirectional.left, true);
  animal->QueueAnimation(Anims().neutral, true);
}
