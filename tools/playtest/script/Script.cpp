/*
 * Flattens a play and the plays it includes into one list of lines. Add fills in names and then
 * looks at the first word: include reads the other file on the spot and so comes back to Add for
 * its lines, let only stores a name, and other commands join the list. One reader serves all
 * files, so a name set in an included play also holds after the include.
 */
#include "playtest/script/Script.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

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
      // Blank lines and comments count too, so the number agrees with the file.
      ++line.number;
      line.text = Words(text).RestOrNothing();
      if (!line.text.empty() && !line.text.starts_with('#')) Add(line);
    }
  }

  void ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream || fs::is_directory(file)) throw PlayFailure("a play", "no file " + file.string());
    const fs::path canonical = fs::weakly_canonical(file);
    // Compares canonical paths, so another spelling of the same file is recognised. Only files
    // still being read are in the list: including a play twice in a row is allowed, a circle is
    // not.
    if (std::ranges::count(openFiles, canonical) > 0) throw PlayFailure("another play", "one that includes itself");

    openFiles.push_back(canonical);
    Read(stream, file);
    openFiles.pop_back();
  }

  std::vector<ScriptLine> lines;

 private:
  void Add(ScriptLine line) {
    try {
      // Comes before the split into words, so a name may stand for a command or for several words.
      FillInNames(line.text);
      Words words(line.text);
      const std::string command = words.Next("a command");
      if (command == "include") {
        ReadFile((line.file.parent_path() / words.RestAsName("a file")).lexically_normal());
      } else if (command == "copy") {
        // The command itself will not know which script it came from.
        const std::filesystem::path source = line.file.parent_path() / words.Next("a file");
        line.text = fmt::format("copy \"{}\" {}", source.string(), words.RestOrNothing());
        lines.push_back(line);
      } else if (command == "let") {
        const std::string name = words.Next("a name");
        names["$" + name] = words.RestOrNothing();
      } else {
        lines.push_back(line);
      }
    } catch (const PlayFailure& failure) {
      // The new type is not caught by the Add of an outer include, so the message names only the
      // innermost line.
      throw std::runtime_error(fmt::format("{}\n{}", line.Describe(), failure.what()));
    }
  }

  void FillInNames(std::string& text) const {
    for (const auto& [name, value] : names) {
      // Goes on behind the inserted value; a value that contains its own name would otherwise be
      // replaced without end.
      for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
        text.replace(at, name.size(), value);
      }
    }
  }

  std::vector<fs::path> openFiles;
  std::map<std::string, std::string, std::greater<>> names;  // $TOYS comes before $TOY.
};

}  // namespace

std::string ScriptLine::Describe() const { return fmt::format("{}:{}: {}", file.string(), number, text); }

std::vector<ScriptLine> ReadScript(const fs::path& file) {
  ScriptReader reader;
  if (file == "-") {
    // The path "-" has no parent folder, so includes are then looked up from the working folder.
    reader.Read(std::cin, file);
  } else if (fs::exists(file)) {
    reader.ReadFile(file);
  } else {
    throw std::runtime_error("there is no play " + file.string());
  }
  return reader.lines;
}

}  // namespace Playtest
