#pragma once

#include "engine/platform/files/FileSystem.h"

// Where the player's files live: "derivozo" in the XDG data folder, unless another place was set.
class DataFolder {
 public:
  // Absolute. The folder is made on first use; if that fails, so does every write into it.
  static FilePath Path();
  // Call before anything reads the preferences or the saved data.
  static void SetPath(const FilePath& folder);
};
