/*
 * Maps an entry's running track time onto the played stretch of its clip, and finds where the
 * present cycle ends.
 */
#include "engine/skeleton/tracks/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonClip.h"

TrackEntry::TrackEntry(int trackIndex, const SkeletonClip* clip, bool loop)
    : trackIndex(trackIndex), clip(clip), loop(loop), animationEnd(clip ? clip->duration : 0) {}

float TrackEntry::AnimationTime() const {
  const float duration = Duration();
  if (duration <= 0) return animationStart;
  // For the stretch from 1 to 3 at track time 5, a loop gives 2; otherwise it holds at 3.
  return animationStart + (loop ? std::fmod(trackTime, duration) : std::min(trackTime, duration));
}

float TrackEntry::CycleEnd() const {
  const float duration = Duration();
  if (duration <= 0) return 0;
  return loop ? duration * (std::floor(trackTime / duration) + 1) : duration;
}
