/*
 * Does whole-file work with POSIX calls and std::filesystem, and turns their errors into
 * FileError. Writing and appending both go through Store, which syncs the file before it returns;
 * a rename or copy syncs the folder as well. Replace and WriteAtomically build on these, giving
 * new content its real name only by a rename. They call the virtual operations, so a subclass sees
 * those steps.
 */
#include "engine/platform/files/FileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/base/Singleton.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0644;
constexpr size_t READ_CHUNK = 64 * 1024;

struct FileSystemInUse : Singleton<FileSystemInUse> {
  std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
};

// The default reads errno where Fail is called, so nothing that may change errno can stand between
// the failed call and this one. Callers with a std::error_code pass its value instead.
[[noreturn]] void Fail(std::string_view action, const FilePath& path, int error = errno) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

struct OpenFile {
  OpenFile(const FilePath& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE)) {
    if (descriptor < 0) Fail("open", path);
  }
  // A copy would close the same descriptor twice.
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  const int descriptor;
};

// A new name lasts through a power cut only once its folder is on the disk. Some file systems cannot say so.
void SyncFolderOf(const FilePath& path) {
  // A bare name such as "save" has no parent, so the current folder is synced.
  const FilePath folder = path.has_parent_path() ? path.parent_path() : ".";
  const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
  if (fsync(file.descriptor) != 0 && errno != EINVAL) Fail("sync", folder);
}

void Store(const FilePath& path, std::string_view bytes, int mode) {
  // Not blocking, so that a pipe cannot hold the writer up.
  const OpenFile file(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | mode);
  struct stat status {};
  if (fstat(file.descriptor, &status) != 0) Fail("write", path);
  if (!S_ISREG(status.st_mode)) throw OddFileError(fmt::format("{} is not a file", path.string()));
  // write may take only part of the bytes: what it took is cut off the front and the rest goes
  // round again. A call interrupted by a signal is repeated.
  while (!bytes.empty()) {
    const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (fsync(file.descriptor) != 0) Fail("sync", path);
}

}  // namespace

// The caller shares ownership, so a worker's file system outlives a later Use.
std::shared_ptr<FileSystem> FileSystem::Current() { return FileSystemInUse::Instance().files; }

void FileSystem::Use(std::shared_ptr<FileSystem> files) { FileSystemInUse::Instance().files = std::move(files); }

// Follows links, so a link to nothing does not exist here, though KindOf reports it.
bool FileSystem::Exists(const FilePath& path) const { return access(path.c_str(), F_OK) == 0; }

std::string FileSystem::ReadAtMost(const FilePath& path, size_t largest) {
  // A pipe would wait for a writer in open, and a device may never end. Neither flag changes a regular file.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  struct stat status {};
  if (fstat(file.descriptor, &status) != 0) Fail("read", path);
  if (!S_ISREG(status.st_mode)) throw OddFileError(fmt::format("{} is not a file", path.string()));
  const auto TooLarge = [&] { return OddFileError(fmt::format("{} has more than {} bytes", path.string(), largest)); };
  // Checked before anything is read. With `largest` 10, a file of 10 bytes passes and one of 11
  // throws.
  if (static_cast<uintmax_t>(status.st_size) > largest) throw TooLarge();
  std::string bytes;
  bytes.reserve(static_cast<size_t>(status.st_size));
  std::array<char, READ_CHUNK> chunk;
  while (const ssize_t count = read(file.descriptor, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
    // The file may have grown since fstat, so the limit is checked again as bytes arrive.
    if (bytes.size() > largest) throw TooLarge();
  }
  return bytes;
}

void FileSystem::Write(const FilePath& path, std::string_view bytes) { Store(path, bytes, O_TRUNC); }

void FileSystem::Append(const FilePath& path, std::string_view bytes) { Store(path, bytes, O_APPEND); }

void FileSystem::Delete(const FilePath& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void FileSystem::CreateFolder(const FilePath& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("create", path, error.value());
}

void FileSystem::Rename(const FilePath& from, const FilePath& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
  SyncFolderOf(to);
}

void FileSystem::Link(const FilePath& from, const FilePath& to) {
  // A hard link copies nothing: both names share one content until another file is renamed over
  // one of them. Where linking fails, as on file systems without hard links, the bytes are copied.
  if (link(from.c_str(), to.c_str()) != 0) Copy(from, to);
}

void FileSystem::Copy(const FilePath& from, const FilePath& to) {
  Write(to, Read(from));
  SyncFolderOf(to);
}

void FileSystem::Replace(const FilePath& fresh, const FilePath& target, const FilePath& backup) {
  if (Exists(target)) {
    // The old backup goes only as the new one takes its name.
    const FilePath staged = backup.string() + ".new";
    // A run cut off earlier may have left this name behind, and Link needs it free.
    Delete(staged);
    Link(target, staged);
    Rename(staged, backup);
  }
  // Until this step `target` still names its old content, so a stop before it loses nothing.
  Rename(fresh, target);
}

void FileSystem::WriteAtomically(const FilePath& path, std::string_view bytes) {
  // In the same folder, so that the rename stays within one file system. "a.json" is prepared as
  // "a.json.new".
  const FilePath fresh = path.string() + ".new";
  Write(fresh, bytes);
  Rename(fresh, path);
}

namespace {

FileSystem::Entry::Kind KindOfStatus(const std::filesystem::file_status& status) {
  switch (status.type()) {
    case std::filesystem::file_type::regular: return FileSystem::Entry::File;
    case std::filesystem::file_type::directory: return FileSystem::Entry::Folder;
    case std::filesystem::file_type::symlink: return FileSystem::Entry::Link;
    default: return FileSystem::Entry::Other;
  }
}

}  // namespace

namespace {

// Lists what a walk over `folder` meets, each link as itself.
template <typename Walk>
std::vector<FileSystem::Entry> ListWith(const FilePath& folder) {
  std::vector<FileSystem::Entry> entries;
  std::error_code error;
  Walk walk(folder, error), end;
  // After a failed start `walk` equals `end`, so without this check an unreadable folder would
  // look empty.
  if (error) Fail("list", folder, error.value());
  for (; walk != end; walk.increment(error)) {
    if (error) Fail("list", folder, error.value());
    entries.push_back({walk->path(), KindOfStatus(walk->symlink_status())});
  }
  // A failed increment also turns `walk` into `end`, which leaves the loop before the check inside
  // it can run.
  if (error) Fail("list", folder, error.value());
  return entries;
}

}  // namespace

// Does not follow links to folders.
std::vector<FileSystem::Entry> FileSystem::ListTree(const FilePath& folder) {
  return ListWith<std::filesystem::recursive_directory_iterator>(folder);
}

std::vector<FileSystem::Entry> FileSystem::ListFolder(const FilePath& folder) {
  return ListWith<std::filesystem::directory_iterator>(folder);
}

std::optional<FileSystem::Entry::Kind> FileSystem::KindOf(const FilePath& path) const {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(path, error);
  if (error || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  return KindOfStatus(status);
}

double FileSystem::CreationTime(const FilePath& path) const {
  struct statx status {};
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &status) != 0) {
    Fail("look at", path);
  }
  // stx_mask tells which times were filled in. 100 s and 250,000,000 ns give 100.25.
  const statx_timestamp& time = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime;
  return static_cast<double>(time.tv_sec) + time.tv_nsec / 1e9;
}

void FileSystem::DeleteTree(const FilePath& folder) {
  std::error_code error;
  // Removes a link itself, never what it leads to.
  std::filesystem::remove_all(folder, error);
  if (error) Fail("delete", folder, error.value());
}
