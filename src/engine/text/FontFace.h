#pragma once

#include <memory>
#include <string>

#include "engine/base/maths/Math.h"
#include "engine/text/DistanceField.h"

// A font file, read through FreeType. Lengths are in ems, y up from the base line.
class FontFace {
 public:
  static constexpr int PIXELS_PER_EM = 64;
  static constexpr int SPREAD_PIXELS = 14;  // how far a distance field reaches, and so the widest outline

  struct Picture {
    GreyImage field;  // empty for a blank
    Vec2 topLeft{0};  // from the pen
  };

  // Throws std::runtime_error when the bytes are no scalable font.
  explicit FontFace(std::string fileBytes);
  ~FontFace();

  float CapitalHeight() const { return capitalHeight; }
  float Advance(char32_t character) const;
  Picture Render(char32_t character) const;

 private:
  struct Handles;

  std::string bytes;  // FreeType reads them for as long as the face lives
  std::unique_ptr<Handles> handles;
  float capitalHeight = 0;
};
