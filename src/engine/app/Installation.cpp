/*
 * Finds the content from where the executable lies, which Linux gives as a link in /proc, and not
 * from the working folder.
 */
#include "engine/app/Installation.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/platform/AppInfo.h"

namespace Installation {

std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::filesystem::path ContentFolder() {
  const std::filesystem::path built = ProgramFolder() / "content";
  // For a program in `/usr/bin` this lies under `/usr/share`.
  const std::filesystem::path installed = ProgramFolder().parent_path() / "share" / AppInfo::FOLDER_NAME / "content";
  // The build's content wins if both exist. A folder without an index is passed over.
  for (const std::filesystem::path& folder : {built, installed}) {
    if (std::filesystem::exists(folder / Content::INDEX_FILE)) return folder;
  }
  throw std::runtime_error(
      fmt::format("the game's content is neither in {} nor in {}", built.string(), installed.string()));
}

}  // namespace Installation
