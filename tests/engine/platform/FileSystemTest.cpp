/*
 * Makes real files in a temporary folder and checks what FileSystem does when the disk fails, the
 * file is odd or reading is denied. FaultyFileSystem fails at a chosen operation or denies a
 * chosen path, while plain FileSystem objects prepare and inspect the files untouched by its
 * faults. Odd files raise OddFileError, and a denied one must raise another FileError.
 */
#include "engine/platform/files/FileSystem.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files/FaultyFileSystem.h"
#include "engine/platform/files/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf, testing::Eq, testing::HasSubstr;

TEST(FileSystemTest, WhicheverOperationOfAReplaceFailsBothCopiesAreWhole) {
  using enum FaultyFileSystem::Fault;
  const TemporaryFolder folder;
  const FilePath fresh = folder.Path() / "fresh", target = folder.Path() / "target", backup = folder.Path() / "backup";
  for (const auto fault : {Once, FromThenOn}) {
    // Each round fails one operation later than the last, until the count exceeds what the replace
    // needs and it goes through; that round ends the loop.
    for (int failing = 1;; ++failing) {
      SCOPED_TRACE(fmt::format("operation {}, {}", failing, fault == Once ? "once" : "from then on"));
      // A failed replace may leave two names for one file.
      for (const FilePath& file : {fresh, target, backup}) fs::remove(file);
      FileSystem().Write(fresh, "new");
      FileSystem().Write(target, "current");
      FileSystem().Write(backup, "old");
      FaultyFileSystem disk(failing, fault);
      bool failed = false;
      try {
        disk.Replace(fresh, target, backup);
      } catch (const FileError&) {
        failed = true;
      }
      // A failure may come before or after the new file takes its place, so either content passes;
      // a missing or half-written file would not.
      EXPECT_THAT(FileSystem().Read(target), AnyOf(Eq("current"), Eq("new")));
      EXPECT_THAT(FileSystem().Read(backup), AnyOf(Eq("old"), Eq("current")));
      if (failed) continue;
      EXPECT_EQ(FileSystem().Read(target), "new");
      EXPECT_EQ(FileSystem().Read(backup), "current");
      // The first three operations must each have made a replace fail, or the faults were not
      // reaching it.
      EXPECT_GT(failing, 3);
      break;
    }
  }
}

TEST(FileSystemTest, OnlyARegularFileOfTheSizeAskedForIsRead) {
  const TemporaryFolder folder;
  const auto at = [&](const char* name) { return folder.Path() / name; };
  fs::create_directory(at("folder"));
  ASSERT_EQ(mkfifo(at("pipe").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", at("endless"));
  FileSystem().Write(at("small"), "12345");
  fs::create_symlink(at("small"), at("link"));

  FileSystem files;
  for (const char* odd : {"folder", "pipe", "endless"}) {
    EXPECT_THROW(files.ReadAtMost(at(odd), 1 << 20), OddFileError) << odd;
  }
  // The limit is inclusive: five bytes are refused at 4 and read at 5, there through a link to a
  // regular file.
  EXPECT_THROW(files.ReadAtMost(at("small"), 4), OddFileError);
  EXPECT_EQ(files.ReadAtMost(at("link"), 5), "12345");
  // Nor does a writer wait for a reader.
  EXPECT_THROW(files.Write(at("pipe"), "x"), FileError);
}

// Denied, a file is one that cannot be read, not a damaged one. Root reads everything, so a child gives that up.
TEST(FileSystemTest, AFileThatIsNotOursCannotBeReadAndIsNoOddFile) {
  const TemporaryFolder folder;
  const FilePath secret = folder.Path() / "secret";
  FileSystem().Write(secret, "mine");
  fs::permissions(secret, fs::perms::none);
  // The folder lets anyone through: only the file's own mode stands in the way.
  fs::permissions(folder.Path(), fs::perms::others_exec, fs::perm_options::add);
  const passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);

  const pid_t child = fork();
  if (child == 0) {
    // Groups and group id go first, since after setuid the child may no longer change them.
    // Without root nothing is given up, as mode none shuts out the owner too.
    const bool asNobody =
        geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0);
    // The exit code carries the outcome to the parent: 0 is denied as wanted, 2 no change of user,
    // 3 odd, 4 another message, 5 read. _exit also skips destructors, leaving the folder to the
    // parent.
    if (!asNobody) _exit(2);
    try {
      FileSystem().Read(secret);
    } catch (const OddFileError&) {
      _exit(3);
    } catch (const FileError& error) {
      _exit(std::string(error.what()).find("Permission denied") != std::string::npos ? 0 : 4);
    }
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  FaultyFileSystem denying;
  denying.DenyReading(secret);
  // The owner may read again, so the denial can come from FaultyFileSystem alone.
  fs::permissions(secret, fs::perms::owner_read);
  try {
    denying.Read(secret);
    ADD_FAILURE() << "read";
  } catch (const OddFileError&) {
    ADD_FAILURE() << "odd";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Permission denied"));
  }
}

}  // namespace
