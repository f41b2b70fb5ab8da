/*
 * Holds the cat's clips as the fields of one resource, so that what plays for what is set as data
 * and not in code. Each clip is typed by CatAnimTrack, whose values also serve CatAnimationsList
 * as indices when it fetches its tracks. CatAnimationsList reaches the resource through an asset
 * reference and copies some clips into its lists for random picks, while the coat code plays
 * others straight from it. The methods only hand out const references and change nothing.
 */
#pragma once

#include "game/creatures/animation/SpineAni.h"

// The cat's body, the sheep it dreams of, and the flies round a dirty coat.
NAMED_ENUM(CatAnimTrack, Main, Secondary, Tertiary)

using CatSpineAni = SpineAniBase<CatAnimTrack>;

// Which of the cat's own clips plays for what, and on which track. The order of the fields is the table's.
class CatAnimationsData : public Resource {
 public:
  // A new clip needs a field here and the same name in DESIGNER_FIELDS below, at the same place in
  // both, since the table goes by order. The fields are public, and CatAnimationsList::Init and
  // the coat read them directly.
  CatSpineAni happy01, happy02, idleSitting, idleStanding, inAir01, inAir02, jumpBegin, jumpEnd, jumpInAir, jumpFull,
      play01, play02, play03, play04, play03Transition, sad01, sad02, fallAsleep, sleep01, sleep02, sleep03, sleep04,
      wakeUp, walk, run, drink, eatCookie, eatFood, sleepSheepIdle, sleepSheepDisappear, interactionDance,
      interactionWormDance, interactionFawn, interactionJump, interactionNod, interactionPet, interactionTalk, wash01,
      wash02, wash03, washJumpLeft, washShakeOff, dirtSkinFlies;

  // This and the getters after it return a reference into the resource, so it is good only while
  // the resource lives. Copy the clip to keep it longer.
  const CatSpineAni& Happy01() const { return happy01; }
  const CatSpineAni& Happy02() const { return happy02; }
  const CatSpineAni& IdleSitting() const { return idleSitting; }
  const CatSpineAni& IdleStanding() const { return idleStanding; }
  const CatSpineAni& InAir01() const { return inAir01; }
  const CatSpineAni& InAir02() const { return inAir02; }
  const CatSpineAni& JumpBegin() const { return jumpBegin; }
  const CatSpineAni& JumpEnd() const { return jumpEnd; }
  const CatSpineAni& JumpInAir() const { return jumpInAir; }
  const CatSpineAni& JumpFull() const { return jumpFull; }
  const CatSpineAni& Play01() const { return play01; }
  const CatSpineAni& Play02() const { return play02; }
  const CatSpineAni& Play03() const { return play03; }
  const CatSpineAni& Play04() const { return play04; }
  const CatSpineAni& Play03Transition() const { return play03Transition; }
  const CatSpineAni& Sad01() const { return sad01; }
  const CatSpineAni& Sad02() const { return sad02; }
  const CatSpineAni& FallAsleep() const { return fallAsleep; }
  const CatSpineAni& Sleep01() const { return sleep01; }
  const CatSpineAni& Sleep02() const { return sleep02; }
  const CatSpineAni& Sleep03() const { return sleep03; }
  const CatSpineAni& Sleep04() const { return sleep04; }
  const CatSpineAni& WakeUp() const { return wakeUp; }
  const CatSpineAni& Walk() const { return walk; }
  const CatSpineAni& Run() const { return run; }
  const CatSpineAni& Drink() const { return drink; }
  const CatSpineAni& EatCookie() const { return eatCookie; }
  const CatSpineAni& EatFood() const { return eatFood; }
  const CatSpineAni& SleepSheepIdle() const { return sleepSheepIdle; }
  const CatSpineAni& SleepSheepDisappear() const { return sleepSheepDisappear; }
  const CatSpineAni& InteractionDance() const { return interactionDance; }
  const CatSpineAni& InteractionWormDance() const { return interactionWormDance; }
  const CatSpineAni& InteractionFawn() const { return interactionFawn; }
  const CatSpineAni& InteractionJump() const { return interactionJump; }
  const CatSpineAni& InteractionNod() const { return interactionNod; }
  const CatSpineAni& InteractionPet() const { return interactionPet; }
  const CatSpineAni& InteractionTalk() const { return interactionTalk; }
  // Loops under the shower. The numbers do not follow the order of the bath: wash02 goes with the
  // brush and wash03 with the shampoo.
  const CatSpineAni& Wash01() const { return wash01; }
  const CatSpineAni& Wash02() const { return wash02; }
  const CatSpineAni& Wash03() const { return wash03; }
  const CatSpineAni& WashJumpLeft() const { return washJumpLeft; }
  // Plays once when a clean cat leaves the bath, with idleSitting queued behind it.
  const CatSpineAni& WashShakeOff() const { return washShakeOff; }
  // Loops from Cat::ShowFlies on. The coat hides the flies through the alpha of their slots and
  // leaves the clip running.
  const CatSpineAni& DirtSkinFlies() const { return dirtSkinFlies; }

  // Names each field above, in the order of their declaration.
  DESIGNER_FIELDS(CatAnimationsData, Resource, happy01, happy02, idleSitting, idleStanding, inAir01, inAir02, jumpBegin,
                  jumpEnd, jumpInAir, jumpFull, play01, play02, play03, play04, play03Transition, sad01, sad02,
                  fallAsleep, sleep01, sleep02, sleep03, sleep04, wakeUp, walk, run, drink, eatCookie, eatFood,
                  sleepSheepIdle, sleepSheepDisappear, interactionDance, interactionWormDance, interactionFawn,
                  interactionJump, interactionNod, interactionPet, interactionTalk, wash01, wash02, wash03,
                  washJumpLeft, washShakeOff, dirtSkinFlies)
};
