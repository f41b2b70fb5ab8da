/*
 * Holds the animations as data, so that code asks for a member by name and gets both the clip and
 * the track it plays on. A plain member is one SpineAni; a directional one is a pair, from which
 * GetDirectionAnimation picks by the way the creature faces. Read fills them from the table after
 * spelling out its short lines. AnimalAnimationsList holds this resource and builds its reaction
 * lists from it, so a change of track in the table reaches those lists without a change in code.
 */
#pragma once

#include "game/creatures/animation/SpineAni.h"

// Every animation of the grown-up creatures, each with its track. The table is written as
//
//   skeleton: creatures/adult/Adult
//   idle: idle                  # on the Movement track
//   happy: happy Emotion
//   walkDirectional: walk*      # walkLeft and walkRight
class AnimalAnimationsData : public Resource {
 public:
  // The table gives the skeleton once, while a field wants it in its own reference, so the lines
  // are expanded before the base class reads them: walk* becomes the pair skeleton#walkLeft and
  // skeleton#walkRight. A line without a track falls to Movement, the first in AnimationTrack.
  void Read(const Node& document) override;

  // Body and emotions.
  SpineAni idle, neutral, happy, sad, inLove, surprise, talk, laugh, sigh, relief, whoops, eyesClose, tongueEyes,
      toungeOut, headShake, nod, wave, lookAround, hungry, sing, read, jump, squat, inTheAir, walk, sit, lay, playIdle,
      playCenter, youWon;
  // Eating.
  SpineAni chew, eat, eatStart, eatEnd, eatStartSide, drink, drink02, iceCreamEat;
  // What the kitchen's food does to them.
  SpineAni foodEat01, foodEat02, foodWait01, foodWait02, foodBurp, foodCleaning, foodSour, foodHot, foodCold,
      foodTasty01, foodTasty02;
  // Waiting.
  SpineAni waiting01, waiting02, waiting03, waitingLong;
  // Toys.
  SpineAni airplane, slide, tunnelWalk, tunnelJump, wash, basketStart, basketKick, clothesThrow, poolSlide,
      waterSlideClimb, waterSlideSlide, mushroomToyShower01, mushroomToyShower02, mushroomToyShower03,
      mushroomToyShower04, mushroomToyShower05, floatIdle01, floatIdle02, floatIdle03, dance01, dance02;
  // Lying, sleeping and sunbathing.
  SpineAni layIdle01, layIdle02, laySleepingStart, laySleepingIdle, laySleepingEnd, laySunbathingStart,
      laySunbathingIdle, laySunbathingEnd;
  // Celebrations.
  SpineAni blowOutCandles, eatCake;
  // The flying hat.
  SpineAni flyingHatAppear, flyingHatDisappear, flyingHatIdle, flyingHatPropellerSpin;
  // Those with a left and a right version.
  AnimalDirectionalAnimationData flyingHatMove, flyingHatSpin, fawn, headShakeDirectional, idleDirectional,
      nodDirectional, walkDirectional, waveDirectional, galopRun, swing, walkDizzy, idleSit, interested, sittingDrink01,
      sittingDrink02, sittingInterested, sitDirectional, petCatDirectional, playDirectional;

  // These names are the keys of the table, so renaming a member means renaming its line there too.
  // A new animation needs both its declaration above and its name here. The skeleton is not among
  // them, which is why Read takes it out of the fields.
  DESIGNER_FIELDS(AnimalAnimationsData, Resource, idle, neutral, happy, sad, inLove, surprise, talk, laugh, sigh,
                  relief, whoops, eyesClose, tongueEyes, toungeOut, headShake, nod, wave, lookAround, hungry, sing,
                  read, jump, squat, inTheAir, walk, sit, lay, playIdle, playCenter, youWon, chew, eat, eatStart,
                  eatEnd, eatStartSide, drink, drink02, iceCreamEat, foodEat01, foodEat02, foodWait01, foodWait02,
                  foodBurp, foodCleaning, foodSour, foodHot, foodCold, foodTasty01, foodTasty02, waiting01, waiting02,
                  waiting03, waitingLong, airplane, slide, tunnelWalk, tunnelJump, wash, basketStart, basketKick,
                  clothesThrow, poolSlide, waterSlideClimb, waterSlideSlide, mushroomToyShower01, mushroomToyShower02,
                  mushroomToyShower03, mushroomToyShower04, mushroomToyShower05, floatIdle01, floatIdle02, floatIdle03,
                  dance01, dance02, layIdle01, layIdle02, laySleepingStart, laySleepingIdle, laySleepingEnd,
                  laySunbathingStart, laySunbathingIdle, laySunbathingEnd, blowOutCandles, eatCake, flyingHatAppear,
                  flyingHatDisappear, flyingHatIdle, flyingHatPropellerSpin, flyingHatMove, flyingHatSpin, fawn,
                  headShakeDirectional, idleDirectional, nodDirectional, walkDirectional, waveDirectional, galopRun,
                  swing, walkDizzy, idleSit, interested, sittingDrink01, sittingDrink02, sittingInterested,
                  sitDirectional, petCatDirectional, playDirectional)
};
