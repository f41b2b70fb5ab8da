/*
 * Interpolates between colour stops kept in ascending order of position, which the binary search
 * in Evaluate depends on.
 */
#include "engine/animation/Gradient.h"

#include <set>

#include "engine/animation/Curve.h"
#include "engine/reflect/Fields.h"

Gradient Gradient::Blend(const Gradient& from, const Gradient& to, float t) {
  // The set sorts and drops duplicates, so stops at {0, 1} and {0, 0.5, 1} blend into three, still
  // in order.
  std::set<float> positions;
  for (const Stop& stop : from.stops) positions.insert(stop.position);
  for (const Stop& stop : to.stops) positions.insert(stop.position);
  std::vector<Stop> blended;
  for (const float at : positions) blended.push_back({at, Math::Lerp(from.Evaluate(at), to.Evaluate(at), t)});
  return Gradient(std::move(blended));
}

Color Gradient::Evaluate(float position) const {
  // The first stop strictly past the position, so the two neighbours used below are never at the
  // same position.
  const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;
  const Stop& previous = *(next - 1);
  return Math::Lerp(previous.color, next->color, Math::InverseLerp(previous.position, next->position, position));
}

void Gradient::Read(const Node& node) {
  stops.clear();
  if (node.IsMap()) {
    for (const Curve::Key& key : Curve::ReadTimes(node)) {
      // One stop is added per key, so stops.size() is the index of this key's entry.
      stops.push_back({key.time, ReadAs<Color>(node.Entries()[stops.size()])});
    }
  } else if (node.IsList()) {
    const std::vector<Node>& colors = node.Items();
    // Three colours land at 0, 0.5 and 1; a single one would divide by zero.
    if (colors.size() < 2) node.Fail("expected at least two colours");
    for (const Node& color : colors)
      stops.push_back({float(stops.size()) / float(colors.size() - 1), ReadAs<Color>(color)});
  } else {
    stops.push_back({0, ReadAs<Color>(node)});
  }
}
