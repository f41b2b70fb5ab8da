/*
 * Packs a folder into a new zip archive and unpacks archives from a file or from memory, by way of
 * libzip. Pack only queues the entries; their bytes are read and written in zip_close. Both forms
 * of Unpack just open the archive and leave the rest to UnpackFrom, which looks at the name and
 * kind of each entry before it writes its file. Failures found here are thrown through Fail, and
 * the owning pointer then discards the open archive.
 */
#include "engine/platform/zip/Zip.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Zip {

namespace {

namespace fs = std::filesystem;

// Discarding closes the archive without writing, so a Pack that fails before zip_close leaves no
// half-made file.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

[[noreturn]] void Fail(const std::string& what) { throw FileError(what); }

// The library takes nothing at all for an archive without entries, which it is not: the smallest archive is its
// 22-byte end record.
constexpr std::uint64_t SMALLEST_ARCHIVE = 22;

std::string ErrorOf(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

// Compares part by part, not letter by letter: "/a/bc" is not inside "/a/b", though the text
// begins alike. A folder counts as inside itself. Links and ".." are not resolved here, so callers
// pass canonical paths.
bool IsInside(const fs::path& path, const fs::path& folder) {
  const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

// None stores the bytes as they are; otherwise deflate runs at its level 1 for Fastest and 9 for
// any other choice.
void SetCompression(zip_t* archive, zip_int64_t index, ZipCompression level) {
  const int result = level == ZipCompression::None ? zip_set_file_compression(archive, index, ZIP_CM_STORE, 0)
                                                   : zip_set_file_compression(archive, index, ZIP_CM_DEFLATE,
                                                                              level == ZipCompression::Fastest ? 1 : 9);
  if (result != 0) Fail(ErrorOf(archive));
}

// An entry's name as a path below the destination, or a failure.
fs::path SafeName(const std::string& name) {
  // A colon is refused anywhere in the name, which also covers drive names such as "C:".
  if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
    Fail(fmt::format("The entry \"{}\" has an absolute name", name));
  fs::path relative;
  size_t start = 0;
  // Both slashes part a name, and empty parts and "." are dropped: "a//./b\c" becomes "a/b/c".
  // With "<=" a name that ends in a slash yields one last empty part, which is dropped too; after
  // the last part, start is beyond the size and the loop ends.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part == "..") Fail(fmt::format("The entry \"{}\" leads outside the destination", name));
    if (!part.empty() && part != ".") relative /= part;
    start = end + 1;
  }
  if (relative.empty()) Fail(fmt::format("The entry \"{}\" names nothing", name));
  return relative;
}

// The name must not be empty; SafeName has refused such a name before this is asked.
bool IsFolderName(const std::string& name) { return name.back() == '/' || name.back() == '\\'; }

// Unix modes, where the archive keeps them: a link, a device or a pipe fails.
void CheckKind(zip_t* archive, zip_uint64_t index, const std::string& name) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
    return;
  // The Unix mode sits in the upper 16 bits: attributes of 0xA1FF0000 give 0xA1FF, octal 120777,
  // which is a link. A mode of 0 says nothing of the kind and passes.
  const mode_t mode = attributes >> 16;
  if (mode == 0 || S_ISREG(mode) || S_ISDIR(mode)) return;
  Fail(fmt::format("The entry \"{}\" is {}", name, S_ISLNK(mode) ? "a link" : "neither a file nor a folder"));
}

// Unpacks entry by entry, in the archive's order. When one fails, its own unfinished file is
// removed, but files and folders made for earlier entries stay.
void UnpackFrom(zip_t* archive, const FilePath& destination, const Limits& limits) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0) Fail(ErrorOf(archive));
  // A negative count has to be ruled out first, as the cast would turn it into a huge one.
  if (static_cast<size_t>(count) > limits.entries)
    Fail(fmt::format("The archive holds {} entries, more than {}", count, limits.entries));

  std::error_code error;
  fs::create_directories(destination, error);
  if (error) Fail(fmt::format("Cannot make {}: {}", destination.string(), error.message()));
  // Needs the folder to exist, so it comes after the folder is made.
  const fs::path root = fs::canonical(destination);

  // Runs on over all entries, so the limit holds for the archive as a whole. With a limit of 100
  // bytes, two entries of 60 fail at the second, when the sum reaches 120.
  std::uint64_t written = 0;
  std::vector<char> buffer(1 << 16);
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    if (!rawName) Fail(ErrorOf(archive));
    const std::string name = rawName;
    const fs::path relative = SafeName(name);
    CheckKind(archive, index, name);

    const fs::path target = root / relative;
    const fs::path folder = IsFolderName(name) ? target : target.parent_path();
    fs::create_directories(folder, error);
    // A folder that already stood there may be a link that leads elsewhere.
    if (error || !IsInside(fs::canonical(folder, error), root))
      Fail(fmt::format("The entry \"{}\" leads outside the destination", name));
    if (IsFolderName(name)) continue;

    // O_EXCL keeps existing files from being overwritten, so a second entry of the same name fails
    // as well.
    const int file = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0)
      Fail(errno == EEXIST ? fmt::format("The file {} exists already", target.string())
                           : fmt::format("Cannot write {}: {}", target.string(), std::strerror(errno)));
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    std::string failure = entry ? "" : ErrorOf(archive);
    while (entry && failure.empty()) {
      const zip_int64_t read = zip_fread(entry, buffer.data(), buffer.size());
      if (read < 0) failure = zip_error_strerror(zip_file_get_error(entry));
      if (read <= 0) break;
      // Counts the bytes that really came out, not the size the archive states, and does so before
      // they are written.
      written += static_cast<std::uint64_t>(read);
      if (written > limits.bytes)
        failure = fmt::format("The archive unpacks to more than {} bytes", limits.bytes);
      else if (::write(file, buffer.data(), static_cast<size_t>(read)) != read)
        failure = fmt::format("Cannot write {}: {}", target.string(), std::strerror(errno));
    }
    if (entry) zip_fclose(entry);
    ::close(file);
    if (!failure.empty()) {
      fs::remove(target, error);
      Fail(failure);
    }
  }
}

}  // namespace

void Pack(const FilePath& source, const FilePath& archive, ZipCompression level, bool includeBase) {
  std::error_code error;
  if (!fs::is_directory(source, error)) Fail(fmt::format("{} is not a folder", source.string()));
  // Asks about the link itself, so even a link that leads nowhere counts as existing.
  if (fs::exists(fs::symlink_status(archive, error))) Fail(fmt::format("The file {} exists already", archive.string()));
  const fs::path root = fs::canonical(source);
  // With an empty base, names begin below the folder: "a/b.txt" of "/tmp/maps" is stored under
  // that name, and with the base as "maps/a/b.txt".
  const fs::path base = includeBase ? root.filename() : fs::path();

  std::vector<fs::path> paths;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    paths.push_back(it->path());
  // An error also ends the loop, so it has to be told from a normal end here.
  if (error) Fail(fmt::format("Cannot read {}: {}", source.string(), error.message()));
  // Folders are listed in no fixed order; sorting makes the order of entries depend on the names
  // alone and puts a folder before what it holds.
  std::sort(paths.begin(), paths.end());

  int code = 0;
  Archive zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_EXCL, &code));
  if (!zip) {
    // A failed zip_open leaves only a number, and the library needs an error object to put it into
    // words.
    zip_error_t failure;
    zip_error_init_with_code(&failure, code);
    const std::string message = zip_error_strerror(&failure);
    zip_error_fini(&failure);
    Fail(fmt::format("Cannot make {}: {}", archive.string(), message));
  }
  if (includeBase && zip_dir_add(zip.get(), base.c_str(), ZIP_FL_ENC_UTF_8) < 0) Fail(ErrorOf(zip.get()));
  for (const fs::path& path : paths) {
    const std::string name = (base / path.lexically_relative(root)).generic_string();
    const fs::path real = fs::canonical(path, error);
    if (error || !IsInside(real, root)) Fail(fmt::format("{} is a link that leads out of the folder", path.string()));
    // The iterator does not go through links, so a link to a folder within the source adds the
    // folder's entry but not its contents.
    if (fs::is_directory(real)) {
      if (zip_dir_add(zip.get(), name.c_str(), ZIP_FL_ENC_UTF_8) < 0) Fail(ErrorOf(zip.get()));
      continue;
    }
    // The file is read when the archive is written; open it now so that an unreadable one fails here.
    if (::access(real.c_str(), R_OK) != 0) Fail(fmt::format("Cannot read {}: {}", path.string(), std::strerror(errno)));
    zip_source_t* content = zip_source_file(zip.get(), real.c_str(), 0, -1);
    if (!content) Fail(ErrorOf(zip.get()));
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), content, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes over the source only when the entry was added; until then it has to be
      // freed here.
      zip_source_free(content);
      Fail(ErrorOf(zip.get()));
    }
    SetCompression(zip.get(), index, level);
  }
  // The library writes beside the archive and moves it into place only when everything is written.
  if (zip_close(zip.get()) != 0) Fail(fmt::format("Cannot write {}: {}", archive.string(), ErrorOf(zip.get())));
  // A successful zip_close has freed the archive, so the pointer must let go of it or it would be
  // discarded a second time. After a failed one the archive is still ours, which is why its error
  // can be read above.
  zip.release();
  // The library writes no file for an archive without entries; an empty folder still makes one.
  if (!fs::exists(archive))
    FileSystem().Write(archive, std::string_view("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22));
}

void Unpack(const FilePath& archive, const FilePath& destination, const Limits& limits) {
  std::error_code error;
  if (fs::is_regular_file(archive, error) && fs::file_size(archive, error) < SMALLEST_ARCHIVE)
    Fail(fmt::format("Cannot open {}: Not a zip archive", archive.string()));
  int code = 0;
  // ZIP_CHECKCONS makes the library compare its records with each other and refuse an archive
  // where they disagree.
  Archive zip(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!zip) {
    zip_error_t failure;
    zip_error_init_with_code(&failure, code);
    const std::string message = zip_error_strerror(&failure);
    zip_error_fini(&failure);
    Fail(fmt::format("Cannot open {}: {}", archive.string(), message));
  }
  UnpackFrom(zip.get(), destination, limits);
}

void Unpack(std::string_view archiveBytes, const FilePath& destination, const Limits& limits) {
  if (archiveBytes.size() < SMALLEST_ARCHIVE) Fail("Cannot open the archive: Not a zip archive");
  zip_error_t failure;
  zip_error_init(&failure);
  // The 0 tells the library not to free the bytes. It reads them in place, so they must stay as
  // they are until UnpackFrom is done.
  zip_source_t* source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &failure);
  Archive zip(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &failure) : nullptr);
  if (!zip) {
    const std::string message = zip_error_strerror(&failure);
    // An opened archive owns its source; after a failed opening it is still ours to free.
    if (source) zip_source_free(source);
    zip_error_fini(&failure);
    Fail(fmt::format("Cannot open the archive: {}", message));
  }
  zip_error_fini(&failure);
  UnpackFrom(zip.get(), destination, limits);
}

}  // namespace Zip
