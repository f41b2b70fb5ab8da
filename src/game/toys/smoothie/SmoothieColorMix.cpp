/*
 * Chooses the juice's colour by how many different colours went in, with a random pick wherever a
 * mix offers several results.
 */
#include "game/toys/smoothie/SmoothieColorMix.h"

#include <algorithm>
#include <set>

#include "engine/base/maths/Random.h"

namespace {

constexpr Color SLUDGE{0, 0, 0, 1};

Color AnyResultOf(const SmoothieColorMix& mix) {
  return mix.results.empty() ? SLUDGE : Random::Pick(mix.results).colorValue;
}

}  // namespace

Color MixSmoothieColor(const std::vector<SmoothieFruitColorData>& fruits, const std::vector<SmoothieColorMix>& mixes) {
  // Repeats fall together: two Reds and a Blue count as two colours.
  std::set<SmoothieFruitColor> names;
  for (const SmoothieFruitColorData& fruit : fruits) names.insert(fruit.colorName);

  if (names.size() == 1) return fruits.front().colorValue;
  if (names.size() == 2) {
    const auto mix = std::ranges::find_if(mixes, [&](const SmoothieColorMix& candidate) {
      // Compared as sets, so order does not matter, and a mix of a colour with itself never
      // matches.
      return names == std::set{candidate.primary, candidate.secondary};
    });
    if (mix != mixes.end()) return AnyResultOf(*mix);
  }
  return names.size() == 3 && !mixes.empty() ? AnyResultOf(Random::Pick(mixes)) : SLUDGE;
}
