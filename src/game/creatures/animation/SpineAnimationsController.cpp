/*
 * Plays animations on numbered tracks and remembers for each track what was started and at what
 * speed. A track comes into being when first asked for and begins with an empty animation.
 * PlayAnimation goes through SpineTrack::setAnimation, which gives the entry the track's speed,
 * while AddToPlaySequence goes straight to the skeleton's state.
 */
#include "game/creatures/animation/SpineAnimationsController.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

Ref<TrackEntry> SpineTrack::setAnimation(Ref<TrackEntry> entry) {
  track = entry;
  continueT();
  return entry;
}

void SpineTrack::setTimeScale(float scale) {
  timeScale = scale;
  continueT();
}

void SpineTrack::pause() {
  // The timeScale member keeps its value, so continueT can bring the speed back. A call to
  // setTimeScale or a new animation also ends the pause.
  if (track) track->SetTimeScale(0);
}

void SpineTrack::continueT() {
  if (track) track->SetTimeScale(timeScale);
}

Ref<SpineTrack> SpineAnimationsController::GetTrackByIndex(int ind) {
  // Entries of a map stay where they are, so adding a track does not disturb references to the
  // others.
  const auto [place, isNew] = tracks.try_emplace(ind, ind);
  if (isNew) AddEmptyAnimation(place->second);
  return place->second;
}

Ref<TrackEntry> SpineAnimationsController::PlayAnimation(const SkeletonClip& animation, int trackIndex, bool loop,
                                                         float endTime) {
  // This comes before SetAnimation because a new track adds its empty animation, which would
  // otherwise queue up behind this one.
  const Ref<SpineTrack> track = GetTrackByIndex(trackIndex);
  const Ref<TrackEntry> entry = skeletonAnimation->State().SetAnimation(trackIndex, animation, loop);
  if (endTime > 0) entry->SetAnimationEnd(endTime);
  return track->setAnimation(entry);
}

Ref<TrackEntry> SpineAnimationsController::PlayEmptyAnimation(int trackIndex) {
  const Ref<SpineTrack> track = GetTrackByIndex(trackIndex);
  return track->setAnimation(skeletonAnimation->State().SetEmptyAnimation(trackIndex, 0));
}

Ref<TrackEntry> SpineAnimationsController::AddToPlaySequence(const SkeletonClip& animation, int trackIndex, bool loop,
                                                             float delay) {
  // Called for its effect on a new track: the empty animation must be in the queue ahead of this
  // one.
  GetTrackByIndex(trackIndex);
  return skeletonAnimation->State().AddAnimation(trackIndex, animation, loop, delay);
}

Ref<TrackEntry> SpineAnimationsController::AddEmptyAnimation(Ref<SpineTrack> track, float delay) {
  return track->setAnimation(skeletonAnimation->State().AddEmptyAnimation(track->Index(), 0, delay));
}

void SpineAnimationsController::ClearTrack(Ref<SpineTrack> track) {
  skeletonAnimation->State().ClearTrack(track->Index());
  AddEmptyAnimation(track);
}

void SpineAnimationsController::ResetTrack(Ref<SpineTrack> track) {
  // The track is cleared first, so that the Advance below has nothing of it left to pose.
  skeletonAnimation->State().ClearTrack(track->Index());
  skeletonAnimation->SetToSetupPose();
  skeletonAnimation->Advance(Time::Delta());
  AddEmptyAnimation(track);
}

Ref<TrackEntry> SpineAnimationsController::Subscribe(Ref<TrackEntry> entry, Callbacks callbacks) {
  if (callbacks.startCallback) entry->started.Add(callbacks.owner, std::move(callbacks.startCallback));
  if (callbacks.completeCallback) entry->completed.Add(callbacks.owner, std::move(callbacks.completeCallback));
  return entry;
}
