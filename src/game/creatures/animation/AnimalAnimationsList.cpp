/*
 * Sets up a creature's tracks and puts together the lists from which its reactions are drawn. Init
 * has to come before anything is played, since the controller and its tracks are made there. The
 * list methods need only the two data assets and build a new vector at each call, so a caller may
 * keep or change what it gets. The two random methods at the end pick a gesture for a talk and
 * return its version for the given direction.
 */
#include "game/creatures/animation/AnimalAnimationsList.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(AnimalAnimationsList)

using List = AnimalAnimationsList::List;

Ref<SpineAnimationsController> AnimalAnimationsList::Init(Ref<SkeletonAnimation> skeleton) {
  const Ref<SpineAnimationsController> controller = CreateActions(skeleton);
  // Asking for a track makes it, so all three exist, each with an empty animation, before anyone
  // plays on them. CreateActions must have run by now, as TrackOf goes through its controller.
  for (AnimationTrack track : EnumValues<AnimationTrack>()) TrackOf(track);
  return controller;
}

List AnimalAnimationsList::ActionClickEmotions() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.inLove, all.happy, all.surprise};
}

List AnimalAnimationsList::ActionOnCollisionEmotions() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.happy, all.surprise, all.eyesClose, all.tongueEyes};
}

List AnimalAnimationsList::ActionCommunicationEmotions() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.inLove, all.talk,      all.surprise,   all.neutral, all.happy,
          all.sad,    all.toungeOut, all.tongueEyes, all.laugh,   all.jump};
}

List AnimalAnimationsList::ScalesReactionEmotions() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.inLove, all.tongueEyes, all.surprise, all.happy, all.laugh};
}

List AnimalAnimationsList::WaitingAnimations() const {
  return {animationsData->waiting01, animationsData->waitingLong};
}

List AnimalAnimationsList::DressUpAnimations() const {
  List reactions;
  for (const auto& [style, timedAnimations] : dressUpAnimationsData->TypeSpecificAnimations()) {
    // Each style goes in at the front but keeps its own order: a1, a2 followed by b1, b2 ends up
    // as b1, b2, a1, a2.
    auto place = reactions.begin();
    for (const AnimationWithSoundTime& timed : timedAnimations) {
      // An insert may move the vector's storage, so the next place is worked out from what it
      // returns.
      place = reactions.insert(place, {timed.animation, AnimationTrack::Movement}) + 1;
    }
  }
  return reactions;
}

std::vector<AnimalDirectionalAnimationData> AnimalAnimationsList::DirectionalSitEmotionAnims() const {
  const AnimalAnimationsData& all = *animationsData;
  // These are whole pairs, so the caller still has to pick the side.
  return {all.nodDirectional, all.headShakeDirectional, all.sittingInterested};
}

List AnimalAnimationsList::RegularSitEmotionAnims() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.surprise, all.neutral, all.inLove, all.happy};
}

List AnimalAnimationsList::MushroomToyShowerAnimations() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.mushroomToyShower01, all.mushroomToyShower02, all.mushroomToyShower03, all.mushroomToyShower04,
          all.mushroomToyShower05};
}

List AnimalAnimationsList::FloatAnimations() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.floatIdle01, all.floatIdle02, all.floatIdle03};
}

List AnimalAnimationsList::CatBathingAnimations() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.nodDirectional.left, all.nod, dressUpAnimationsData->happy01, dressUpAnimationsData->happy04};
}

List AnimalAnimationsList::DancingAnimations() const {
  const AnimalAnimationsData& all = *animationsData;
  return {all.dance01, all.dance02, all.jump, dressUpAnimationsData->happy04, all.playCenter, all.playDirectional.left};
}

SpineAni AnimalAnimationsList::GetAnimByRandom(Direction direction) const {
  const AnimalAnimationsData& all = *animationsData;
  // The choices are pointers, so only the animation that is picked gets copied.
  const std::array choices{&all.nodDirectional, &all.fawn, &all.idleDirectional, &all.waveDirectional,
                           &all.headShakeDirectional};
  return Random::Pick(choices)->GetDirectionAnimation(direction);
}

SpineAni AnimalAnimationsList::GetResponseAnimByRandom(Direction direction) const {
  const AnimalAnimationsData& all = *animationsData;
  // A narrower choice than for the opening: fawn and waveDirectional are left out.
  const std::array choices{&all.nodDirectional, &all.idleDirectional, &all.headShakeDirectional};
  return Random::Pick(choices)->GetDirectionAnimation(direction);
}
