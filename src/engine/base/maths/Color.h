#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Channels run from 0 to 1; alpha is not premultiplied. White unless given.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static const Color WHITE, BLACK, CLEAR;

  static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA"; the '#' may be left out.
  static std::optional<Color> Parse(std::string_view text);
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

// What alpha and colour tweens and the animator can tint: sprites, images, texts, lines, canvas groups.
class Tintable {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;

  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
  // True where this alpha already fades all that lies below it, as a canvas group's does.
  virtual bool FadesChildren() const { return false; }

 protected:
  ~Tintable() = default;
};
