#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files/FileSystem.h"
#include "game/storage/SavedPairs.h"

namespace Quobblix {

// The three files that hold the saved pairs in one folder. It touches nothing but them, so a worker may use it.
class SavedDataFile {
 public:
  static constexpr const char* SAVED_DATA_FILE = "saved_data.json";
  static constexpr const char* SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
  static constexpr const char* SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
  // In the order in which they are trusted.
  static constexpr const char* FILE_NAMES[] = {SAVED_DATA_FILE, SAVED_DATA_FILE_TEMP, SAVED_DATA_FILE_BACKUP};

  // Far more than any house holds, and little enough to read at once.
  static constexpr size_t LARGEST_FILE = 16 << 20;

  explicit SavedDataFile(FilePath folder) : files(FileSystem::Current()), folder(std::move(folder)) {}

  // The pairs of the first file that holds some; none when no file does. A file that is not a regular one, is too
  // large, does not parse or holds no pairs is damaged, and reported; any that exists but cannot be read is noted.
  SavedPairs GetSavedData();
  // Pads the text and makes it the main file if it reads back whole. The old main file becomes the backup, unless
  // it is damaged. Throws FileError, leaving the old state, and refuses when one of the files cannot be read: it may
  // hold the best copy.
  void Write(std::string text);
  // Writes the padded text to any path, by way of a checked scratch file in the folder.
  void SaveToFileInEditor(std::string text, const FilePath& target);

  static std::string GenerateJSON(const SavedPairs& pairs);
  // Keeps the file at one size, so that the room it needs on the disk does not grow with the player's progress.
  static void AddPadding(std::string& text);

  // A line for each file that was found damaged or could not be read.
  const std::vector<std::string>& Errors() const { return errors; }
  // The files that exist but could not be read, with why.
  const std::vector<std::string>& Unreadable() const { return unreadable; }
  // Whether GetSavedData found them in the main file.
  bool ReadTheMainFile() const { return readTheMainFile; }

 private:
  // `forSaving`: read only to see whether the main file may become the backup, which the log says as such.
  std::optional<SavedPairs> ReadSavedData(const FilePath& path, bool forSaving = false);
  bool IsJsonFileValid(const FilePath& path);
  void NoteIfUnreadable(const FilePath& path);

  std::shared_ptr<FileSystem> files;
  FilePath folder;
  std::vector<std::string> errors;
  std::vector<std::string> unreadable;
  bool readTheMainFile = false;
};

}  // namespace Quobblix
