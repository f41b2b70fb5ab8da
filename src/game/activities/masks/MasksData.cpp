#include "game/activities/masks/MasksData.h"

#include <set>

REGISTER(MasksData)
REGISTER(StickersData)

namespace {

// The ids key the new-content badges, so two items with one id would share a badge.
template <class Items>
void CheckIds(const Items& items, const char* what) {
  if (items.empty()) throw BadContent(std::string("there are no ") + what);
  std::set<int> seen;
  for (const auto& item : items) {
    if (!item.sprite) throw BadContent(std::string("one of the ") + what + " has no picture");
    if (!seen.insert(item.id).second)
      throw BadContent(std::string("two ") + what + " have the id " + std::to_string(item.id));
  }
}

}  // namespace

void MasksData::OnLoaded() { CheckIds(masks, "masks"); }

void StickersData::OnLoaded() { CheckIds(stickers, "stickers"); }
