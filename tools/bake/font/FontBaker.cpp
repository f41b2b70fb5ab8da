#include "bake/Baker.h"
#include "bake/yaml/Yaml.h"
#include "engine/text/FontFace.h"
#include "engine/text/ReadyGlyphs.h"

namespace {

// The letters whose glyphs are made here, so that the game need not make them as text is first drawn: all of the
// game's own text is written with them.
constexpr char32_t FIRST_READY = U' ';
constexpr char32_t LAST_READY = U'~';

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
