#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Playtest {

struct ScriptLine {
  std::filesystem::path file;
  int number = 0;
  std::string text;

  // "file:number: text"
  std::string Describe() const;
};

// A play's commands in order, without comments and blank lines, and with each `include` replaced by what it names.
// The file "-" is the standard input. Throws std::runtime_error for a file that cannot be read or includes itself.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

}  // namespace Playtest
