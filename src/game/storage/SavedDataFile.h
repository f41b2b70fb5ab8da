#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/platform/files/FileSystem.h"

namespace Quobblix {

using SavedPairs = OrderedMap<std::string, std::string>;

// The three files that hold the saved pairs in one folder. It touches nothing but them, so a worker may use it.
class SavedDataFile {
 public:
  static constexpr const char* SAVED_DATA_FILE = "saved_data.json";
  static constexpr const char* SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
  static constexpr const char* SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
  // In the order in which they are trusted.
  static constexpr const char* FILE_NAMES[] = {SAVED_DATA_FILE, SAVED_DATA_FILE_TEMP, SAVED_DATA_FILE_BACKUP};

  explicit SavedDataFile(FilePath folder) : files(FileSystem::Current()), folder(std::move(folder)) {}

  // The pairs of the first file that can be read; none when no file can.
  SavedPairs GetSavedData();
  // Pads the text and makes it the main file if it reads back whole. Throws FileError, leaving the old state.
  void Write(std::string text);
  // Writes the padded text to any path, by way of a checked scratch file in the folder.
  void SaveToFileInEditor(std::string text, const FilePath& target);

  static std::string GenerateJSON(const SavedPairs& pairs);
  // Keeps the file at one size, so that the room it needs on the disk does not grow with the player's progress.
  static void AddPadding(std::string& text);

  // A line for each file that was found damaged.
  const std::vector<std::string>& Errors() const { return errors; }

 private:
  std::optional<SavedPairs> ReadSavedData(const FilePath& path);
  bool IsJsonFileValid(const FilePath& path);

  std::shared_ptr<FileSystem> files;
  FilePath folder;
  std::vector<std::string> errors;
};

}  // namespace Quobblix
