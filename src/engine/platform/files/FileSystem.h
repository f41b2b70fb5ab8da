#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using FilePath = std::filesystem::path;

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path holds something other than a regular file, or a file larger than the reader takes: a damaged copy rather
// than one that cannot be read.
struct OddFileError : FileError {
  using FileError::FileError;
};

// Whole-file operations. What has returned is on the disk; what fails throws FileError. Any thread may use one.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The one in use. Ask on the main thread, and hand the pointer to a worker.
  static std::shared_ptr<FileSystem> Current();
  static void Use(std::shared_ptr<FileSystem> files);

  static constexpr size_t ANY_SIZE = SIZE_MAX;

  bool Exists(const FilePath& path) const;
  std::string Read(const FilePath& path) { return ReadAtMost(path, ANY_SIZE); }
  // Only a regular file: a device, a pipe or a folder throws OddFileError at once, as does a file of more bytes.
  virtual std::string ReadAtMost(const FilePath& path, size_t largest);
  // The folder must exist. A failure may leave the file cut short.
  virtual void Write(const FilePath& path, std::string_view bytes);
  virtual void Append(const FilePath& path, std::string_view bytes);
  // A missing file is no failure.
  virtual void Delete(const FilePath& path);
  virtual void CreateFolder(const FilePath& path);
  // Overwrites `to` in one step.
  virtual void Rename(const FilePath& from, const FilePath& to);

  // One thing found below a folder. A link is listed as a link and never followed.
  struct Entry {
    enum Kind { File, Folder, Link, Other };
    FilePath path;
    Kind kind;
  };
  // Every file and folder below `folder`, at all depths, each folder before what it holds. An error throws.
  virtual std::vector<Entry> ListTree(const FilePath& folder);
  // Only what lies directly in it.
  virtual std::vector<Entry> ListFolder(const FilePath& folder);
  // What the path itself is, a link not followed; none when nothing is there.
  std::optional<Entry::Kind> KindOf(const FilePath& path) const;
  // Unix seconds at which it was made, or last changed where the file system keeps no birth time.
  double CreationTime(const FilePath& path) const;
  // The folder and everything in it, following no link. A missing one is no failure.
  virtual void DeleteTree(const FilePath& folder);

  void Copy(const FilePath& from, const FilePath& to);
  // Moves `fresh` over `target`, whose old content becomes `backup`. Both are whole at every moment.
  void Replace(const FilePath& fresh, const FilePath& target, const FilePath& backup);
  // Leaves the old content or the new, whatever goes wrong.
  void WriteAtomically(const FilePath& path, std::string_view bytes);

 protected:
  // Makes the content of `from` available as `to`, which does not exist yet.
  virtual void Link(const FilePath& from, const FilePath& to);
};
