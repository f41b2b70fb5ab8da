/*
 * Packs folders with Zip::Pack, unpacks them with Zip::Unpack and compares the trees, then feeds
 * Unpack archives written directly with libzip. Archive writes such an archive and returns its
 * bytes, Unpacked turns the outcome into a message, and Files lists what landed on disk. Pack
 * replaces no archive and Unpack no file, so tests that repeat them clear the old results first.
 */
#include "engine/platform/zip/Zip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/platform/files/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Every file below a folder, as name and content, in order.
std::vector<std::pair<std::string, std::string>> Files(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  // Folders are left out, so an empty one does not show here.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files.emplace_back(entry.path().lexically_relative(folder).generic_string(), FileSystem().Read(entry.path()));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// An archive as an attacker may make it: any names, and a Unix mode for each.
struct Entry {
  std::string name;
  std::string content;
  // File type and permissions together; with S_IFLNK the content is the link's target.
  mode_t mode = S_IFREG | 0644;
};
std::string Archive(const fs::path& path, const std::vector<Entry>& entries) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const Entry& entry : entries) {
    // The last argument, 0, leaves the buffer with the caller: libzip reads it in zip_close, so
    // the entries must live until then.
    zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The Unix mode belongs in the upper 16 bits: S_IFREG | 0644 is 0x81A4 and is stored as
    // 0x81A40000.
    zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(entry.mode) << 16);
  }
  zip_close(zip);
  return FileSystem().Read(path);
}

class ZipTest : public testing::Test {
 protected:
  // A nested folder, a long run that compresses well and an empty file each have to come back.
  ZipTest() {
    fs::create_directories(source / "saves" / "old");
    FileSystem().Write(source / "saves" / "main.json", R"({"pairs": [1, 2]})");
    FileSystem().Write(source / "saves" / "old" / "backup.json", std::string(100'000, 'b'));
    FileSystem().Write(source / "top.txt", "");
  }

  // Gives the message of a FileError, or an empty text on success, which fails the HasSubstr
  // checks below. Other exceptions pass through.
  std::string Unpacked(const std::string& bytes, const Zip::Limits& limits = {}) {
    try {
      // A string converts to a path too; the view picks the overload that takes the archive's
      // bytes.
      Zip::Unpack(std::string_view(bytes), destination, limits);
      return "";
    } catch (const FileError& error) {
      return error.what();
    }
  }

  // Declared first, because the paths below are built from it in order of declaration.
  TemporaryFolder folder;
  // The parent, out, does not exist at first, and an entry that climbs one level from here would
  // land in it, still within the temporary folder.
  const fs::path source = folder.Path() / "source", destination = folder.Path() / "out" / "here";
  const fs::path archive = folder.Path() / "archive.zip";
};

TEST_F(ZipTest, AFolderComesBackAsItWasWithOrWithoutItsOwnName) {
  for (const auto level : {ZipCompression::Optimal, ZipCompression::Fastest, ZipCompression::None}) {
    for (const bool includeBase : {false, true}) {
      fs::remove(archive);
      fs::remove_all(destination);
      Zip::Pack(source, archive, level, includeBase);
      Zip::Unpack(archive, destination);
      EXPECT_EQ(Files(includeBase ? destination / "source" : destination), Files(source));
      EXPECT_TRUE(fs::is_directory(destination / (includeBase ? "source/saves/old" : "saves/old")));
    }
  }
  // The same from memory.
  fs::remove_all(destination);
  // The loop's last archive was packed with the base name, hence source.
  Zip::Unpack(std::string_view(FileSystem().Read(archive)), destination);
  EXPECT_EQ(Files(destination / "source"), Files(source));
}

TEST_F(ZipTest, PackingFailsWithoutLeavingAnArchiveOrTouchingOne) {
  FileSystem().Write(archive, "mine");
  EXPECT_THROW(Zip::Pack(source, archive, ZipCompression::Optimal, false), FileError);
  EXPECT_EQ(FileSystem().Read(archive), "mine");

  const fs::path fresh = folder.Path() / "fresh.zip";
  EXPECT_THROW(Zip::Pack(folder.Path() / "missing", fresh, ZipCompression::Optimal, false), FileError);
  fs::create_symlink("/etc/hostname", source / "saves" / "away");
  EXPECT_THROW(Zip::Pack(source, fresh, ZipCompression::Optimal, false), FileError);
  // Neither the missing folder nor the link that leads out of source left a partial archive.
  EXPECT_FALSE(fs::exists(fresh));
  // A link that stays inside is packed as what it leads to.
  fs::remove(source / "saves" / "away");
  fs::create_symlink("main.json", source / "saves" / "again.json");
  Zip::Pack(source, fresh, ZipCompression::Optimal, false);
  Zip::Unpack(fresh, destination);
  EXPECT_EQ(FileSystem().Read(destination / "saves" / "again.json"), R"({"pairs": [1, 2]})");
}

TEST_F(ZipTest, AnEmptyFolderMakesAnEmptyArchive) {
  const fs::path empty = folder.Path() / "empty";
  fs::create_directory(empty);
  Zip::Pack(empty, archive, ZipCompression::Optimal, false);
  Zip::Unpack(archive, destination);
  EXPECT_TRUE(fs::is_directory(destination));
  EXPECT_TRUE(fs::is_empty(destination));
}

TEST_F(ZipTest, NothingIsEverWrittenOutsideTheDestination) {
  // The message must match too, so that each case is refused for its own reason. On Linux a colon
  // and a back slash are ordinary name characters, yet here they count as part of a drive and as a
  // separator.
  const struct {
    const char* what;
    std::vector<Entry> entries;
    const char* says;
  } cases[] = {
      {"up", {{"fine.txt", "1"}, {"../up.txt", "x"}}, "leads outside"},
      {"up inside", {{"a/../../up.txt", "x"}}, "leads outside"},
      {"back slashes", {{"..\\up.txt", "x"}}, "leads outside"},
      {"absolute", {{"/tmp/derivozo-absolute.txt", "x"}}, "absolute"},
      {"drive", {{"C:/up.txt", "x"}}, "absolute"},
      {"link", {{"link", "/etc/passwd", S_IFLNK | 0777}}, "a link"},
      {"pipe", {{"pipe", "", S_IFIFO | 0644}}, "neither a file nor a folder"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    fs::remove_all(folder.Path() / "out");
    EXPECT_THAT(Unpacked(Archive(archive, test.entries)), HasSubstr(test.says));
    // Both ../up.txt and a/../../up.txt would lead from out/here to out/up.txt.
    EXPECT_FALSE(fs::exists(folder.Path() / "out" / "up.txt"));
    EXPECT_FALSE(fs::exists("/tmp/derivozo-absolute.txt"));
    // What came before the failure stays.
    if (test.entries.front().name == "fine.txt") EXPECT_EQ(FileSystem().Read(destination / "fine.txt"), "1");
  }

  // A file that is there already is kept.
  fs::create_directories(destination);
  FileSystem().Write(destination / "fine.txt", "1");
  const std::string again = Archive(archive, {{"fine.txt", "2"}});
  EXPECT_THAT(Unpacked(again), HasSubstr("exists already"));
  EXPECT_EQ(FileSystem().Read(destination / "fine.txt"), "1");

  // A folder of the destination that is a link to elsewhere is not followed.
  fs::remove_all(folder.Path() / "out");
  fs::create_directories(destination);
  fs::create_directory(folder.Path() / "elsewhere");
  // The entry's name is harmless; only the link on disk leads out, which a look at names alone
  // would miss.
  fs::create_directory_symlink(folder.Path() / "elsewhere", destination / "saves");
  EXPECT_THAT(Unpacked(Archive(archive, {{"saves/main.json", "x"}})), HasSubstr("leads outside"));
  EXPECT_THAT(Files(folder.Path() / "elsewhere"), IsEmpty());
}

TEST_F(ZipTest, AnArchiveThatUnpacksToTooMuchStops) {
  const std::string big = Archive(archive, {{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
  // The limit covers all entries together: the first brings 600 bytes and stays, the second would
  // make 1200 and leaves nothing behind.
  EXPECT_THAT(Unpacked(big, {.bytes = 1000}), HasSubstr("more than 1000 bytes"));
  EXPECT_THAT(Files(destination), ElementsAre(std::pair<std::string, std::string>{"a", std::string(600, 'a')}));
  fs::remove_all(destination);
  EXPECT_THAT(Unpacked(big, {.entries = 1}), HasSubstr("2 entries"));
  // Too many entries are refused before anything is written, so not even the destination is made.
  EXPECT_FALSE(fs::exists(destination));
  EXPECT_THAT(Unpacked("PK\x03\x04 this is no archive"), HasSubstr("Cannot open"));
  EXPECT_THAT(Unpacked(""), HasSubstr("Cannot open"));
}

}  // namespace
