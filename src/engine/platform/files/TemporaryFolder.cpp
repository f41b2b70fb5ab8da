/*
 * Creates a uniquely named folder in the system's temporary place and removes it later, ignoring
 * errors.
 */
#include "engine/platform/files/TemporaryFolder.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "derivozo-XXXXXX";
  // mkdtemp writes the unique name into the buffer itself.
  if (!mkdtemp(pattern.data())) throw FileError("Cannot create " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
