/*
 * Gives boxes their shared life: growing in, swelling or bobbing, and opening once. The derived
 * class supplies Open and calls Claim and Vanish from it. Its OnStart has to set the floating flag
 * before calling this one, which draws the wave from it.
 */
#include "game/progression/gifts/GiftboxBase.h"

#include "engine/base/maths/Random.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(GiftboxBase)

namespace {

constexpr float WAVE_START = 0.5f;
constexpr double QUARTER_TURN = 90 * Math::DEG_TO_RAD;

// A floating box draws its own wave from these ranges, so that no two bob alike.
constexpr Vec2 FLOATING_WAVE_FREQ{1.74f, 2.19f};
constexpr Vec2 FLOATING_WAVE_SIZE{0.85f, 1.28f};
constexpr Vec3 FLOATING_LIFT{0, 0.1f, 0};
constexpr float FLOATING_TILT = -0.2f;

constexpr float RATTLE_VOLUME = 0.3f;

}  // namespace

void GiftboxBase::OnCreate() {
  Object().SetLocalScale(0);
  // Kept as the base for the swell, so that each frame multiplies the starting value and not the
  // previous frame's result.
  if (scaleByZ) startZScale = scaleByZ->scaleMultiplier;
}

void GiftboxBase::OnStart() {
  SpawnStars(Object().Position());
  // Other boxes keep the designer's wave.
  if (!isFloatingOnBeachPool) return;
  sinWaveFreq = Random::Range(FLOATING_WAVE_FREQ.x, FLOATING_WAVE_FREQ.y);
  sinWaveSize = Random::Range(FLOATING_WAVE_SIZE.x, FLOATING_WAVE_SIZE.y);
}

void GiftboxBase::OnUpdate() {
  scale = Math::SmoothDamp(scale, 1, scaleVelocity, scaleSmoothTime);
  Object().SetLocalScale(scale);
  if (!scaleByZ) return;

  // A full wave takes 4 / sinWaveFreq seconds: one second at the default of 4.
  const auto wave = static_cast<float>(std::sin(sinWaveFreq * (Time::Now() - WAVE_START) * QUARTER_TURN));
  // Runs from 1 to 1 + sinWaveSize, so a size of 0.08 swells the box by at most 8 percent and
  // never shrinks it.
  const float swell = 1 + sinWaveSize * (wave + 1) / 2;
  if (isFloatingOnBeachPool) {
    scaleByZ->Object().SetLocalPosition(FLOATING_LIFT * swell);
    // At a swell of 1 the tilt is -0.2 * (6 - 5) = -0.2, at 1.5 it is -0.2 * (6 - 7.5) = 0.3, so
    // the box rocks to both sides.
    scaleByZ->Object().SetLocalAngle(FLOATING_TILT * (6 - 5 * swell));
  } else {
    scaleByZ->scaleMultiplier = swell * startZScale;
  }
}

void GiftboxBase::OnTouch(const SharedTouch& /*touch*/) {
  // The flag is set before Open runs, so a second touch cannot claim the gift again.
  if (std::exchange(isOpened, true)) return;
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen);
  Open();
}

void GiftboxBase::Claim() const { GiftsDataManager::Instance().RemoveGiftAndSave(*giftData); }

void GiftboxBase::Vanish() {
  RoomBase::Instance().ExtendRoom(true);
  Object().Destroy();
}

void GiftboxBase::SpawnStars(Vec3 position) { Instantiate(RoomBase::Instance().StarEffect(), {.position = position}); }

void GiftboxBase::Rattle() {
  if (isOpened || !RoomBase::Instance().ObjIsInCameraArea(Object())) return;
  SoundController::Instance().PlayInteractionSound(
      InteractionSounds::BoxRattle, {.volume = RATTLE_VOLUME, .isSpatial = true, .positionX = Object().Position().x});
}
