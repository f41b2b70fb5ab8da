#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/Pose.h"

// One animation of a skeleton. Keys, waves and poses were turned into evenly spaced samples when it was first asked
// for. A frame reads two rows of samples, one for each end of its interval, and a row holds every channel that moves,
// so that a skeleton's pass over its clip reads a few lines in order rather than one for each channel.
struct SkeletonClip {
  // A channel that keeps one value all along.
  struct HeldChannel {
    int value = 0;  // index into Pose::values
    float sample = 0;
  };

  // How an additive clip combines a channel with the tracks below. A clip that replaces them needs none of this.
  struct Addition {
    bool multiplies = false;
    float rest = 0;
  };

  struct Step {
    float time = 0;
    int value = Pose::UNSET;
  };

  struct StepChannel {
    int step = 0;      // index into Pose::steps
    int firstKey = 0;  // index into `stepKeys`
    int keyCount = 0;
  };

  struct KeyedEvent {
    float time = 0;
    std::string name;
  };

  const Rig* rig = nullptr;
  std::string name;
  float duration = 0;
  bool additive = false;
  std::optional<float> mix;  // replaces the skeleton's time for blending into this clip

  int intervals = 1;
  std::vector<int> moving;  // indices into Pose::values
  // One row for each end of every interval, of one sample for each channel in `moving`.
  std::vector<float> samples;
  std::vector<HeldChannel> held;
  std::vector<Addition> additions;  // of an additive clip: those of `moving`, then those of `held`
  std::vector<StepChannel> stepChannels;
  std::vector<Step> stepKeys;      // each channel's by time, one channel after another
  std::vector<KeyedEvent> events;  // by time

  // Lays the clip over the pose; what the clip does not name stays as it is.
  void Apply(Pose& pose, float time, float weight) const;
};
