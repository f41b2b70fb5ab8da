#include "engine/platform/files/DataFolder.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/AppInfo.h"

namespace {

struct ChosenFolder : Singleton<ChosenFolder> {
  FilePath path;
};

FilePath UserDataHome() {
  // The XDG rules say to ignore a relative path.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && FilePath(dataHome).is_absolute()) return dataHome;
  const char* home = std::getenv("HOME");
  return FilePath(home ? home : ".") / ".local/share";
}

}  // namespace

FilePath DataFolder::Path() {
  if (ChosenFolder::Instance().path.empty()) SetPath(UserDataHome() / AppInfo::FOLDER_NAME);
  return ChosenFolder::Instance().path;
}

void DataFolder::SetPath(const FilePath& folder) {
  // One spelling for one folder: the saved data notices when its path changes.
  const FilePath path = (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
  ChosenFolder::Instance().path = path;
  try {
    FileSystem::Current()->CreateFolder(path);
  } catch (const FileError& error) {
    Log::Error("Nothing can be saved. {}", error.what());
  }
}
