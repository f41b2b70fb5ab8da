#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/maths/Color.h"
#include "engine/reflect/Fields.h"

NAMED_ENUM(SmoothieFruitColor, Red, Yellow, Blue, Pink, Purple, Green, Orange)

struct SmoothieFruitColorData {
  SmoothieFruitColor colorName = SmoothieFruitColor::Red;
  Color colorValue;
  RECORD_FIELDS(colorName, colorValue)
};

// What two colours, in either order, may turn into.
struct SmoothieColorMix {
  SmoothieFruitColor primary = SmoothieFruitColor::Red;
  SmoothieFruitColor secondary = SmoothieFruitColor::Red;
  std::vector<SmoothieFruitColorData> results;
  RECORD_FIELDS(primary, secondary, results)
};

// One colour stays itself, two give their mix, three a surprise from any mix. All else comes out black.
Color MixSmoothieColor(const std::vector<SmoothieFruitColorData>& fruits, const std::vector<SmoothieColorMix>& mixes);
