/*
 * Moves a creature along two straight stretches with a jump at the hatch between them.
 * `EquipedUpdate` chooses between crawling and jumping, and the crawl's position comes from the
 * time spent in the toy.
 */
#include "game/toys/tunnel/ToyTunnel.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToyTunnel)

namespace {

constexpr float SOUND_DELAY = 1.15f;
// The squat before the jump, as a share of the jump's own length.
constexpr float SQUAT_PHASE = 0.3f;

}  // namespace

void ToyTunnel::EndEquip() {
  ToyBase::EndEquip();
  midpointReached = false;
  StartCrawling();
  PlaySoundAt(*this, MainRoomToysSounds::ToyTunnel, {.delay = SOUND_DELAY});
}

void ToyTunnel::EquipedUpdate() {
  // The base update is skipped during the stop, so the crawl goes on afterwards from the middle.
  if (midpointReached && midPointAnimTimer < midPointAnimationTimer) return AnimateJump();
  ToyBase::EquipedUpdate();
  // The base update may have ended the visit, and then there is nothing left to move.
  if (!IsEquipped()) return;

  // Runs from 0 to 2. With a `timeInToy` of 4, second 1 gives 0.5, half way to the hatch, and
  // second 3 gives 1.5, half way from there to the end.
  const float halves = equipedTimer / (timeInToy / 2);
  animal->Object().SetPosition(midpointReached ? Math::Lerp(midPoint->Position(), endSnap->Position(), halves - 1)
                                               : Math::Lerp(SnapPoint().Position(), midPoint->Position(), halves));
  if (!midpointReached && halves >= 1) StartJump();
}

void ToyTunnel::StartCrawling() {
  animal->PlayAnimation(Anims().tunnelWalk, true);
  if (animator) animator->Play("Crawl");
}

void ToyTunnel::StartJump() {
  midpointReached = true;
  midPointAnimTimer = 0;
  animal->PlayAnimation(Anims().squat);
  animal->QueueAnimation(Anims().tunnelJump, true);
  if (animator) animator->Play("Peekaboo");
}

void ToyTunnel::AnimateJump() {
  midPointAnimTimer += Time::Delta();
  // At a speed of 1.5 the creature squats for 0.2 seconds, lands at about 0.87 and waits out the
  // rest of the second.
  const float phase = Math::Clamp01(midPointAnimTimer * trampolineJumpSpeed - SQUAT_PHASE);
  const Vec3 place = midPoint->Position();
  animal->Object().SetPosition(MathHelper::Parabola(place, place, trampolineJumpHeight, phase));
  if (midPointAnimTimer >= midPointAnimationTimer) StartCrawling();
}

void ToyTunnel::BeginRemove() {
  animal->ResetTracks();
  EndRemove();
}

void ToyTunnel::EndRemove() {
  if (animator) animator->Play("Rest");
  ToyBase::EndRemove();
  SetEmpty();
}
