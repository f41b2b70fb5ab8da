#include "playtest/script/Script.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "playtest/PlayFailure.h"
#include "playtest/script/Words.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;

class ScriptReader {
 public:
  void Read(std::istream& stream, const fs::path& file) {
    ScriptLine line{file, 0, ""};
    for (std::string text; std::getline(stream, text);) {
      ++line.number;
      line.text = Words(text).RestOrNothing();
      if (!line.text.empty() && !line.text.starts_with('#')) Add(line);
    }
  }

  void ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream || fs::is_directory(file)) throw PlayFailure("a play", "no file " + file.string());
    const fs::path canonical = fs::weakly_canonical(file);
    if (std::ranges::count(openFiles, canonical) > 0) throw PlayFailure("another play", "one that includes itself");

    openFiles.push_back(canonical);
    Read(stream, file);
    openFiles.pop_back();
  }

  std::vector<ScriptLine> lines;

 private:
  void Add(const ScriptLine& line) {
    try {
      Words words(line.text);
      if (words.Next("a command") != "include") return lines.push_back(line);
      ReadFile((line.file.parent_path() / words.RestAsName("a file")).lexically_normal());
    } catch (const PlayFailure& failure) {
      throw std::runtime_error(fmt::format("{}\n{}", line.Describe(), failure.what()));
    }
  }

  std::vector<fs::path> openFiles;
};

}  // namespace

std::string ScriptLine::Describe() const { return fmt::format("{}:{}: {}", file.string(), number, text); }

std::vector<ScriptLine> ReadScript(const fs::path& file) {
  ScriptReader reader;
  if (file == "-") {
    reader.Read(std::cin, file);
  } else if (fs::exists(file)) {
    reader.ReadFile(file);
  } else {
    throw std::runtime_error("there is no play " + file.string());
  }
  return reader.lines;
}

}  // namespace Playtest
