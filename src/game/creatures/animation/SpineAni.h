#pragma once

#include "engine/skeleton/AnimationRef.h"
#include "game/creatures/Direction.h"

// An animation with the track that it belongs on, so that callers name only the animation. Content writes
// `[skeleton#name, Track]`, or just the animation for the first track.
template <class TrackType>
struct SpineAniBase {
  AnimationRef refAni;
  TrackType track{};
  RECORD_FIELDS(refAni, track)

  int Ind() const { return static_cast<int>(track); }
  float Duration() const { return refAni.Duration(); }
  bool operator==(const SpineAniBase&) const = default;
};

// A creature's body, face and mouth.
NAMED_ENUM(AnimationTrack, Movement, Emotion, Eat)

using SpineAni = SpineAniBase<AnimationTrack>;

struct AnimalDirectionalAnimationData {
  SpineAni left;
  SpineAni right;
  RECORD_FIELDS(left, right)

  const SpineAni& GetDirectionAnimation(Direction direction) const {
    return direction == Direction::Left ? left : right;
  }
};
