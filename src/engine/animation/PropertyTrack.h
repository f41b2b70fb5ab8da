#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

// The keys of one local property of one object.
class PropertyTrack {
 public:
  NAMED_MEMBER_ENUM(Property, position, x, y, z, rotation, scale, alpha, color, active)

  // `keys` stands under the property's name: a map of times to values, or one value to hold.
  PropertyTrack(std::string objectPath, const Node& keys);

  const std::string& ObjectPath() const { return objectPath; }
  float EndTime() const { return curves.front().EndTime(); }

  // Values travel as four numbers, whatever the property.
  Vec4 Sample(float time) const;
  Vec4 Get(const GameObject& object) const;
  void Set(GameObject& object, Vec4 value) const;
  // For cross-fades: angles go the shorter way, and a switch flips at once.
  Vec4 Mix(Vec4 from, Vec4 to, float t) const;

 private:
  Vec4 ReadValue(const Node& value);
  size_t ChannelCount() const;

  std::string objectPath;
  Property property;
  bool keepsDepth = true;     // A position with no z in any key.
  std::vector<Curve> curves;  // Only those that the property uses.
};
