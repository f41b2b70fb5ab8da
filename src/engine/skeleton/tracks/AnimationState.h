#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/tracks/TrackEntry.h"

// The animation tracks of one skeleton. Each plays one entry at a time and has a queue behind it; a higher track lies
// over the lower ones.
class AnimationState {
 public:
  // The rest pose is the rig's, and outlives this.
  AnimationState(const Rig& rig, const Pose& rest, float defaultMix);

  // Replaces what the track plays, and its queue, blending from the one into the other.
  Ref<TrackEntry> SetAnimation(int track, const SkeletonClip& clip, bool loop);

  // Queues behind the track's last entry. A delay above 0 counts from that entry's start; any other from its end,
  // which for a looping entry is the end of its present loop. On an idle track the delay counts from now.
  Ref<TrackEntry> AddAnimation(int track, const SkeletonClip& clip, bool loop, float delay = 0);

  // The empty animation blends a track out; after that the track is idle.
  Ref<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  Ref<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay = 0);

  // Stops at once. The skeleton keeps the pose that it had until another animation starts on any track.
  void ClearTrack(int track);
  void ClearTracks();
  void ForgetKeptPose();

  Ref<TrackEntry> Current(int track) const;

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  // Moves time on, starts what is due and tells the listeners.
  void Update(float seconds);
  void Apply(Pose& pose);

  // Raised after an entry's own `completed`.
  Event<TrackEntry&> completed;

 private:
  using Entry = std::unique_ptr<TrackEntry>;

  // Two to a cache line: a queue holds an entry or two at most.
  struct Lane {
    Entry current;
    std::vector<Entry> queue;
  };

  Lane& LaneOf(int track);
  Entry NewEntry(int track, const SkeletonClip* clip, bool loop) const;
  Ref<TrackEntry> Set(Entry entry);
  Ref<TrackEntry> Add(Entry entry, float delay);
  void Start(Entry entry);
  void Retire(Entry entry);

  void UpdateLane(int track, float seconds);
  void Advance(TrackEntry& entry, float seconds);
  void Announce(TrackEntry& entry);
  void AnnounceKeys(TrackEntry& entry, float from, float to, bool includingFrom);
  bool IsCurrent(const TrackEntry& entry) const;
  void UpdateKeptPose(float seconds);
  void ApplyEntry(TrackEntry& entry, Pose& pose, size_t depth);

  // What every frame reads comes first.
  bool updating = false;  // Entries that end while listeners run are destroyed afterwards.
  bool wasApplied = false;
  bool keepsPose = false;
  float timeScale = 1;
  float keptPoseFade = 0;  // seconds until it is back at rest
  const Pose& rest;
  std::vector<Entry> retired;
  std::deque<Lane> lanes;  // Which stay where they are as listeners start animations on other tracks.

  const Rig& rig;
  float defaultMix;
  Pose kept;  // what cleared tracks left behind; all tracks are laid over it. At rest unless it keeps a pose.
  std::deque<Pose> scratch;
};
