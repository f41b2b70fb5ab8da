#include "game/storage/SavedDataFile.h"

#include <fmt/format.h>

#include "engine/json/JsonConvert.h"
#include "engine/platform/Guid.h"

namespace Quobblix {
namespace {

constexpr size_t PADDED_LENGTH = 100'000;

struct SavedDataParserPair {
  std::string k;
  std::string v;
  RECORD_FIELDS(k, v)
};

struct SavedDataParserPairs {
  std::vector<SavedDataParserPair> pairs;
  RECORD_FIELDS(pairs)

  SavedPairs ToDictionary() const {
    SavedPairs map;
    for (const SavedDataParserPair& pair : pairs) map[pair.k] = pair.v;
    return map;
  }
};

// Every save holds the player's id and session, so a document without pairs is as damaged as one cut short: it must
// never win over an older copy, nor push it out.
SavedDataParserPairs Parse(const std::string& text) {
  SavedDataParserPairs document = FromJsonText<SavedDataParserPairs>(text);
  if (document.pairs.empty()) throw std::runtime_error("no pairs");
  return document;
}

size_t LengthIn16BitUnits(std::string_view utf8) {
  size_t length = 0;
  for (const unsigned char byte : utf8) {
    const bool continues = (byte & 0xC0) == 0x80;
    const bool needsTwoUnits = byte >= 0xF0;
    length += continues ? 0 : needsTwoUnits ? 2 : 1;
  }
  return length;
}

}  // namespace

std::string SavedDataFile::GenerateJSON(const SavedPairs& pairs) {
  std::string text = "{\n\t\"pairs\":[";
  std::string_view separator;
  for (const auto& [key, value] : pairs) {
    text += fmt::format("{}\n\t\t{{\n\t\t\t\"k\":{},\n\t\t\t\"v\":{}\n\t\t}}", separator, Json::Quote(key),
                        Json::Quote(value));
    separator = ",";
  }
  return text + "\n\t]\n}";
}

void SavedDataFile::AddPadding(std::string& text) {
  const size_t length = LengthIn16BitUnits(text);
  if (length >= PADDED_LENGTH) return;
  text += '\n';
  text.append(PADDED_LENGTH - length - 1, ' ');
}

SavedPairs SavedDataFile::GetSavedData() {
  std::optional<SavedPairs> found;
  for (const char* name : FILE_NAMES) {
    if (found) {
      // Not needed now, but no save may go over it.
      NoteIfUnreadable(folder / name);
    } else if ((found = ReadSavedData(folder / name))) {
      readTheMainFile = std::string_view(name) == SAVED_DATA_FILE;
    }
  }
  return std::move(found).value_or(SavedPairs());
}

void SavedDataFile::Write(std::string text) {
  const FilePath main = folder / SAVED_DATA_FILE;
  const FilePath temp = folder / SAVED_DATA_FILE_TEMP;
  const FilePath backup = folder / SAVED_DATA_FILE_BACKUP;
  for (const FilePath& path : {temp, backup}) NoteIfUnreadable(path);
  const bool hadMain = files->Exists(main);
  const bool mainIsWhole = hadMain && ReadSavedData(main, true).has_value();
  if (!unreadable.empty()) throw FileError(unreadable.front() + ", and so nothing is saved over it");
  AddPadding(text);
  // Whatever took the scratch file's name goes: a pipe there would not take the text.
  files->Delete(temp);
  files->Write(temp, text);
  if (!IsJsonFileValid(temp)) return;
  if (mainIsWhole) {
    files->Replace(temp, main, backup);
  } else if (hadMain) {
    // A damaged main file is no backup: the one there may be the last good copy.
    files->Rename(temp, main);
  } else {
    files->WriteAtomically(main, text);
  }
}

void SavedDataFile::SaveToFileInEditor(std::string text, const FilePath& target) {
  const FilePath scratch = folder / (NewGuid() + ".json");
  AddPadding(text);
  files->Write(scratch, text);
  if (IsJsonFileValid(scratch)) files->Copy(scratch, target);
  files->Delete(scratch);
}

std::optional<SavedPairs> SavedDataFile::ReadSavedData(const FilePath& path, bool forSaving) {
  if (!files->Exists(path)) return std::nullopt;
  try {
    return Parse(files->ReadAtMost(path, LARGEST_FILE)).ToDictionary();
  } catch (const std::runtime_error& error) {
    // Only a file that could not be opened or read through may still be good.
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    const bool mayBeGood = fileError && !dynamic_cast<const OddFileError*>(fileError);
    if (mayBeGood) unreadable.emplace_back(error.what());
    if (!forSaving) {
      errors.push_back(fmt::format("SavedData::GetSavedData: Failed To read {} {}", path.string(), error.what()));
    } else if (!mayBeGood) {
      // One that cannot be read stops the save instead, which says why.
      errors.push_back(
          fmt::format("SavedDataFile::Write: the main file {} is damaged ({}): the new save takes its "
                      "place, and the backup stays as it was",
                      path.string(), error.what()));
    }
    return std::nullopt;
  }
}

bool SavedDataFile::IsJsonFileValid(const FilePath& path) {
  if (!files->Exists(path)) {
    errors.emplace_back("SavedData::IsJsonFileValid: saved data doesn't exists");
    return false;
  }
  try {
    Parse(files->ReadAtMost(path, LARGEST_FILE));
    return true;
  } catch (const std::runtime_error& error) {
    errors.push_back(fmt::format("SavedData::IsJsonFileValid: {}", error.what()));
    return false;
  }
}

void SavedDataFile::NoteIfUnreadable(const FilePath& path) {
  if (!files->Exists(path)) return;
  try {
    files->ReadAtMost(path, LARGEST_FILE);
  } catch (const OddFileError&) {
    // Damaged, and so free to go.
  } catch (const FileError& error) {
    unreadable.emplace_back(error.what());
  }
}

}  // namespace Quobblix
