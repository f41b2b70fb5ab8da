#pragma once

#include <atomic>

#include "engine/platform/files/FileSystem.h"

// The real disk, except that a chosen operation fails. A failing write leaves a few bytes, as on a full disk.
class FaultyFileSystem : public FileSystem {
 public:
  enum class Fault { Once, FromThenOn };

  // Operations count from 1.
  FaultyFileSystem(int failingOperation, Fault fault) : failingOperation(failingOperation), fault(fault) {}

  bool HasFailed() const { return operations >= failingOperation; }

  std::string Read(const FilePath& path) override;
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
};
