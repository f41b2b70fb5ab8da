/*
 * Finds bones, slots and pictures by name with a linear search, which callers can avoid repeating
 * by keeping the index.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>

namespace {

// The first of several equal names wins. `nameOf` must answer a view into the item, not into a
// temporary.
template <typename Item, typename NameOf>
int IndexOf(const std::vector<Item>& items, std::string_view name, NameOf nameOf) {
  const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return nameOf(item) == name; });
  return found == items.end() ? NO_INDEX : static_cast<int>(found - items.begin());
}

}  // namespace

int Rig::FindBone(std::string_view name) const {
  return IndexOf(bones, name, [](const BoneData& bone) -> std::string_view { return bone.name; });
}

int Rig::FindSlot(std::string_view name) const {
  return IndexOf(slots, name, [](const SlotData& slot) -> std::string_view { return slot.name; });
}

int Rig::FindPicture(std::string_view name) const {
  return IndexOf(pictureNames, name, [](std::string_view picture) { return picture; });
}
