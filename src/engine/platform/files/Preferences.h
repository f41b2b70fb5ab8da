#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/platform/Workers.h"
#include "engine/platform/files/FileSystem.h"

// "preferences.json" in a data folder, and its backup: two whole copies of the same values, so that either is enough.
// For tools, and for the store below.
struct PreferenceFile {
  using Values = std::map<std::string, std::string, std::less<>>;

  // A damaged file gives the backup's values; with neither there are none. The files that exist but cannot be read
  // go to `unreadable`, with why.
  static Values Read(FileSystem& files, const FilePath& folder, std::vector<std::string>* unreadable = nullptr);
  // Throws FileError, leaving each file with the old values or the new. A file that cannot be read may hold the only
  // copy: then nothing is written.
  static void Write(FileSystem& files, const FilePath& folder, const Values& values);
};

// Small values by key, read from the data folder on first use and flushed at the latest when the engine ends. An
// integer is kept as its text.
class Preferences : public Singleton<Preferences> {
 public:
  Preferences();
  ~Preferences() override { Flush(); }

  bool HasKey(std::string_view key) const { return values.contains(key); }
  std::optional<std::string> Find(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Queues a write on a worker, unless the file is up to date.
  void Flush();
  // Reads the files again, once queued writes are done, after something other than this store replaced them.
  void Reload();

 private:
  Workers& workers = Workers::Instance();
  FilePath folder;
  PreferenceFile::Values values;
  bool changed = false;
  std::optional<WorkerTask<void>> lastWrite;
};
