/*
 * Plays entries on tracks and lays their poses over one another. Update moves each track's current
 * entry on, raises its events and starts what is due from the queue; Apply then builds the pose,
 * lowest track first. A replaced entry lives on as `mixingFrom` of its successor until the blend
 * is over, so blends can form a chain. Listeners may call back in during Update, so ended entries
 * wait in `retired`, and IsCurrent is asked again after events.
 */
#include "engine/skeleton/tracks/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonClip.h"

namespace {

// Listeners may keep queueing entries of no length; the rest then waits for the next frame.
constexpr int MAX_STARTS_PER_UPDATE = 8;

// Resets the flag even when a listener throws; otherwise every later Update would return at once.
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag(flag) { flag = true; }
  ~FlagGuard() { flag = false; }

 private:
  bool& flag;
};

}  // namespace

AnimationState::AnimationState(const Rig& rig, const Pose& rest, float defaultMix)
    : rest(rest), rig(rig), defaultMix(defaultMix), kept(rest) {}

Ref<TrackEntry> AnimationState::SetAnimation(int track, const SkeletonClip& clip, bool loop) {
  return Set(NewEntry(track, &clip, loop));
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, const SkeletonClip& clip, bool loop, float delay) {
  return Add(NewEntry(track, &clip, loop), delay);
}

Ref<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  Entry entry = NewEntry(track, nullptr, false);
  entry->mixDuration = mixDuration;
  return Set(std::move(entry));
}

Ref<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  Entry entry = NewEntry(track, nullptr, false);
  entry->mixDuration = mixDuration;
  return Add(std::move(entry), delay);
}

void AnimationState::ClearTrack(int track) {
  Lane& lane = LaneOf(track);
  lane.queue.clear();
  if (!lane.current) return;
  // Laid over what earlier clears left, so ClearTracks, going from the lowest track up, layers as
  // Apply does. An entry that was never shown, or has no clip, leaves nothing behind.
  if (lane.current->wasApplied && lane.current->clip) {
    ApplyEntry(*lane.current, kept, 0);
    keepsPose = true;
    keptPoseFade = 0;
  }
  Retire(std::move(lane.current));
}

void AnimationState::ClearTracks() {
  for (int track = 0; track < std::ssize(lanes); track++) ClearTrack(track);
}

void AnimationState::ForgetKeptPose() {
  kept = rest;
  keepsPose = false;
  keptPoseFade = 0;
}

Ref<TrackEntry> AnimationState::Current(int track) const {
  if (track < 0 || track >= std::ssize(lanes)) return {};
  return lanes[track].current.get();
}

// Makes the lanes up to `track`. A negative number makes none, and at() then throws
// std::out_of_range.
AnimationState::Lane& AnimationState::LaneOf(int track) {
  while (std::ssize(lanes) <= track) lanes.emplace_back();
  return lanes.at(track);
}

AnimationState::Entry AnimationState::NewEntry(int track, const SkeletonClip* clip, bool loop) const {
  if (clip && clip->rig != &rig) throw std::invalid_argument("The animation " + clip->name + " is another skeleton's");
  auto entry = std::make_unique<TrackEntry>(track, clip, loop);
  if (clip) entry->mixDuration = clip->mix.value_or(defaultMix);
  return entry;
}

Ref<TrackEntry> AnimationState::Set(Entry entry) {
  const Ref<TrackEntry> result = entry.get();
  LaneOf(entry->trackIndex).queue.clear();
  Start(std::move(entry));
  return result;
}

Ref<TrackEntry> AnimationState::Add(Entry entry, float delay) {
  Lane& lane = LaneOf(entry->trackIndex);
  if (!lane.current) {
    if (delay <= 0) return Set(std::move(entry));
    // An empty entry serves as the clock that the delay is counted on.
    Start(NewEntry(entry->trackIndex, nullptr, false));
  }
  const TrackEntry& last = lane.queue.empty() ? *lane.current : *lane.queue.back();
  // A 2 second loop at track time 5 ends its cycle at 6, so a delay of -0.5 gives 5.5.
  entry->startsAt = delay > 0 ? delay : last.CycleEnd() + delay;
  return lane.queue.emplace_back(std::move(entry)).get();
}

void AnimationState::Start(Entry entry) {
  Lane& lane = LaneOf(entry->trackIndex);
  Entry earlier = std::move(lane.current);
  if (earlier && !earlier->wasApplied) {
    // Nobody has seen it, so the blend begins at what it had replaced.
    entry->mixingFrom = std::move(earlier->mixingFrom);
    Retire(std::move(earlier));
  } else {
    entry->mixingFrom = std::move(earlier);
  }
  // The first animation of the base track must show from its first frame: it may be one that makes a thing appear.
  entry->fadesIn = wasApplied && (entry->trackIndex > 0 || keepsPose);

  // A fade already under way is not begun again by a second animation. The steps go to rest at
  // once, while the values ease there in UpdateKeptPose.
  if (entry->clip && keepsPose && keptPoseFade == 0) {
    kept.steps = rest.steps;
    keptPoseFade = entry->mixDuration;
    if (keptPoseFade <= 0) ForgetKeptPose();
  }
  lane.current = std::move(entry);
}

// Outside Update the entry dies as this returns. During Update it must live on: callers still hold
// references to it, and IsCurrent compares addresses, which a new entry could otherwise reuse.
void AnimationState::Retire(Entry entry) {
  if (updating) retired.push_back(std::move(entry));
}

void AnimationState::Update(float seconds) {
  if (updating) return;
  {
    const FlagGuard guard(updating);
    seconds *= timeScale;
    UpdateKeptPose(seconds);
    for (int track = 0; track < std::ssize(lanes); track++) UpdateLane(track, seconds);
  }
  retired.clear();
}

void AnimationState::UpdateKeptPose(float seconds) {
  if (keptPoseFade <= 0) return;
  if (seconds >= keptPoseFade) return ForgetKeptPose();
  for (size_t i = 0; i < kept.values.size(); i++) {
    // Dividing by the time still left keeps the speed even: a value 10 away with 1 second left
    // moves 2.5 in 0.25 seconds, then 7.5 * 0.25 / 0.75 = 2.5 again.
    kept.values[i] += (rest.values[i] - kept.values[i]) * seconds / keptPoseFade;
  }
  keptPoseFade -= seconds;
}

void AnimationState::UpdateLane(int track, float seconds) {
  Lane& lane = lanes[track];
  for (int starts = 0; lane.current && starts < MAX_STARTS_PER_UPDATE; starts++) {
    TrackEntry& entry = *lane.current;
    Advance(entry, seconds);
    Announce(entry);
    if (!IsCurrent(entry)) return;

    if (lane.queue.empty()) {
      // An empty entry with nothing left to blend out leaves the track idle.
      if (!entry.clip && !entry.mixingFrom) Retire(std::move(lane.current));
      return;
    }
    // Counted in the entry's track time, hence the division below: 0.06 overdue at time scale 2
    // leaves the next entry 0.03 seconds.
    const float overdue = entry.trackTime - lane.queue.front()->startsAt;
    if (overdue < 0) return;

    // The next entry gets what is left of this frame, so that a long queue does not drift.
    seconds = entry.timeScale > 0 ? std::min(seconds, overdue / entry.timeScale) : 0;
    Entry next = std::move(lane.queue.front());
    lane.queue.erase(lane.queue.begin());
    Start(std::move(next));
  }
}

void AnimationState::Advance(TrackEntry& entry, float seconds) {
  entry.trackTime += seconds * entry.timeScale;
  entry.mixTime += seconds;
  if (!entry.mixingFrom) return;
  if (entry.IsMixing()) {
    Advance(*entry.mixingFrom, seconds);
  } else {
    Retire(std::move(entry.mixingFrom));
  }
}

void AnimationState::Announce(TrackEntry& entry) {
  const bool isNew = !std::exchange(entry.announcedStart, true);
  // The span is taken before any listener runs, since one may call SetTrackTime.
  const float from = std::exchange(entry.announcedTime, entry.trackTime);
  const float to = entry.trackTime;
  if (isNew) entry.started.Raise();
  AnnounceKeys(entry, from, to, isNew);

  const float duration = entry.Duration();
  // Without a length it completes as it starts. A 2 second loop going from 3.9 to 4.1 passes from
  // loop 1 to loop 2. `isNew` covers an entry that was set past its end before its first update.
  const bool completes = duration <= 0 ? isNew
                         : entry.loop  ? std::floor(to / duration) > std::floor(from / duration)
                                       : to >= duration && (from < duration || isNew);
  if (!completes || !IsCurrent(entry)) return;
  entry.completed.Raise();
  completed.Raise(entry);
}

void AnimationState::AnnounceKeys(TrackEntry& entry, float from, float to, bool includingFrom) {
  const float duration = entry.Duration();
  if (!entry.clip || entry.clip->events.empty() || duration <= 0) return;
  const int firstLoop = entry.loop ? static_cast<int>(from / duration) : 0;
  const int lastLoop = entry.loop ? static_cast<int>(to / duration) : 0;
  for (int loop = firstLoop; loop <= lastLoop; loop++) {
    for (const SkeletonClip::KeyedEvent& event : entry.clip->events) {
      if (event.time < entry.animationStart || event.time > entry.animationEnd) continue;
      // The key's place in track time. In a 2 second loop a key at 0.5 lies at 0.5 and 2.5, so
      // going from 1.9 to 2.6 raises only the second. `from` itself was covered last time, except
      // on the first announcement.
      const float time = loop * duration + event.time - entry.animationStart;
      const bool passed = (time > from || (includingFrom && time == from)) && time <= to;
      if (passed && IsCurrent(entry)) entry.keyed.Raise(event.name);
    }
  }
}

bool AnimationState::IsCurrent(const TrackEntry& entry) const {
  return lanes[entry.trackIndex].current.get() == &entry;
}

void AnimationState::Apply(Pose& pose) {
  if (keepsPose) {
    pose = kept;
  } else {
    pose.SetToRest(rest);
  }
  for (Lane& lane : lanes) {
    if (lane.current) ApplyEntry(*lane.current, pose, 0);
  }
  wasApplied = true;
}

void AnimationState::ApplyEntry(TrackEntry& entry, Pose& pose, size_t depth) {
  entry.wasApplied = true;
  const bool mixing = entry.IsMixing();
  if (mixing) {
    // Each depth of the chain has its own pose. The deque keeps scratch[depth] in place while the
    // deeper call adds another.
    if (scratch.size() <= depth) scratch.emplace_back();
    scratch[depth] = pose;
    if (entry.mixingFrom) ApplyEntry(*entry.mixingFrom, scratch[depth], depth + 1);
  }
  if (entry.clip) entry.clip->Apply(pose, entry.AnimationTime(), entry.weight);
  // The scratch pose holds the replaced entry over the same lower tracks, or those tracks alone
  // when fading in. An empty entry left `pose` untouched, so its blend leads back to the tracks
  // below. A quarter of the way in, smoothstep gives about 0.16.
  if (mixing) pose.BlendFrom(scratch[depth], glm::smoothstep(0.f, entry.mixDuration, entry.mixTime));
}
