/*
 * Bakes content folders into an output folder, or with --preview draws pictures onto one contact
 * sheet. Faults go to the error stream. The exit code is 0 for success, 1 for faults in the
 * content and 2 for a wrong command line.
 */
#include <fmt/core.h>
#include <unistd.h>

#include "bake/Bakery.h"
#include "bake/art/ContactSheet.h"

namespace {

void ShowProgress(size_t done, size_t total, const std::string& source) {
  // On a terminal, \r and \033[K return to the line's start and clear it, so the count overwrites
  // itself until the last file ends the line.
  if (isatty(STDOUT_FILENO)) fmt::print("\r\033[KBaking {}/{} {}{}", done, total, source, done == total ? "\n" : "");
  if (!isatty(STDOUT_FILENO) && done == total) fmt::print("Baked {} files\n", total);
  std::fflush(stdout);
}

// Run from the project's folder, whose content holds the palette.
int Preview(const std::vector<std::string>& sheets, const std::string& output) {
  try {
    Art::WriteContactSheet("content", sheets, output);
    return 0;
  } catch (const BadContent& bad) {
    fmt::print(stderr, "{}\n", bad.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool preview = !arguments.empty() && arguments[0] == "--preview";
  // A preview needs the flag, at least one sheet and the output file.
  if (arguments.size() < (preview ? 3 : 2)) {
    fmt::print(
        stderr,
        "usage: bake CONTENT BAKED [FOLDER OF INCLUDES...]\n       bake --preview FILE.svg[#PICTURE,...]... OUT.png\n");
    return 2;
  }
  if (preview) return Preview({arguments.begin() + 1, arguments.end() - 1}, arguments.back());
  std::vector<std::filesystem::path> sources = {arguments[0]};
  // Skips arguments[1], the output folder, so that only the content and the folders of includes
  // become sources.
  sources.insert(sources.end(), arguments.begin() + 2, arguments.end());
  const std::vector<std::string> faults = Bakery(sources, arguments[1]).Run(ShowProgress);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}
