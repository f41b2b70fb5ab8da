#include <string_view>

#include "bake/Baker.h"
#include "bake/yaml/Yaml.h"
#include "engine/text/FontFace.h"
#include "engine/text/ReadyGlyphs.h"

namespace {

// The letters whose glyphs are made here, so that the game need not make them as text is first drawn: the printable
// ones, with which all of the game's own text is written, and those its pages add: the bullet before a list's items,
// and what the page reader puts for a named character.
constexpr char32_t FIRST_READY = U' ';
constexpr char32_t LAST_READY = U'~';
constexpr std::u32string_view MORE_READY = U"\u2022\u2039\u203A\u00A9\u2014\u2013\u2026";

// A `.font` file names a font on this machine. It is copied, so that the game runs where it is not installed.
Node BakeFont(BakeJob& job) {
  const Node description = ParseYaml(job.ReadSource(), job.Source());
  const Node& source = description.At("source");
  const std::string file = job.AssetPath() + ".ttf";
  const std::string glyphFile = job.AssetPath() + ".glyphs";
  source.Blame([&] {
    std::string bytes = job.Read(source.Text());
    job.Write(file, bytes);
    std::vector<std::pair<char32_t, FontFace::Picture>> pictures;
    try {
      const FontFace face(std::move(bytes));
      for (char32_t character = FIRST_READY; character <= LAST_READY; ++character) {
        pictures.emplace_back(character, face.Render(character));
      }
      for (const char32_t character : MORE_READY) pictures.emplace_back(character, face.Render(character));
    } catch (const std::runtime_error& failure) {
      throw BadContent(failure.what());
    }
    job.Write(glyphFile, ReadyGlyphs::Write(pictures));
  });
  Node document = Node::Map();
  document.Set("type", "Font");
  document.Set("file", file);
  document.Set("glyphFile", glyphFile);
  return document;
}

}  // namespace

BAKER(".font", BakeFont)
