#include <fmt/core.h>
#include <unistd.h>

#include "bake/Bakery.h"

namespace {

void ShowProgress(size_t done, size_t total, const std::string& source) {
  if (isatty(STDOUT_FILENO)) fmt::print("\r\033[KBaking {}/{} {}{}", done, total, source, done == total ? "\n" : "");
  if (!isatty(STDOUT_FILENO) && done == total) fmt::print("Baked {} files\n", total);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 2) {
    fmt::print(stderr, "usage: bake CONTENT BAKED [FOLDER OF INCLUDES...]\n");
    return 2;
  }
  std::vector<std::filesystem::path> sources = {arguments[0]};
  sources.insert(sources.end(), arguments.begin() + 2, arguments.end());
  const std::vector<std::string> faults = Bakery(sources, arguments[1]).Run(ShowProgress);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}
