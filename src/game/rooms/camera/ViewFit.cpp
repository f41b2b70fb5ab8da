#include "game/rooms/camera/ViewFit.h"

#include <vector>

float ViewFit::Place(float wanted, std::span<const Vec2> things, std::optional<Vec2> keep) const {
  if (lowest > highest) return wanted < lowest ? lowest : highest;
  constexpr float SLACK = 1e-4f;
  const auto spared = Nearest(wanted, things, Keeping(keep, margin), margin);
  const auto uncut = Nearest(wanted, things, Keeping(keep, 0), 0);
  const auto distance = [wanted](float x) { return std::abs(x - wanted); };
  if (spared && (!uncut || distance(*spared) <= distance(*uncut) + margin + SLACK)) return *spared;
  if (uncut) return *uncut;
  const Span allowed = Keeping(keep, 0);
  return Math::Clamp(wanted, allowed.from, allowed.to);
}

// Where the view may stand to show `keep` whole with so much to spare; a thing too wide for that is shown whole
// without it, or else from its middle.
ViewFit::Span ViewFit::Keeping(std::optional<Vec2> keep, float spare) const {
  if (!keep) return {lowest, highest};
  spare = std::min(spare, std::max(halfWidth - (keep->y - keep->x) / 2, 0.f));
  const Span allowed{std::max(lowest, keep->y + spare - halfWidth), std::min(highest, keep->x - spare + halfWidth)};
  if (allowed.from <= allowed.to) return allowed;
  const float middle = Math::Clamp((keep->x + keep->y) / 2, lowest, highest);
  return {middle, middle};
}

std::optional<float> ViewFit::Nearest(float wanted, std::span<const Vec2> things, Span allowed, float spare) const {
  // Where each side of the view would cut into a thing, or come too close to it, as places of the view's middle.
  std::vector<Span> cutting;
  for (const Vec2& thing : things) {
    if (thing.y - thing.x + 2 * spare >= 2 * halfWidth) continue;
    cutting.push_back({thing.x - spare + halfWidth, thing.y + spare + halfWidth});
    cutting.push_back({thing.x - spare - halfWidth, thing.y + spare - halfWidth});
  }
  const auto suits = [&](float x) {
    return x >= allowed.from && x <= allowed.to &&
           std::ranges::none_of(cutting, [x](const Span& cut) { return x > cut.from && x < cut.to; });
  };

  std::vector<float> candidates{Math::Clamp(wanted, allowed.from, allowed.to), allowed.from, allowed.to};
  for (const Span& cut : cutting) {
    candidates.push_back(cut.from);
    candidates.push_back(cut.to);
  }
  std::optional<float> best;
  for (const float x : candidates) {
    if (suits(x) && (!best || std::abs(x - wanted) < std::abs(*best - wanted))) best = x;
  }
  return best;
}
