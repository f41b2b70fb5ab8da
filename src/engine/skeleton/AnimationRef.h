#pragma once

#include <string>

#include "engine/assets/Resources.h"

class SkeletonData;
struct SkeletonClip;

// A designer field that names one animation of a skeleton, as "toys/rocket/Rocket#start". It can be passed wherever a
// clip is wanted; using an empty one throws.
class AnimationRef {
 public:
  static constexpr bool REQUIRED = true;

  AnimationRef() = default;
  AnimationRef(Asset<SkeletonData> skeleton, std::string_view name);

  const SkeletonClip& Clip() const;
  operator const SkeletonClip&() const { return Clip(); }
  const std::string& Name() const;
  float Duration() const;

  explicit operator bool() const { return clip != nullptr; }
  bool operator==(const AnimationRef& other) const { return clip == other.clip; }
  // For comparing with TrackEntry::Clip.
  bool operator==(const SkeletonClip* other) const { return clip == other; }

  void Read(const Node& node);
  Node Show() const;

 private:
  Asset<SkeletonData> skeleton;
  const SkeletonClip* clip = nullptr;
};

// One that content may leave out.
class OptionalAnimationRef : public AnimationRef {
 public:
  static constexpr bool REQUIRED = false;
};
