/*
 * Checks that snapshots of the player's data folder can be made, loaded, deleted and exchanged
 * with a server without mixing or losing files. The base fixture launches the game and subscribes
 * to four controller events, which fill its lists and counters; a test acts, then compares these
 * and the files on disk. The online fixture adds a loopback server whose answers must be set
 * before the request that needs them. Coins and small picture files mark which save is in place.
 * The file system, session token, server address and hold on saved data are shared beyond one
 * test, so they are put back after each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

#include <map>

#include "engine/platform/Workers.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/FaultyFileSystem.h"
#include "engine/platform/files/Preferences.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "engine/platform/zip/Zip.h"
#include "game/config/GameSettings.h"
#include "game/core/data/DataManagers.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/devtools/snapshots/GameSnapshotController.h"
#include "game/storage/SavedData.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace {

using namespace Quobblix::SavedDataManager;
using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;
using Controller = GameSnapshotController;
using Type = Controller::Message::Type;

// Every file below a folder, by its path there, with its bytes.
std::map<std::string, std::string> FilesOf(const FilePath& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : FileSystem::Current()->ListTree(folder)) {
    // Folders are passed over, so two trees that differ only in empty folders compare as equal.
    if (entry.kind == FileSystem::Entry::File) {
      files[entry.path.lexically_relative(folder).string()] = FileSystem::Current()->Read(entry.path);
    }
  }
  return files;
}

// An archive as an attacker may make it: any names, and a Unix mode for each.
struct HostileEntry {
  std::string name;
  std::string content;
  mode_t mode = S_IFREG | 0644;
};
// Builds the archive entry by entry with libzip, because names such as "../up.json" or an absolute
// path could not come from packing a real folder.
std::string HostileArchive(const std::vector<HostileEntry>& entries) {
  const TemporaryFolder folder;
  const FilePath path = folder.Path() / "hostile.zip";
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const HostileEntry& entry : entries) {
    // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
    // entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Unix modes sit in the upper 16 bits of the attributes: a regular file with 0644 is 0x81A4,
    // stored as 0x81A40000. The cast comes first so that the shift is done on 32 unsigned bits.
    zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(entry.mode) << 16);
  }
  // Nothing is complete on disk before this call, so the read has to follow it.
  zip_close(zip);
  return FileSystem::Current()->Read(path);
}

class SnapshotTest : public ServicesTest {
 protected:
  // Subscribes after the launch and its first frame, so that the lists hold only what the test
  // itself causes.
  void SetUp() override {
    Launch();
    RunFrames(1);
    Controller::MessageEvent().Add(&owner, [this](Controller::Message message) { messages.push_back(message); });
    Controller::OnSnapshotDeletedEvent().Add(&owner,
                                             [this](GameSnapshot snapshot) { deleted.push_back(snapshot.name); });
    Controller::NotAuthenticatedActionEvent().Add(&owner, [this](Controller::Message) { ++refusals; });
    Controller::FailedCommunicatingWithServerEvent().Add(&owner, [this] { ++failures; });
  }
  // Runs even when an assertion has ended the test early, for instance while the faulty disk was
  // still in use. A load leaves saved data on hold, and the next test could not store anything if
  // that were not lifted.
  void TearDown() override {
    FileSystem::Use(std::make_shared<FileSystem>());
    Controller::session_token().clear();
    GameSettings::Current().snapshotServer.clear();
    SavedData::Hold(false);
  }

  static FilePath Data() { return DataFolder::Path(); }
  // Writes straight to the disk, past the saved-data store, and makes the parent folders first.
  static void Put(const std::string& name, const std::string& bytes) {
    FileSystem::Current()->CreateFolder((Data() / name).parent_path());
    FileSystem::Current()->Write(Data() / name, bytes);
  }
  // The player's files as a load must leave them when it cannot finish.
  static std::map<std::string, std::string> PlayersFiles() {
    // Background writes must land first, or two listings of an unchanged game could differ.
    Workers::Instance().WaitUntilIdle();
    auto files = FilesOf(Data());
    // Snapshots, caches and restore folders may change during a failed load, so they are no part
    // of the comparison.
    std::erase_if(files, [](const auto& file) { return Controller::IsExcluded(file.first); });
    return files;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : messages) texts.push_back(message.text);
    return texts;
  }

  // Runs a routine of the controller on an object of the scene, to its end.
  template <class Make>
  void Await(Make make) {
    bool done = false;
    // The callable is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while captures would die with this temporary lambda at its first
    // suspension. The flag is a local of this function, which is why the wait below must outlast
    // the routine.
    owner.StartRoutine([](Make made, bool* finished) -> Routine {
      co_await made();
      *finished = true;
    }(make, &done));
    RunUntil([&] { return done; });
  }

  // Ties the event subscriptions to the fixture and also hosts the routines started by Await.
  Owner owner;
  std::vector<Controller::Message> messages;
  std::vector<std::string> deleted;
  // Counts actions turned away for want of a valid session; failures counts requests that never
  // reached a server.
  int refusals = 0;
  int failures = 0;
};

TEST_F(SnapshotTest, NamesThatCannotBeOneFolderAreRefused) {
  for (const std::string name : {"", "   ", ".", "..", " .. ", "a/b", "a\\b", "tab\there"}) {
    EXPECT_FALSE(Controller::IsPlainName(name)) << '"' << name << '"';
    Controller::CreateSnapshot(name, SnapshotStorageType::Local);
  }
  EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());
  // A refused name must be caught before anything is created, even the folder that holds all
  // snapshots.
  EXPECT_FALSE(FileSystem::Current()->Exists(Controller::snapshots_folder_path()));
  EXPECT_TRUE(Controller::IsPlainName("Before the beach"));
}

TEST_F(SnapshotTest, TheExclusionListIsTestedOnThePathBelowTheDataFolder) {
  for (const std::string path : {"game_snapshots/a/saved_data.json", "app_config.json", "cache/x", "my_cache/x",
                                 "no_backup/y", "game_snapshots_restore/previous/saved_data.json"}) {
    EXPECT_TRUE(Controller::IsExcluded(path)) << path;
  }
  // A file named "cache" is kept, while "cache/x" above is not: the rule is about what lies below
  // such a folder.
  for (const std::string path : {"saved_data.json", "cache", "pictures/mask.png"}) {
    EXPECT_FALSE(Controller::IsExcluded(path)) << path;
  }
}

TEST_F(SnapshotTest, ASnapshotLoadsBackTheWholeGameAndWhatCameAfterIsGone) {
  PlayerDataManager::Instance().AddCoins(120, true);
  Put("pictures/wall.png", "picture");
  Put("cache/thumb.png", "cached");
  Controller::CreateSnapshot("rich", SnapshotStorageType::Local);
  // Making a snapshot under a name already taken replaces the first, so the list still holds one.
  Controller::CreateSnapshot("rich", SnapshotStorageType::Local);
  const auto snapshots = Controller::GetLocalSnapshots();
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0].name, "rich");
  EXPECT_FALSE(FileSystem::Current()->Exists(snapshots[0].path + "/cache/thumb.png"));

  // Coins fall from 120 to 20, one file goes and another appears, so the load has to restore,
  // recreate and remove.
  PlayerDataManager::Instance().AddCoins(-100, true);
  FileSystem::Current()->DeleteTree(Data() / "pictures");
  Put("later.txt", "written after");
  // A local load is finished when the call returns; no frames are run before the checks.
  Controller::Load(snapshots[0]);
  EXPECT_THAT(Texts(), ElementsAre("Loaded 'rich'"));
  EXPECT_EQ(messages.back().type, Type::Success);
  // The game on screen reads the loaded store, and writes nothing of its own over it until its scene has gone.
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 120);
  EXPECT_EQ(FileSystem::Current()->Read(Data() / "pictures/wall.png"), "picture");
  EXPECT_FALSE(FileSystem::Current()->Exists(Data() / "later.txt"));
  // Excluded files are left out of the snapshot and also spared by the clearing, so the cache
  // outlives the load.
  EXPECT_EQ(FileSystem::Current()->Read(Data() / "cache/thumb.png"), "cached");
  EXPECT_FALSE(FileSystem::Current()->Exists(Data() / Controller::FOLDER_NAME_RESTORE));
  // Drops the coins to 0 in memory only. If the store were not on hold, quitting would write that
  // 0 over the loaded 120, and the relaunch would show it.
  PlayerDataManager::Instance().AddCoins(-120, true);
  Quit();
  Launch();
  RunFrames(1);
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 120);
}

TEST_F(SnapshotTest, ALoadCutOffAtAnyStepLeavesThePlayersGameOrTheSnapshotsWhole) {
  PlayerDataManager::Instance().AddCoins(7, true);
  Put("pictures/a.png", "first");
  Controller::CreateSnapshot("seven", SnapshotStorageType::Local);
  const GameSnapshot snapshot = *Controller::GetLocalSnapshot("seven");

  bool finished = false;
  int cutOffs = 0;
  // Each round lets the disk fail one step later than the round before, until a load gets through
  // without meeting the fault. The 400 only stops a loop that would never get there.
  for (int failing = 1; !finished && failing < 400; ++failing) {
    // Brings the coins to 57 whatever the last round left: from 7 it adds 50, from 57 it adds 0.
    PlayerDataManager::Instance().AddCoins(57 - PlayerDataManager::Instance().Coins(), true);
    Put("pictures/a.png", "second");
    Put("pictures/b.png", "new");
    // The player's state has to be wholly on disk before the faulty system comes in, so that the
    // counted steps belong to the load alone.
    SavedData::Save();
    Preferences::Instance().Flush();
    Workers::Instance().WaitUntilIdle();
    // The disk gives out at one step and stays so, as when the game is killed there; the next start has a whole one.
    const auto faulty = std::make_shared<FaultyFileSystem>(failing, FaultyFileSystem::Fault::FromThenOn);
    FileSystem::Use(faulty);
    messages.clear();
    Controller::Load(snapshot);
    // Work still queued must run against the failing disk; after the swap it would succeed and
    // hide the fault.
    Workers::Instance().WaitUntilIdle();
    FileSystem::Use(std::make_shared<FileSystem>());
    finished = !faulty->HasFailed();
    // Repeats what a fresh start does, in order: the files are settled first, then the hold is
    // lifted and the store and managers read them again. Reading earlier would show coins from a
    // half-finished load.
    Controller::RecoverInterruptedLoad();
    SavedData::Hold(false);
    SavedData::Init();
    DataManagers::ReadAfresh();
    TakeErrors();
    FileSystem& disk = *FileSystem::Current();
    // A fault may strike after the load has already reported success, in its tidying up. Such a
    // round counts as loaded and must show the snapshot's game, not the player's.
    const bool loaded = !messages.empty() && messages.back().type == Type::Success;
    cutOffs += !finished && !loaded;
    // Coins, changed picture and extra picture must all tell the same story: 7, "first" and no
    // b.png, or 57, "second" and b.png present.
    EXPECT_EQ(PlayerDataManager::Instance().Coins(), loaded ? 7 : 57) << "step " << failing;
    EXPECT_EQ(disk.Read(Data() / "pictures/a.png"), loaded ? "first" : "second") << "step " << failing;
    EXPECT_EQ(disk.Exists(Data() / "pictures/b.png"), !loaded) << "step " << failing;
    EXPECT_FALSE(disk.Exists(Data() / Controller::FOLDER_NAME_RESTORE)) << "step " << failing;
  }
  EXPECT_TRUE(finished);
  // Guards the test itself: a load that took hardly any steps on the faulty disk would pass
  // without having proved much.
  EXPECT_GT(cutOffs, 5);
}

TEST_F(SnapshotTest, DeletingResettingAndAMissingFolder) {
  Controller::CreateSnapshot("one", SnapshotStorageType::Local);
  const GameSnapshot one = *Controller::GetLocalSnapshot("one");
  Controller::RemoveSnapshot(one);
  EXPECT_THAT(deleted, ElementsAre("one"));
  // The folder is already gone, so the second removal must report a failure instead of passing
  // quietly.
  Controller::RemoveSnapshot(one);
  EXPECT_THAT(Texts(), ElementsAre("Failed removing snapshot directory. Check console for details."));
  Controller::Load(one);
  EXPECT_EQ(Texts().back(), "Failed loading 'one' snapshot. Path doesn't exist.");

  PlayerDataManager::Instance().AddCoins(30, true);
  Put("pictures/x.png", "x");
  Controller::ResetSavedData();
  EXPECT_EQ(Texts().back(), "Saved data resetted");
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 0);
  EXPECT_FALSE(FileSystem::Current()->Exists(Data() / "pictures/x.png"));
  // A reset deletes files but leaves the folders that held them.
  EXPECT_TRUE(FileSystem::Current()->Exists(Data() / "pictures"));
}

TEST_F(SnapshotTest, ALinkInTheDataFolderIsNeitherFollowedNorCopied) {
  const TemporaryFolder outside;
  FileSystem::Current()->Write(outside.Path() / "secret.txt", "outside");
  std::filesystem::create_directory_symlink(outside.Path(), Data() / "elsewhere");
  Controller::CreateSnapshot("linked", SnapshotStorageType::Local);
  const GameSnapshot linked = *Controller::GetLocalSnapshot("linked");
  EXPECT_FALSE(FileSystem::Current()->KindOf(FilePath(linked.path) / "elsewhere"));
  Controller::ResetSavedData();
  // The reset clears the data folder. Had it gone through the link, this file outside would be
  // gone too.
  EXPECT_EQ(FileSystem::Current()->Read(outside.Path() / "secret.txt"), "outside");
}

class OnlineSnapshotTest : public SnapshotTest {
 protected:
  void SetUp() override {
    SnapshotTest::SetUp();
    // Set after the base launch, and cleared again by the base TearDown.
    GameSettings::Current().snapshotServer = server.Address();
  }
  // A failed assertion here leaves only this helper; the calling test goes on without a session.
  void LogIn() {
    server.Answer("/saved_data_manager/login", R"({"status": "success", "SID": "tok123"})");
    std::optional<LoginResponse> response;
    Await([&] { return Controller::Authenticate("ann%41", "p&ss w", &response); });
    ASSERT_TRUE(response && response->status == "success");
  }
  // Comes back empty for a failure as well as for an empty list, so callers look at the messages
  // and counters to tell them apart.
  std::vector<GameSnapshot> List() {
    std::vector<GameSnapshot> snapshots;
    Await([&] { return Controller::GetSnapshots(SnapshotStorageType::Online, &snapshots); });
    return snapshots;
  }
  std::string Archive(const std::map<std::string, std::string>& files) {
    const TemporaryFolder folder;
    for (const auto& [name, bytes] : files) {
      FileSystem::Current()->CreateFolder((folder.Path() / "in" / name).parent_path());
      FileSystem::Current()->Write(folder.Path() / "in" / name, bytes);
    }
    // The archive is written beside the packed folder, not inside it, so it cannot take itself in.
    Zip::Pack(folder.Path() / "in", folder.Path() / "a.zip", ZipCompression::Fastest, false);
    return FileSystem::Current()->Read(folder.Path() / "a.zip");
  }

  LoopbackServer server;
};

TEST_F(OnlineSnapshotTest, WithoutASessionNothingIsSent) {
  EXPECT_THAT(List(), IsEmpty());
  Controller::Load({SnapshotStorageType::Online, {}, "x", server.Address() + "/x.zip"});
  Controller::RemoveSnapshot({SnapshotStorageType::Online, {}, "x", ""});
  // Gives a request sent by mistake the time to reach the server before its list is checked.
  RunFrames(2);
  EXPECT_EQ(refusals, 3);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(OnlineSnapshotTest, TheLoginSendsItsHeadersEncodedAndKeepsOnlyATokenThatCame) {
  LogIn();
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The server decodes what it is sent: "%41" comes through as it was typed only when its "%" was encoded.
  EXPECT_THAT(requests[0].headers, testing::Contains("login-password: p&ss w"));
  EXPECT_THAT(requests[0].headers, testing::Contains("login-username: ann%41"));
  EXPECT_TRUE(Controller::HasSessionToken());
  // A refused login and an unreadable answer both still yield a response, and either one drops the
  // token kept from the earlier login.
  for (const std::string body : {R"({"status": "failed", "SID": ""})", "not json"}) {
    server.Answer("/saved_data_manager/login", body);
    std::optional<LoginResponse> response;
    Await([&] { return Controller::Authenticate("ann", "wrong", &response); });
    ASSERT_TRUE(response);
    EXPECT_NE(response->status, "success");
  }
  EXPECT_FALSE(Controller::HasSessionToken());
  // Neither the password nor the token may turn up in any log line.
  for (const std::string& line : Logged("")) {
    EXPECT_EQ(line.find("p&ss"), std::string::npos) << line;
    EXPECT_EQ(line.find("tok123"), std::string::npos) << line;
  }
}

TEST_F(OnlineSnapshotTest, TheListTakesOnlyAReadableAnswer) {
  LogIn();
  server.Answer(
      "/saved_data_manager/get",
      R"({"status": "success", "files": [{"creation_date": "2024-05-01 10:00:00", "name": "a", "url": "u"}]})");
  const auto listed = List();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].name, "a");
  EXPECT_EQ(listed[0].creation_date, DateTime({2024, 5, 1, 10}));
  EXPECT_THAT(server.Requests().back().target, testing::StartsWith("/saved_data_manager/get?tok123&bundle_id="));
  // The last answer reports success, but its one entry has a date that cannot be read; that is
  // enough to refuse the whole list.
  for (const std::string body : {"garbage", R"({"status": "failed"})",
                                 R"({"status": "success", "files": [{"creation_date": "soon", "name": "a"}]})"}) {
    messages.clear();
    server.Answer("/saved_data_manager/get", body);
    EXPECT_THAT(List(), IsEmpty()) << body;
    EXPECT_THAT(Texts(), ElementsAre("Failed retrieving snapshots from server")) << body;
  }
  // An expired session is counted as a refusal, not as a server that could not be reached.
  server.Answer("/saved_data_manager/get", R"({"status": "unauthenticated"})");
  EXPECT_THAT(List(), IsEmpty());
  EXPECT_EQ(refusals, 1);
  GameSettings::Current().snapshotServer = LoopbackServer::DeadAddress();
  EXPECT_THAT(List(), IsEmpty());
  EXPECT_EQ(failures, 1);
}

TEST_F(OnlineSnapshotTest, AnUploadSendsTheFormAndLeavesNoStagingBehind) {
  LogIn();
  server.Answer("/saved_data_manager/upload", R"({"status": "success"})");
  Controller::CreateSnapshot("my \"best\"", SnapshotStorageType::Online);
  RunUntil([&] { return !messages.empty(); });
  EXPECT_THAT(Texts(), ElementsAre("Successfully uploaded game snapshot to server."));
  const auto upload = server.Requests().back();
  ASSERT_EQ(upload.formParts.size(), 1u);
  // The part reads as field name, file name and content. Quotes would end the name early in the
  // form's header, so they travel as %22, and "PK" is how a zip begins.
  EXPECT_THAT(upload.formParts[0], testing::StartsWith("my %22best%22:my %22best%22.zip:PK"));
  EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());
  // The upload goes through a snapshot of its own in the local folder, and removing that raises
  // the deleted event once.
  EXPECT_EQ(deleted.size(), 1u);
}

TEST_F(OnlineSnapshotTest, ADownloadReplacesTheSaveOnlyWhenAllOfItCameOut) {
  LogIn();
  PlayerDataManager::Instance().AddCoins(5, true);
  // Puts the 5 coins on disk, so that the comparison below covers them.
  SavedData::Save();
  const auto before = PlayersFiles();
  const std::string url = server.Address() + "/files/s.zip";
  const GameSnapshot online{SnapshotStorageType::Online, {}, "s", url};
  const auto Download = [&](std::string body, std::string type) {
    server.Answer("/files/", std::move(body), 200, std::move(type));
    messages.clear();
    Controller::Load(online);
    // Also ends on a refusal, which brings no message and would otherwise leave the wait hanging.
    RunUntil([&] { return !messages.empty() || refusals > 0; });
  };

  Download("", "application/zip");
  EXPECT_THAT(Texts(), ElementsAre("Server returned an empty file"));
  Download(R"({"status": "failed"})", "application/json");
  EXPECT_THAT(Texts(), ElementsAre("Server failed to return a snapshot."));
  Download("garbage", "application/json");
  EXPECT_THAT(Texts(), ElementsAre("Unhandled response from server."));
  // The content type is matched as a whole: with a parameter behind it, even a zip type is
  // unknown.
  Download("PK", "application/zip; charset=binary");
  EXPECT_THAT(Texts(), ElementsAre("Unknown content-type for received file."));
  // One excluded name, app_config.json, is enough to refuse the archive, though the save beside it
  // is acceptable.
  Download(Archive({{"app_config.json", "{}"}, {"saved_data.json", "{}"}}), "application/zip");
  EXPECT_THAT(Texts(), ElementsAre("Failed to load 's'"));
  Download("PK\x03\x04 not an archive", "application/zip");
  EXPECT_THAT(Texts(), ElementsAre("Failed to load 's'"));
  std::vector<HostileEntry> many;
  // The bound is inclusive, which makes 10,001 entries, f0 to f10000.
  for (int i = 0; i <= 10'000; ++i) many.push_back({"f" + std::to_string(i), ""});
  // Covers a name that climbs out of the folder, an absolute name, a link and too many entries.
  // Two of them put a good save first, to show that nothing is kept from an archive that is
  // refused later on.
  for (const auto& hostile :
       std::vector<std::vector<HostileEntry>>{{{"saved_data.json", "{}"}, {"../up.json", "x"}},
                                              {{"/tmp/derivozo-hostile.json", "x"}},
                                              {{"saved_data.json", "{}"}, {"link", "/etc/passwd", S_IFLNK | 0777}},
                                              many}) {
    Download(HostileArchive(hostile), "application/zip");
    EXPECT_THAT(Texts(), ElementsAre("Failed to load 's'")) << hostile.back().name;
  }
  EXPECT_FALSE(FileSystem::Current()->Exists("/tmp/derivozo-hostile.json"));
  EXPECT_EQ(PlayersFiles(), before);

  // This archive has no save in it, so after the reset the coins stand at 0 and not at the earlier
  // 5.
  Download(Archive({{"pictures/p.png", "from the server"}}), "application/zip");
  EXPECT_THAT(Texts(), ElementsAre("Saved data resetted", "Loaded 's' snapshot"));
  EXPECT_EQ(FileSystem::Current()->Read(Data() / "pictures/p.png"), "from the server");
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 0);
}

TEST_F(OnlineSnapshotTest, DeletingReadsEachStatusWord) {
  LogIn();
  const GameSnapshot online{SnapshotStorageType::Online, {}, "a b", "u"};
  for (const auto& [body, text] :
       std::vector<std::pair<std::string, std::string>>{{R"({"status": "failed"})", "Failed deleting snapshot"},
                                                        {R"({"status": "other"})", "Unhandled response from server"}}) {
    server.Answer("/saved_data_manager/delete", body);
    messages.clear();
    Controller::RemoveSnapshot(online);
    RunUntil([&] { return !messages.empty(); });
    EXPECT_THAT(Texts(), ElementsAre(text));
  }
  server.Answer("/saved_data_manager/delete", R"({"status": "success"})");
  Controller::RemoveSnapshot(online);
  // Success is waited for through the deleted event, since the two failing answers are the ones
  // that end in a message.
  RunUntil([&] { return !deleted.empty(); });
  EXPECT_THAT(server.Requests().back().target, testing::EndsWith("&file=a%20b"));
}

TEST_F(OnlineSnapshotTest, AnUploadCutOffLeavesNothingAfterTheNextStart) {
  LogIn();
  Put("pictures/a.png", "mine");
  // The archive is made nowhere the next start would not look.
  const TemporaryFolder temporary;
  // An empty string here means that the variable was unset, and it is unset again below.
  const std::string tmpdir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  setenv("TMPDIR", temporary.Path().c_str(), 1);
  server.NeverAnswer("/saved_data_manager/upload");
  Controller::CreateSnapshot("cut", SnapshotStorageType::Online);
  // Returns once the request has arrived, so the staging files exist while the upload hangs
  // without an answer.
  server.WaitFor(1, "/saved_data_manager/upload");
  RunFrames(2);
  // Put back before the first assertion that could end the test, or later tests would inherit a
  // folder that is gone.
  tmpdir.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", tmpdir.c_str(), 1);
  EXPECT_THAT(FilesOf(temporary.Path()), IsEmpty());
  // The unfinished upload shows as a local snapshot until the next start clears it.
  ASSERT_EQ(Controller::GetLocalSnapshots().size(), 1u);
  const auto before = PlayersFiles();

  // The game is cut off while the service takes the archive in; the next start comes.
  Controller::RecoverInterruptedLoad();
  Controller::ClearUnfinishedUploads();
  EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());
  EXPECT_FALSE(FileSystem::Current()->KindOf(Data() / Controller::FOLDER_NAME_UPLOADS));
  EXPECT_EQ(PlayersFiles(), before);
  EXPECT_THAT(Texts(), IsEmpty());

  // Only an upload's own copies go: a tester's snapshot stays, even with a folder of its name among the uploads.
  Controller::CreateSnapshot("kept", SnapshotStorageType::Local);
  FileSystem::Current()->CreateFolder(Data() / Controller::FOLDER_NAME_UPLOADS / "kept");
  Controller::ClearUnfinishedUploads();
  EXPECT_EQ(Controller::GetLocalSnapshots().size(), 1u);
  EXPECT_FALSE(FileSystem::Current()->KindOf(Data() / Controller::FOLDER_NAME_UPLOADS));
}

}  // namespace
