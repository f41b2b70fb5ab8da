#pragma once

#include <span>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

// The keys of one local property of one object. What sampling reads lies on the track's first line, and the keys of
// all its channels in one array.
class alignas(64) PropertyTrack {
 public:
  NAMED_MEMBER_ENUM(Property, position, x, y, z, rotation, scale, alpha, color, active)

  // `written` stands under the property's name: a map of times to values, or one value to hold.
  PropertyTrack(std::string objectPath, const Node& written);

  const std::string& ObjectPath() const { return objectPath; }
  float EndTime() const { return keys[keyCount - 1].time; }

  // Values travel as four numbers, whatever the property.
  Vec4 Sample(float time) const;
  Vec4 Get(const GameObject& object) const;
  void Set(GameObject& object, Vec4 value) const;
  // For cross-fades: angles go the shorter way, and a switch flips at once.
  Vec4 Mix(Vec4 from, Vec4 to, float t) const;

 private:
  Vec4 ReadValue(const Node& value);
  size_t ChannelCount() const;
  std::span<const Curve::Key> KeysOf(size_t channel) const {
    return std::span(keys).subspan(channel * keyCount, keyCount);
  }

  Property property;
  bool keepsDepth = true;  // A position with no z in any key.
  // Only those that the property uses, each of them at the same times.
  int channelCount = 0;
  int keyCount = 0;
  unsigned flat = 0;  // A bit for each channel whose keys all hold one value, which is then in `flatValues`.
  Vec4 flatValues{0};
  std::vector<Curve::Key> keys;  // Channel after channel.
  std::string objectPath;
};
