#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

struct SkeletonClip;

// One playing of a clip on a track. It ends, and every Ref to it goes empty, once it has been replaced and blended
// out, or its track was cleared.
class TrackEntry : public Tracked {
 public:
  TrackEntry(int trackIndex, const SkeletonClip* clip, bool loop);

  // For polling an entry that something else may have replaced: true when it is complete or gone.
  static bool IsDone(const Ref<TrackEntry>& entry) { return !entry || entry->IsComplete(); }

  int TrackIndex() const { return trackIndex; }
  const SkeletonClip* Clip() const { return clip; }  // null for the empty animation
  bool Loops() const { return loop; }

  // Has played through at least once. Stays true.
  bool IsComplete() const { return trackTime >= Duration(); }

  // Seconds since the entry started, counting on through loops and past the end.
  float TrackTime() const { return trackTime; }
  void SetTrackTime(float seconds) { trackTime = announcedTime = seconds; }

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  // The stretch of the clip that is played; all of it unless set.
  float AnimationStart() const { return animationStart; }
  void SetAnimationStart(float seconds) { animationStart = seconds; }
  float AnimationEnd() const { return animationEnd; }
  void SetAnimationEnd(float seconds) { animationEnd = seconds; }
  float Duration() const { return animationEnd - animationStart; }
  float AnimationTime() const;

  // The blend from what played before. It runs at the skeleton's speed, whatever the entry's time scale.
  float MixDuration() const { return mixDuration; }
  void SetMixDuration(float seconds) { mixDuration = seconds; }
  float MixTime() const { return mixTime; }
  void SetMixTime(float seconds) { mixTime = seconds; }

  // How much of the clip shows over the tracks below, from 0 to 1.
  float Weight() const { return weight; }
  void SetWeight(float amount) { weight = amount; }

  // Raised from the skeleton's update, so listeners added right after starting miss nothing. They may start, queue
  // and clear animations. An entry that was replaced raises nothing more.
  Event<> started;
  Event<> completed;  // at the end, or at the end of every loop
  Event<const std::string&> keyed;

 private:
  friend class AnimationState;

  bool IsMixing() const { return mixTime < mixDuration && (mixingFrom || fadesIn); }

  // The track time at which the entry, or its present loop, is over.
  float CycleEnd() const;

  int trackIndex;
  const SkeletonClip* clip;
  bool loop;
  float trackTime = 0;
  float timeScale = 1;
  float animationStart = 0;
  float animationEnd = 0;
  float mixDuration = 0;
  float mixTime = 0;
  float weight = 1;

  float startsAt = 0;       // while queued: in the track time of the entry before it
  float announcedTime = 0;  // listeners have heard of everything up to here
  bool announcedStart = false;
  bool wasApplied = false;
  bool fadesIn = false;  // blends in from the tracks below, having nothing to replace
  std::unique_ptr<TrackEntry> mixingFrom;
};
