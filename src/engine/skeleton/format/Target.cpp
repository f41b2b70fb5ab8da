/*
 * Reads what an animation line moves: the part after the last dot is a property, and the names
 * before it are bones or slots, depending on that property. A name may stand for a left and right
 * pair, whose right one gets a sign for mirrored movement. Targets also know their value at rest
 * and how to read the words of stepped properties.
 */
#include "engine/skeleton/format/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/format/Words.h"

namespace SkeletonFormat {
namespace {

// In the order of Property, because a name's place here is cast to the enum.
constexpr std::array<std::string_view, 14> PROPERTY_NAMES{"x",      "y",      "rotate", "shear", "scale",
                                                          "scaleX", "scaleY", "squash", "layer", "show",
                                                          "red",    "green",  "blue",   "alpha"};

Property ReadProperty(std::string_view name) {
  const auto found = std::find(PROPERTY_NAMES.begin(), PROPERTY_NAMES.end(), name);
  if (found == PROPERTY_NAMES.end()) {
    throw BadContent(fmt::format("'{}' is none of {}", name, fmt::join(PROPERTY_NAMES, ", ")));
  }
  return static_cast<Property>(found - PROPERTY_NAMES.begin());
}

}  // namespace

// A left-to-right mirror turns these three around; sizes, heights, layers and colors stay the
// same.
bool Target::ChangesSignInMirror() const {
  return property == Property::X || property == Property::Rotate || property == Property::Shear;
}

float Target::Rest(const Rig& rig) const {
  // Relies on the four colors being last in Property, in the order of the color's components.
  if (property >= Property::Red) {
    return rig.slots[index].color[static_cast<int>(property) - static_cast<int>(Property::Red)];
  }
  // What leaves a value unchanged: 1 for a factor, 0 for something added.
  return Multiplies() ? 1 : 0;
}

// "rest" works on both stepped properties, "none" only on a picture. A layer loses its fraction,
// so "2.7" means 2.
int Target::ReadStep(const Rig& rig, std::string_view word) const {
  if (word == "rest") return Pose::UNSET;
  if (property == Property::Layer) return static_cast<int>(Number(word));
  if (word == "none") return NO_INDEX;
  const SlotData& slot = rig.slots[index];
  const int picture = rig.FindPicture(word);
  // A name unknown to the rig also ends here, as no slot lists it.
  if (std::find(slot.pictures.begin(), slot.pictures.end(), picture) == slot.pictures.end()) {
    throw BadContent(fmt::format("the slot '{}' shows no picture '{}'", slot.name, word));
  }
  return picture;
}

std::vector<NamedTarget> ReadTargets(const Rig& rig, std::string_view text) {
  // The last dot counts, so a name may have dots of its own.
  const size_t dot = text.rfind('.');
  if (dot == text.npos) throw BadContent(fmt::format("'{}' is not TARGET.PROPERTY", text));
  const Target kind{NO_INDEX, ReadProperty(text.substr(dot + 1))};
  const auto find = [&](const std::string& name) {
    return Target{kind.IsOfSlot() ? rig.FindSlot(name) : rig.FindBone(name), kind.property};
  };

  std::vector<NamedTarget> targets;
  for (std::string_view word : Split(text.substr(0, dot), '+')) {
    const std::string name(word);
    // An exact name wins over a pair. Otherwise both sides must exist: "arm.rotate" gives armL
    // with sign 1 and armR with -1, while "arm.y" gives both 1.
    const Target single = find(name), left = find(name + "L"), right = find(name + "R");
    if (single.index != NO_INDEX) {
      targets.push_back({single});
    } else if (left.index != NO_INDEX && right.index != NO_INDEX) {
      targets.push_back({left});
      targets.push_back({right, kind.ChangesSignInMirror() ? -1.f : 1.f});
    } else {
      throw BadContent(fmt::format("there is no {} '{}'", kind.IsOfSlot() ? "slot" : "bone", name));
    }
  }
  if (targets.empty()) throw BadContent(fmt::format("'{}' names no bone or slot", text));
  return targets;
}

}  // namespace SkeletonFormat
