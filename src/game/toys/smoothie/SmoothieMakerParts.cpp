/*
 * Gives the fruits their sounds, and turns a touch on the button into a click and a request to
 * blend.
 */
#include "game/toys/smoothie/SmoothieMakerParts.h"

#include "engine/base/maths/Random.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/smoothie/ToySmoothieMaker.h"

REGISTER(SmoothieMakerFruit)
REGISTER(SmoothieMakerButton)

namespace {

constexpr float MAX_APPEAR_SOUND_DELAY = 0.25f;

}  // namespace

void SmoothieMakerFruit::Show(float delay, float alpha) {
  DraggableToyPart::Show(delay, alpha);
  // The random delay is separate from `delay`, so fruits shown together are not heard as one.
  PlaySoundAt(*this, SecondRoomToysSounds::SmoothieMakerFruitAppear,
              {.delay = Random::Range(0.f, MAX_APPEAR_SOUND_DELAY)});
}

void SmoothieMakerFruit::PlayPartPlacementSound() {
  PlaySoundAt(*this, SecondRoomToysSounds::SmoothieMakerFruitPlaced);
}

void SmoothieMakerButton::OnTouch(const SharedTouch& /*touch*/) {
  PlaySoundAt(*smoothieMaker, SecondRoomToysSounds::SmoothieMakerButton);
  smoothieMaker->PlayButtonClick();
  // Turned away by the maker while it works or has no rider; the click is still seen and heard.
  smoothieMaker->StartBlending();
}
