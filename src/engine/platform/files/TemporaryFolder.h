#pragma once

#include "engine/platform/files/FileSystem.h"

// A new, empty folder that is removed with all it holds when this goes away.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const FilePath& Path() const { return path; }

 private:
  FilePath path;
};
