/*
 * Packs glyph distance fields into one string and finds them in it again. Write puts down a mark,
 * the two settings, a count, and then each glyph's code, sides, corner and raw pixels. The
 * constructor reads them in that same order, so the two must change together. It keeps the whole
 * string and notes only where each glyph's pixels begin, and Find copies them out from there.
 */
#include "engine/text/ReadyGlyphs.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::string_view MAGIC = "glyphs 1";
constexpr size_t MOST_GLYPHS = 1 << 16;
constexpr int MOST_SIDE = 1 << 12;

// Least significant byte first on every machine: 0x0102 is written as 02 01 00 00.
void Put(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(char((value >> shift) & 0xFF));
}

struct Reader {
  std::string_view bytes;
  size_t at = 0;

  uint32_t Take() {
    // Here `at` never passes the end, so the subtraction cannot wrap round.
    if (bytes.size() - at < 4) throw std::runtime_error("the glyphs end early");
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t(uint8_t(bytes[at++])) << shift;
    return value;
  }
  int TakeSide() {
    const uint32_t side = Take();
    // With both sides at most 4096, a glyph's area is at most 16777216, and the sizes worked out
    // from it cannot overflow.
    if (side > MOST_SIDE) throw std::runtime_error("a glyph is too large");
    return int(side);
  }
};

}  // namespace

std::string ReadyGlyphs::Write(const std::vector<std::pair<char32_t, FontFace::Picture>>& pictures) {
  std::string out(MAGIC);
  Put(out, FontFace::PIXELS_PER_EM);
  Put(out, FontFace::SPREAD_PIXELS);
  Put(out, uint32_t(pictures.size()));
  for (const auto& [character, picture] : pictures) {
    Put(out, character);
    Put(out, uint32_t(picture.field.width));
    Put(out, uint32_t(picture.field.height));
    Put(out, std::bit_cast<uint32_t>(picture.topLeft.x));
    Put(out, std::bit_cast<uint32_t>(picture.topLeft.y));
    out.append(picture.field.pixels.begin(), picture.field.pixels.end());
  }
  return out;
}

ReadyGlyphs::ReadyGlyphs(std::string fileBytes) : bytes(std::move(fileBytes)) {
  if (!std::string_view(bytes).starts_with(MAGIC)) throw std::runtime_error("not a file of glyphs");
  Reader reader{bytes, MAGIC.size()};
  const uint32_t pixelsPerEm = reader.Take();
  const uint32_t spread = reader.Take();
  const uint32_t count = reader.Take();
  if (count > MOST_GLYPHS) throw std::runtime_error("too many glyphs");
  std::unordered_map<char32_t, Place> found;
  for (uint32_t i = 0; i < count; ++i) {
    const char32_t character = reader.Take();
    // Braced initialisers run from left to right, so the width is taken before the height, as
    // Write put them.
    Place place{.offset = 0, .width = reader.TakeSide(), .height = reader.TakeSide(), .topLeft = {}};
    place.topLeft.x = std::bit_cast<float>(reader.Take());
    place.topLeft.y = std::bit_cast<float>(reader.Take());
    const size_t size = size_t(place.width) * size_t(place.height);
    if (bytes.size() - reader.at < size) throw std::runtime_error("the glyphs end early");
    // An offset, unlike a pointer, stays right when the object and its string are copied or moved.
    place.offset = reader.at;
    reader.at += size;
    // If a character comes twice, the last one counts.
    found[character] = place;
  }
  if (reader.at != bytes.size()) throw std::runtime_error("bytes after the last glyph");
  // The settings are compared only after the whole file has been read, so a damaged file throws
  // whatever its settings are. With other settings `places` stays empty and Find returns nothing.
  if (pixelsPerEm == FontFace::PIXELS_PER_EM && spread == FontFace::SPREAD_PIXELS) places = std::move(found);
}

std::optional<FontFace::Picture> ReadyGlyphs::Find(char32_t character) const {
  const auto known = places.find(character);
  if (known == places.end()) return std::nullopt;
  const Place& place = known->second;
  if (place.width == 0 || place.height == 0) return FontFace::Picture{};
  const auto* first = reinterpret_cast<const uint8_t*>(bytes.data() + place.offset);
  return FontFace::Picture{
      .field = {place.width, place.height, {first, first + size_t(place.width) * size_t(place.height)}},
      .topLeft = place.topLeft};
}
