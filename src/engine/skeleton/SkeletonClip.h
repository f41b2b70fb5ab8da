#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/Pose.h"

// One animation of a skeleton. Keys, waves and poses were turned into evenly spaced samples when it was first asked
// for.
struct SkeletonClip {
  struct Channel {
    int value = 0;        // index into Pose::values
    int firstSample = 0;  // index into `samples`
    bool constant = false;
    bool multiplies = false;  // how an additive clip combines it with the tracks below
    float rest = 0;
  };

  struct Step {
    float time = 0;
    int value = Pose::UNSET;
  };

  struct StepChannel {
    int step = 0;  // index into Pose::steps
    std::vector<Step> keys;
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

  int intervals = 1;  // a channel has one more sample than this, or just one if it is constant
  std::vector<float> samples;
  std::vector<Channel> channels;
  std::vector<StepChannel> stepChannels;
  std::vector<KeyedEvent> events;  // by time

  // Lays the clip over the pose; what the clip does not name stays as it is.
  void Apply(Pose& pose, float time, float weight) const;
};
