/*
 * Finds pictures by number and checks the whole list when it is loaded, so that bad content stops
 * there with the picture's name instead of when a child taps it. The check sorts pointers, which
 * leaves the list's own order alone.
 */
#include "game/activities/coloring/ColoringData.h"

#include <algorithm>

#include "engine/scene/building/Template.h"
#include "game/activities/coloring/ColoringPart.h"

REGISTER(ColoringDrawingsData)
REGISTER(ColoringPaletteData)

namespace {

// The regions lie under the picture's third child, its canvas.
int RegionCount(const Template& picture) {
  const Node* children = picture.Root().Find("children");
  // Too few children count as no regions, which OnLoaded turns into an error.
  if (!children || !children->IsList() || children->Items().size() < 3) return 0;
  const Node* regions = children->Items()[2].Find("children");
  if (!regions || !regions->IsList()) return 0;
  // Counts direct children only; a region nested deeper is not seen.
  return int(std::ranges::count_if(regions->Items(), [](const Node& region) {
    return region.IsMap() && region.Find(ColoringPart::StaticType().name);
  }));
}

}  // namespace

const DrawingData* ColoringDrawingsData::GetPaintingDataByIndex(int index) const {
  // The pointer leads into the list itself and holds only while the list is unchanged.
  const auto found = std::ranges::find(drawings, index, &DrawingData::paintingIndex);
  return found == drawings.end() ? nullptr : &*found;
}

// A number that is not its button's place would open another picture, or none; a frame would stay empty.
void ColoringDrawingsData::OnLoaded() {
  std::vector<const DrawingData*> byNumber;
  for (const DrawingData& drawing : drawings) byNumber.push_back(&drawing);
  std::ranges::sort(byNumber, {}, &DrawingData::paintingIndex);
  bool inSecondRoom = false;
  for (size_t i = 0; i < byNumber.size(); i++) {
    const DrawingData& drawing = *byNumber[i];
    // Catches gaps and duplicates alike: 0, 1, 3 fails at place 2, and so does 0, 1, 1.
    if (drawing.paintingIndex != int(i))
      throw BadContent(
          fmt::format("the pictures' numbers must run from 0 without a gap, and {} is not {}", drawing.prefabName, i));
    if (inSecondRoom && drawing.drawingPlace != RoomID::Second)
      throw BadContent("the second room's pictures must come last: " + drawing.prefabName);
    inSecondRoom = drawing.drawingPlace == RoomID::Second;
    if (!Resources::Exists<Template>(PICTURES_FOLDER + drawing.prefabName))
      throw BadContent("there is no picture " + drawing.prefabName);
    if (RegionCount(*Resources::Load<Template>(PICTURES_FOLDER + drawing.prefabName)) == 0)
      throw BadContent("the picture " + drawing.prefabName + " has no regions to colour under its third child");
  }
}
