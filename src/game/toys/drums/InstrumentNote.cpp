/*
 * Gives a note its puff, its sound placed by the note's x position and its scale animation, all
 * from one call of Play.
 */
#include "game/toys/drums/InstrumentNote.h"

#include "engine/scene/building/Template.h"
#include "game/core/animators/LerpScale.h"
#include "game/core/audio/SoundController.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(InstrumentNote)

namespace {

// In the note's own space, as TransformPoint takes it.
constexpr Vec3 PUFF_OFFSET{0, 0, -0.5f};

}  // namespace

void InstrumentNote::Play() {
  Instantiate(RoomBase::Instance().PoofEffect(),
              {.parent = Object(), .position = Object().TransformPoint(PUFF_OFFSET)});
  SoundController::Instance().PlayAudioClip(clipNote, {.isSpatial = true, .positionX = Object().Position().x});
  lerpScale->StartLerp();
}
