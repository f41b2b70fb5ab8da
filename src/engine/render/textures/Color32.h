#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/maths/Color.h"

// A colour as pixels and vertices hold it: one byte a channel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color32(Color color) : Color32(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)) {}

  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;

 private:
  // In this order the comparisons also turn a NaN into 0.
  static constexpr uint8_t Byte(float channel) {
    return static_cast<uint8_t>(std::min(1.f, std::max(0.f, channel)) * 255 + 0.5f);
  }
};
