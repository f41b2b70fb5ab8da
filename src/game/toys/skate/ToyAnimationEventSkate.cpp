#include "game/toys/skate/ToyAnimationEventSkate.h"

#include "game/core/audio/PlacedSound.h"
#include "game/toys/skate/ToySkate.h"

REGISTER(ToyAnimationEventSkate)

namespace {

// The board hangs at the top for a moment before it is heard rolling down.
constexpr float ROLL_SOUND_DELAY = 0.25f;

}  // namespace

void ToyAnimationEventSkate::Reset() {
  cyclesCompleted = 0;
  isCycleCompleted = false;
}

void ToyAnimationEventSkate::ChangeWheelDirection(int direction) {
  PlaySoundAt(*this, MainRoomToysSounds::SkateboardRide, {.delay = ROLL_SOUND_DELAY});
  skate->FaceDirection(direction);
}

void ToyAnimationEventSkate::ResetTrickNumber() { skate->SetTrick(0); }

void ToyAnimationEventSkate::BeginInAirAnim() { skate->ShowInAir(true); }

void ToyAnimationEventSkate::EndInAirAnim() { skate->ShowInAir(false); }
