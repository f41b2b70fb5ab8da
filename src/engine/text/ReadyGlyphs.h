#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/FontFace.h"

// The distance fields of a font's glyphs, made once by the bake, so that the game only pastes them on its pages when
// a letter is first drawn. The file holds the face's settings; one made with other settings than the game's is not
// taken, and its letters are made as they are first drawn.
class ReadyGlyphs {
 public:
  ReadyGlyphs() = default;
  // Throws std::runtime_error when the bytes are damaged.
  explicit ReadyGlyphs(std::string fileBytes);

  static std::string Write(const std::vector<std::pair<char32_t, FontFace::Picture>>& pictures);

  // Nothing when the file holds no picture of it; a blank one gives an empty picture.
  std::optional<FontFace::Picture> Find(char32_t character) const;
  size_t Count() const { return places.size(); }

 private:
  struct Place {
    size_t offset;
    int width;
    int height;
    Vec2 topLeft;
  };

  std::string bytes;
  std::unordered_map<char32_t, Place> places;
};
