/*
 * Counts the operations that pass through it and makes the chosen one, or that one and those after
 * it, throw. Reads, writes, appends, deletions, folder creations, renames and links share one
 * atomic count; listings and existence checks are not counted. Helpers inherited from FileSystem
 * call these overrides, so the steps inside them count too.
 */
#include "engine/platform/files/FaultyFileSystem.h"

#include <fmt/format.h>

namespace {

// Half the bytes, at most 20: 10 leave 5, 100 leave 20, and a single byte leaves none.
std::string_view CutShort(std::string_view bytes) {
  constexpr size_t MOST_BYTES_KEPT = 20;
  return bytes.substr(0, std::min(bytes.size() / 2, MOST_BYTES_KEPT));
}

FileError Failure(const FilePath& path) { return FileError("Injected fault at " + path.string()); }

}  // namespace

bool FaultyFileSystem::NextFails() {
  const int operation = ++operations;
  // With failingOperation 3, Once fails the third operation alone, FromThenOn the third and those
  // after it.
  return fault == Fault::Once ? operation == failingOperation : operation >= failingOperation;
}

void FaultyFileSystem::ThrowIfNextFails(const FilePath& path) {
  if (NextFails()) throw Failure(path);
}

std::string FaultyFileSystem::ReadAtMost(const FilePath& path, size_t largest) {
  ThrowIfNextFails(path);
  if (denied.contains(path)) throw FileError(fmt::format("Cannot open {}: Permission denied", path.string()));
  return FileSystem::ReadAtMost(path, largest);
}

void FaultyFileSystem::Write(const FilePath& path, std::string_view bytes) {
  const bool fails = NextFails();
  // The cut text really goes to the disk before the throw, so the caller is left with a damaged
  // file.
  FileSystem::Write(path, fails ? CutShort(bytes) : bytes);
  if (fails) throw Failure(path);
}

void FaultyFileSystem::Append(const FilePath& path, std::string_view bytes) {
  const bool fails = NextFails();
  FileSystem::Append(path, fails ? CutShort(bytes) : bytes);
  if (fails) throw Failure(path);
}

void FaultyFileSystem::Delete(const FilePath& path) {
  ThrowIfNextFails(path);
  FileSystem::Delete(path);
}

void FaultyFileSystem::CreateFolder(const FilePath& path) {
  ThrowIfNextFails(path);
  FileSystem::CreateFolder(path);
}

void FaultyFileSystem::Rename(const FilePath& from, const FilePath& to) {
  ThrowIfNextFails(from);
  FileSystem::Rename(from, to);
}

void FaultyFileSystem::Link(const FilePath& from, const FilePath& to) {
  ThrowIfNextFails(from);
  FileSystem::Link(from, to);
}
