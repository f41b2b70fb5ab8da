/*
 * Reads anchors and margins from content and shows them as four numbers. Lists go through
 * ReadCorners for both; other anchors are sought among the stretches, then read as an Alignment.
 */
#include "engine/ui/Anchors.h"

#include "engine/reflect/Fields.h"
#include "engine/text/Alignment.h"

namespace {

const std::pair<std::string_view, Anchors> STRETCHES[] = {
    {"Stretch", {{0, 0}, {1, 1}}},      {"StretchX", {{0, 0.5f}, {1, 0.5f}}}, {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
    {"StretchTop", {{0, 1}, {1, 1}}},   {"StretchBottom", {{0, 0}, {1, 0}}},  {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
};

// Anything but a list of four is read as one Vec2 for both corners, so margins of [8, 4] give 8 at
// each side and 4 at top and bottom.
void ReadCorners(const Node& node, Vec2& min, Vec2& max) {
  if (node.IsList() && node.Items().size() == 4) {
    const Vec4 all = ReadAs<Vec4>(node);
    min = {all.x, all.y};
    max = {all.z, all.w};
  } else {
    min = max = ReadAs<Vec2>(node);
  }
}

}  // namespace

void Anchors::Read(const Node& node) {
  if (node.IsList()) return ReadCorners(node, min, max);
  for (const auto& [name, anchors] : STRETCHES) {
    if (node.Text() != name) continue;
    *this = anchors;
    return;
  }
  // Both corners fall on one point, so nothing stretches.
  min = max = FractionOf(ReadAs<Alignment>(node));
}

Node Anchors::Show() const { return ShowField(Vec4(min, max)); }

void Margins::Read(const Node& node) { ReadCorners(node, min, max); }

Node Margins::Show() const { return ShowField(Vec4(min, max)); }
