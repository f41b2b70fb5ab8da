/*
 * Feeds cups of fruit through one table and checks that the number of different colour kinds, not
 * of fruits, picks the blend.
 */
#include "game/toys/smoothie/SmoothieColorMix.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using enum SmoothieFruitColor;
using SmoothieColorMixTest = EngineTest;

TEST_F(SmoothieColorMixTest, TheNumberOfDifferentColoursDecides) {
  const Color black{0, 0, 0, 1};
  const Color violet{0.5f, 0, 1, 1};
  const SmoothieFruitColorData red{Red, {1, 0, 0, 1}}, darkRed{Red, {0.5f, 0, 0, 1}}, blue{Blue, {0, 0, 1, 1}},
      green{Green, {0, 1, 0, 1}}, yellow{Yellow, {1, 1, 0, 1}};
  const std::vector<SmoothieColorMix> mixes{{Red, Blue, {{Purple, violet}}}};

  // Two shades of red count as one colour, and the first one's shade is kept. Blue, red and
  // darkRed are thus two colours and find the pair listed as Red, Blue. Green, yellow and blue
  // hold no listed pair, yet expect the one mix there is.
  const std::vector<std::pair<std::vector<SmoothieFruitColorData>, Color>> cases{
      {{}, black},
      {{green}, green.colorValue},
      {{darkRed, red}, darkRed.colorValue},
      {{blue, red, darkRed}, violet},
      {{red, green}, black},
      {{green, yellow, blue}, violet},
      {{red, green, yellow, blue}, black},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(MixSmoothieColor(cases[i].first, mixes), cases[i].second) << i;
}

}  // namespace
