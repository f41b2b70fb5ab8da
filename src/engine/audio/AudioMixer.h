#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/base/OrderedMap.h"

// Named volumes, in decibels, each of which turns a group of sources up and down together.
class AudioMixer : public Resource {
 public:
  // At or below this a group is silent.
  static constexpr float SILENT_DECIBELS = -80;

  bool HasGroup(const std::string& group) const { return groups.contains(group); }
  // These throw for a group that the mixer does not have.
  float Decibels(const std::string& group) const { return groups.at(group); }
  void SetDecibels(const std::string& group, float decibels) { groups.at(group) = decibels; }
  float Gain(const std::string& group) const;

 private:
  OrderedMap<std::string, float> groups;
  DESIGNER_FIELDS(AudioMixer, Resource, groups)
};
