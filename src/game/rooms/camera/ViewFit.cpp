#include "game/rooms/camera/ViewFit.h"

#include <vector>

namespace {

// What a side of the view leaves clear of a thing that it does not cut, at the least: a side that only touches it
// could still show its outline.
constexpr float CLEAR = 0.05f;

}  // namespace

float ViewFit::Place(float wanted, std::span<const Vec2> things, std::optional<Vec2> keep) const {
  if (const auto uncut = PlaceUncut(wanted, things, keep)) return *uncut;
  return FewestCut(wanted, things, Keeping(keep, 0));
}

std::optional<float> ViewFit::PlaceUncut(float wanted, std::span<const Vec2> things, std::optional<Vec2> keep) const {
  if (lowest > highest) return wanted < lowest ? lowest : highest;
  constexpr float SLACK = 1e-4f;
  const auto spared = Nearest(wanted, things, Keeping(keep, margin), std::max(margin, CLEAR));
  const auto uncut = Nearest(wanted, things, Keeping(keep, 0), CLEAR);
  const auto distance = [wanted](float x) { return std::abs(x - wanted); };
  if (spared && (!uncut || distance(*spared) <= distance(*uncut) + margin + SLACK)) return *spared;
  return uncut;
}

bool ViewFit::ShowsUncut(std::span<const Vec2> things, Vec2 keep) const {
  const Span allowed{std::max(lowest, keep.y - halfWidth), std::min(highest, keep.x + halfWidth)};
  return allowed.from <= allowed.to && Nearest(allowed.from, things, allowed, CLEAR).has_value();
}

float ViewFit::PlaceInset(float wanted, std::span<const std::vector<Vec2>> choices, Vec2 keep, float inset) const {
  if (lowest > highest) return wanted < lowest ? lowest : highest;
  const Span allowed = Keeping(keep, std::max(margin, CLEAR));
  for (const std::vector<Vec2>& things : choices) {
    if (const auto inside = Nearest(wanted, things, allowed, CLEAR, inset)) return *inside;
    if (const auto uncut = Nearest(wanted, things, allowed, CLEAR)) return *uncut;
  }
  return choices.empty() ? Math::Clamp(wanted, allowed.from, allowed.to) : FewestCut(wanted, choices.back(), allowed);
}

// Where each side of the view would cut into a thing, or come closer to it than `spare` outside or `inside` inside,
// as places of the view's middle; a thing too wide to be whole counts nowhere.
std::vector<ViewFit::Span> ViewFit::Cutting(std::span<const Vec2> things, float spare, float inside) const {
  std::vector<Span> cutting;
  for (const Vec2& thing : things) {
    if (thing.y - thing.x + 2 * inside >= 2 * halfWidth) continue;
    cutting.push_back({thing.x - inside + halfWidth, thing.y + spare + halfWidth});
    cutting.push_back({thing.x - spare - halfWidth, thing.y + inside - halfWidth});
  }
  return cutting;
}

std::vector<float> ViewFit::Candidates(float wanted, std::span<const Span> cutting, Span allowed) {
  std::vector<float> candidates{Math::Clamp(wanted, allowed.from, allowed.to), allowed.from, allowed.to};
  for (const Span& cut : cutting) {
    if (cut.from >= allowed.from && cut.from <= allowed.to) candidates.push_back(cut.from);
    if (cut.to >= allowed.from && cut.to <= allowed.to) candidates.push_back(cut.to);
  }
  return candidates;
}

// The nearest of the places that cut the fewest things.
float ViewFit::FewestCut(float wanted, std::span<const Vec2> things, Span allowed) const {
  const std::vector<Span> cutting = Cutting(things, CLEAR, CLEAR);
  const auto cuts = [&](float x) {
    return std::ranges::count_if(cutting, [x](const Span& cut) { return x > cut.from && x < cut.to; });
  };
  float best = Math::Clamp(wanted, allowed.from, allowed.to);
  for (const float x : Candidates(wanted, cutting, allowed)) {
    const auto fewer = cuts(x) - cuts(best);
    if (fewer < 0 || (fewer == 0 && std::abs(x - wanted) < std::abs(best - wanted))) best = x;
  }
  return best;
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

std::optional<float> ViewFit::Nearest(float wanted, std::span<const Vec2> things, Span allowed, float spare,
                                      std::optional<float> inside) const {
  const std::vector<Span> cutting = Cutting(things, spare, inside.value_or(spare));
  const auto suits = [&](float x) {
    return std::ranges::none_of(cutting, [x](const Span& cut) { return x > cut.from && x < cut.to; });
  };
  std::optional<float> best;
  for (const float x : Candidates(wanted, cutting, allowed)) {
    if (suits(x) && (!best || std::abs(x - wanted) < std::abs(*best - wanted))) best = x;
  }
  return best;
}
