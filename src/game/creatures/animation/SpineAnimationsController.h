#pragma once

#include <functional>
#include <map>

#include "engine/base/maths/Random.h"
#include "engine/skeleton/tracks/TrackEntry.h"
#include "game/creatures/animation/SpineAni.h"

class SkeletonAnimation;

// One track of a skeleton, with a speed that every animation started on it inherits. Queued ones do not.
class SpineTrack : public Tracked {
 public:
  explicit SpineTrack(int index) : index(index) {}

  int Index() const { return index; }
  float TimeScale() const { return timeScale; }
  // What it last started; empty once that has ended.
  Ref<TrackEntry> Entry() const { return track; }

  Ref<TrackEntry> setAnimation(Ref<TrackEntry> entry);
  void setTimeScale(float scale);
  // These two touch only the present entry.
  void pause();
  void continueT();

 private:
  Ref<TrackEntry> track;
  int index;
  float timeScale = 1;
};

// Plays, queues and clears the animations of one skeleton. Keep one for each skeleton.
class SpineAnimationsController : public Tracked {
 public:
  // They end with their owner.
  struct Callbacks {
    const Tracked* owner = nullptr;
    std::function<void()> completeCallback{};
    std::function<void()> startCallback{};
  };

  explicit SpineAnimationsController(Ref<SkeletonAnimation> skeleton) : skeletonAnimation(skeleton) {}

  Ref<SkeletonAnimation> GetSkeletonAnimation() const { return skeletonAnimation; }
  Ref<SpineTrack> GetTrackByIndex(int ind);

  // An end time above 0 cuts the animation short there.
  Ref<TrackEntry> PlayAnimation(const SkeletonClip& animation, int trackIndex, bool loop = false, float endTime = 0);
  Ref<TrackEntry> PlayEmptyAnimation(int trackIndex);
  // See AnimationState::AddAnimation for the delay.
  Ref<TrackEntry> AddToPlaySequence(const SkeletonClip& animation, int trackIndex, bool loop = false, float delay = 0);
  Ref<TrackEntry> AddEmptyAnimation(Ref<SpineTrack> track, float delay = 0);

  // The skeleton keeps its pose.
  void ClearTrack(Ref<SpineTrack> track);
  // The skeleton is back in its set-up pose at once.
  void ResetTrack(Ref<SpineTrack> track);

  template <class T>
  Ref<TrackEntry> PlayAnimation(const SpineAniBase<T>& ani, bool loop = false) {
    return PlayAnimation(ani.refAni, ani.Ind(), loop);
  }
  template <class T>
  Ref<TrackEntry> PlayAnimationAtRandomTime(const SpineAniBase<T>& ani, bool loop = false) {
    const Ref<TrackEntry> entry = PlayAnimation(ani, loop);
    entry->SetTrackTime(Random::Range(0.f, ani.Duration()));
    return entry;
  }
  template <class T>
  Ref<TrackEntry> PlayRandomAnimation(const std::vector<SpineAniBase<T>>& list, bool loop = false) {
    return PlayAnimation(Random::Pick(list), loop);
  }
  template <class T>
  Ref<TrackEntry> AddToPlaySequence(const SpineAniBase<T>& ani, bool loop = false, float delay = 0) {
    return AddToPlaySequence(ani.refAni, ani.Ind(), loop, delay);
  }
  template <class T>
  Ref<TrackEntry> AddToPlaySequence(const SpineAniBase<T>& ani, Callbacks callbacks, float delay = 0,
                                    bool loop = false) {
    return Subscribe(AddToPlaySequence(ani, loop, delay), std::move(callbacks));
  }

 private:
  static Ref<TrackEntry> Subscribe(Ref<TrackEntry> entry, Callbacks callbacks);

  Ref<SkeletonAnimation> skeletonAnimation;
  std::map<int, SpineTrack> tracks;
};
