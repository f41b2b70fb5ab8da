// The dances of a party, drawn by chance from its table.
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/celebrations/CelebrationSequenceBase.h"
#include "game/progression/celebrations/effects/CelebrationAnimationData.h"
#include "game/progression/celebrations/effects/CelebrationSoundsController.h"

// PlayAnimationWhile and the opening and closing dances are given this track, so a seated creature
// keeps its sitting pose beneath them.
AnimationTrack CelebrationSequenceBase::GetDefaultTrack() const {
  return IsInOpenGarden() ? AnimationTrack::Emotion : AnimationTrack::Movement;
}

const SpineAni& CelebrationSequenceBase::GetIdleAnim(const AnimalAnimationsData& data) const {
  return IsInOpenGarden() ? data.sit : data.idle;
}

// The Movement track is left alone, so a walk or a sitting pose there goes on.
void CelebrationSequenceBase::ResetAnimationAllTracks(AnimalBehaviour& creature) {
  creature.ResetTrack(AnimationTrack::Emotion);
  creature.ResetTrack(AnimationTrack::Eat);
}

// Queues one randomly drawn dance, with its start and end parts if it has them. The same dance is
// repeated while filling; a new one is drawn only by another call.
Ref<TrackEntry> CelebrationSequenceBase::AddRandomAnimation(AnimalBehaviour& dancer, bool setAnimation, bool tryFill,
                                                            AnimationTrack track, float& time) {
  const CelebrationAnimation& dance = animationsData->CelebrationAnimations().at(currentType).GetRandomAnimation();
  const auto add = [&](const AnimationRef& part, AnimationTrack onTrack) {
    const SpineAni ani{part, onTrack};
    // Only the first part added can break off what is playing. The exchange clears the flag, so
    // the later parts wait their turn.
    return std::exchange(setAnimation, false) ? dancer.PlayAnimation(ani) : dancer.QueueAnimation(ani);
  };

  if (dance.HasStartEnd()) {
    add(dance.startAnimation, track);
    // The end part is paid for in advance, as the loop must leave room for it. With 10 seconds to
    // fill, 1 each for start and end, and a dance of 3, the time goes 8, 5, 2, -1: three repeats,
    // 11 seconds in all.
    time -= dance.startAnimation.Duration() + dance.endAnimation.Duration();
  }
  Ref<TrackEntry> last;
  // Without tryFill this runs exactly once, because `last` is empty only on the first pass. With
  // it, a start and end that use up the time leave no repeat between them.
  while (tryFill ? time > 0 : !last) {
    last = add(dance.animation, track);
    time -= dance.animation.Duration();
    if (dance.soundType == CelebrationSounds::None) continue;
    // Tied to the entry's start because a queued dance may begin much later; the creature's
    // position is read at that moment too.
    last->started.Add(this, [this, sound = dance.soundType, who = Ref<AnimalBehaviour>(dancer)] {
      soundController->PlaySound(sound, who->Object().Position().x, {.playRandom = true});
    });
  }
  return dance.HasStartEnd() ? add(dance.endAnimation, AnimationTrack::Movement) : last;
}

Ref<TrackEntry> CelebrationSequenceBase::AddRandomBirthdayAnimation(AnimalBehaviour& dancer, bool setAnimation,
                                                                    AnimationTrack trackType) {
  float unused = 0;
  return AddRandomAnimation(dancer, setAnimation, false, trackType, unused);
}

// Each waits for what plays before it.
void CelebrationSequenceBase::FillWithAnimations(AnimalBehaviour& dancer, float time, AnimationTrack trackType) {
  while (time > 0) AddRandomAnimation(dancer, false, true, trackType, time);
}

// Keeps one dance playing and one queued, so that the track does not run dry between frames. With
// A playing and B waiting, the end of A queues C, and B becomes the current one.
Routine CelebrationSequenceBase::PlayAnimationWhile(Ref<AnimalBehaviour> dancer, std::function<bool()> condition,
                                                    AnimationTrack trackType) {
  if (!dancer || !condition()) co_return;
  Ref<TrackEntry> current = AddRandomBirthdayAnimation(*dancer, true, trackType);
  Ref<TrackEntry> next = AddRandomBirthdayAnimation(*dancer, false, trackType);
  // The dancer is tested on each pass, since it may vanish while the routine waits for the next
  // frame.
  while (dancer && condition()) {
    if (TrackEntry::IsDone(current))
      current = std::exchange(next, AddRandomBirthdayAnimation(*dancer, false, trackType));
    co_await NextFrame();
  }
}

void CelebrationSequenceBase::PlayOpeningDances(float time) {
  if (IsInOpenGarden()) animal->PlayAnimation(animal->Anims().sit, true);
  FillWithAnimations(*animal, time, GetDefaultTrack());
  animal->QueueAnimation(GetIdleAnim(animal->Anims()), true);
  animal->QueueAnimation(animal->Anims().neutral, true);
}

void CelebrationSequenceBase::PlayClosingDances(float time) {
  ResetAnimationAllTracks(*animal);
  FillWithAnimations(*animal, time, GetDefaultTrack());
  animal->QueueAnimation(animal->Anims().happy, true);
  animal->QueueAnimation(GetIdleAnim(animal->Anims()), true);
}

// The main creature is in walkingAnimals too, so PrepareAnimalForSequence must have run for it
// before this is awaited, or the count never reaches zero. A guest must likewise be taken off
// once, whether it arrives, is refused a place or vanishes on the way.
Routine CelebrationSequenceBase::DanceUntilAllHaveComeAndClose(float danceTime) {
  co_await PlayAnimationWhile(
      animal, [this] { return walkingAnimals > 0; }, GetDefaultTrack());
  PlayClosingDances(danceTime);
  // The wait goes by the clock, not by the entries: the queued dances may last a little longer
  // than this.
  co_await Seconds(danceTime);
  soundController->PlaySound(CelebrationSounds::EndBirthday, eventPositionX);
}
