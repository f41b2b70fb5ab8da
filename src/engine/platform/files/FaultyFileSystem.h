#pragma once

#include <atomic>
#include <limits>
#include <set>

#include "engine/platform/files/FileSystem.h"

// The real disk, except that a chosen operation fails, or that some files cannot be read, as when they belong to
// someone else. A failing write leaves a few bytes, as on a full disk.
class FaultyFileSystem : public FileSystem {
 public:
  enum class Fault { Once, FromThenOn };

  // Operations count from 1.
  FaultyFileSystem(int failingOperation, Fault fault) : failingOperation(failingOperation), fault(fault) {}
  // Only what is denied fails.
  FaultyFileSystem() : FaultyFileSystem(std::numeric_limits<int>::max(), Fault::Once) {}

  bool HasFailed() const { return operations >= failingOperation; }
  // Reading it fails as it does without the permission. Call it before the disk is shared with a worker.
  void DenyReading(const FilePath& path) { denied.insert(path); }

  std::string ReadAtMost(const FilePath& path, size_t largest) override;
  void Write(const FilePath& path, std::string_view bytes) override;
  void Append(const FilePath& path, std::string_view bytes) override;
  void Delete(const FilePath& path) override;
  void CreateFolder(const FilePath& path) override;
  void Rename(const FilePath& from, const FilePath& to) override;

 private:
  void Link(const FilePath& from, const FilePath& to) override;
  bool NextFails();
  void ThrowIfNextFails(const FilePath& path);

  const int failingOperation;
  const Fault fault;
  std::atomic<int> operations = 0;
  std::set<FilePath> denied;
};
