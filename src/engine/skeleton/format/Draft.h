#pragma once

#include <map>

#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/format/Motion.h"
#include "engine/skeleton/format/Target.h"

namespace SkeletonFormat {

// An animation while it is being put together, in a form that can be added to, mirrored and joined. A pose is a draft
// of no length. The times of steps and events are moments from 0 to 1.
class Draft {
 public:
  using Steps = std::vector<SkeletonClip::Step>;

  explicit Draft(const Rig& rig, float length = 0) : rig(&rig), length(length) {}

  float Length() const { return length; }
  std::vector<Target> Targets() const;

  float ValueAt(Target target, float moment) const;
  int StepAt(Target target, float moment) const;

  void Add(Target target, const Motion::Formula& formula);
  // Where `over` is set it wins; elsewhere what was there stays.
  void Add(Target target, const Steps& over);
  void Add(const Draft& other);
  void Remove(Target target);

  Draft Mirrored() const;
  Draft Reversed() const;
  // With every motion's travel from rest multiplied.
  Draft Scaled(float amount) const;
  Draft Repeated(int times) const;
  static Draft Joined(const std::vector<const Draft*>& parts);

  SkeletonClip ToClip(std::string name) const;

  std::vector<SkeletonClip::KeyedEvent> events;
  bool additive = false;
  std::optional<float> mix;

 private:
  int Intervals() const;
  Draft WithoutLines() const;
  bool IsUnderSidedBone(int bone) const;
  Target MirrorOf(Target target) const;
  int MirroredPicture(int slot, int picture) const;
  void JoinMotion(Target target, const std::vector<const Draft*>& parts);

  const Rig* rig;
  float length;
  std::map<Target, Motion> motions;
  std::map<Target, Steps> steps;
  bool sidesSwapped = false;  // sided bones stand on the other side
};

}  // namespace SkeletonFormat
