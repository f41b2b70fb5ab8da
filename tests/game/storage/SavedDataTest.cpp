/*
 * Plays whole sessions against real files in a temporary folder and checks what the next start
 * finds there. The saved state lives in a main file, a temporary one and a backup, and is mirrored
 * in the preferences. Most tests follow one path: play and quit, keep a copy of the folder, then
 * for each mishap restore the copy, do the damage and launch again. The damage must come between a
 * Quit and a Launch, since the files are read at the start. Faults of the disk itself come from a
 * file system put in place of the usual one.
 */
#include "game/storage/SavedData.h"

#include <sys/stat.h>

#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/FaultyFileSystem.h"
#include "engine/platform/files/Preferences.h"
#include "game/config/GameSettings.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace {

using Quobblix::SavedDataFile;
using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr,
    testing::MatchesRegex, testing::SizeIs;
namespace fs = std::filesystem;

class SavedDataTest : public ServicesTest {
 protected:
  static const Quobblix::Session& Session() { return SavedData::CurrentSession(); }

  // Both keys get the same number, so a state pieced together from two sessions shows up as two
  // different values in ExpectSamePlayer.
  void PlaySession(int coins) {
    Launch();
    SavedData::SetInt("Coins", coins);
    SavedData::SetInt("Eggs", coins);
    Quit();
  }
  // Waits for queued writes, then reads with a SavedDataFile of its own, so the value comes from
  // the files and not from the game's memory. The reader may fall back to the backup, and a
  // missing key gives "".
  std::string OnDisk(const std::string& key) {
    Workers::Instance().WaitUntilIdle();
    return SavedDataFile(dataFolder.Path()).GetSavedData().GetOr(key);
  }
  bool Exists(const char* name) const { return fs::exists(dataFolder.Path() / name); }
  // Matches the start of the name: "saved_data" takes the main file, the temporary one and the
  // backup together, and "" takes every entry.
  void Remove(std::string_view prefix) const {
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
      if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry);
    }
  }
  // Call it once in a test: fs::copy fails on a file that is already there.
  void KeepFiles() const { fs::copy(dataFolder.Path(), kept.Path()); }
  void RestoreFiles() const {
    // The folder must be emptied first, both because the copy would fail on files that exist and
    // because leftovers of the last round would count as saved data.
    Remove("");
    fs::copy(kept.Path(), dataFolder.Path());
  }

  // The main file and the mirror have 20 coins and 20 eggs, the backup 10 of each. The music is off.
  std::string LiveTwoSessions() {
    PlaySession(10);
    Launch();
    SavedData::SetInt("Coins", 20);
    SavedData::SetInt("Eggs", 20);
    Preferences::Instance().SetInt("Music", 0);
    Quit();
    return OnDisk("player_id");
  }
  void ExpectSamePlayer(const std::string& player, int coins) {
    EXPECT_FALSE(Session().first_run);
    EXPECT_EQ(Session().player_id, player);
    EXPECT_EQ(SavedData::GetInt("Coins"), coins);
    EXPECT_EQ(SavedData::GetInt("Eggs"), coins);
  }
  // The default is 1, so a lost setting reads as music on and cannot pass for the saved 0.
  static bool MusicIsOff() { return Preferences::Instance().GetInt("Music", 1) == 0; }

  TemporaryFolder kept;
};

TEST_F(SavedDataTest, TheFileHasItsLayoutAndItsLength) {
  std::string text = SavedDataFile::GenerateJSON({{"a", "1"}, {"b", R"({"x":"é😀"})"}});
  EXPECT_EQ(text,
            "{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"a\",\n\t\t\t\"v\":\"1\"\n\t\t},\n"
            "\t\t{\n\t\t\t\"k\":\"b\",\n\t\t\t\"v\":\"{\\\"x\\\":\\\"é😀\\\"}\"\n\t\t}\n\t]\n}");
  // The padding goes up to 100,000 16-bit units. The é is one unit in two bytes and the emoji two
  // units in four, hence 1 + 2 bytes more.
  SavedDataFile::AddPadding(text);
  EXPECT_EQ(text.size(), 100'003u);  // The two letters take three more bytes than 16-bit units.
  EXPECT_EQ(SavedDataFile::GenerateJSON({}), "{\n\t\"pairs\":[\n\t]\n}");

  // The two sides of the limit: 99,999 characters get a single line break, and 100,000 get
  // nothing.
  for (const size_t length : {99'999, 100'000}) {
    std::string full(length, 'x');
    SavedDataFile::AddPadding(full);
    EXPECT_EQ(full.substr(99'999), length == 99'999 ? "\n" : "x");
  }
}

TEST_F(SavedDataTest, ANewPlayerComesBackAsTheSame) {
  Launch();
  const Quobblix::Session first = Session();
  EXPECT_TRUE(first.first_run);
  EXPECT_THAT(first.player_id, MatchesRegex("[0-9]{3}[0-9A-Z]{13}"));
  EXPECT_EQ(OnDisk("session_num"), "1");
  EXPECT_TRUE(Exists("saved_data_temp.json") && !Exists("saved_data_backup.json"));
  // A quarter is exact in binary, so ten frames add up to exactly 2.5 seconds and the rounding of
  // a half is really tested.
  for (int i = 0; i < 10; ++i) engine->RunFrame(0.25f);
  Quit();
  EXPECT_TRUE(!Exists("saved_data_temp.json") && Exists("saved_data_backup.json"));

  Launch();
  EXPECT_FALSE(Session().first_run);
  EXPECT_EQ(Session().player_id, first.player_id);
  EXPECT_EQ(Session().session_num, 2);
  EXPECT_EQ(Session().total_play_time, 2);  // 2.5 goes to the even neighbour.
  EXPECT_EQ(Session().first_launch_timestamp, 1717243200);
}

TEST_F(SavedDataTest, ChangesAreSavedASecondAfterTheFirstAndAtQuitButNotAtAPause) {
  Launch();
  RunSeconds(2);
  // Later changes do not start the wait again: the save comes within six frames of the last
  // change, because the second is counted from the first one.
  for (int coins = 1; coins <= 55; ++coins) {
    SavedData::SetInt("Coins", coins);
    RunFrames();
  }
  engine->NotifyPause(true);
  EXPECT_EQ(OnDisk("Coins"), "");
  RunFrames(6);
  EXPECT_EQ(OnDisk("Coins"), "55");

  // No second passes here, so it is Quit that must write the change.
  SavedData::SetInt("Coins", 56);
  Quit();
  EXPECT_EQ(OnDisk("Coins"), "56");
}

TEST_F(SavedDataTest, AnyTextComesBackAsStoredFromTheFileAndFromTheMirror) {
  // Quotes, backslashes, control characters, letters outside ASCII and an empty text. The zero
  // character needs the constructor with a length, as a literal would end at it. Each text is also
  // part of its key, so keys go through the same escaping.
  const std::vector<std::string> texts{"say \"hi\"",         "C:\\new\\", "a\\\"b", "tab\t\n\x01",
                                       std::string(1, '\0'), "é😀",       ""};
  const std::string json = R"(["a \"quoted\" name","back\\",{"k":"\n"}])";
  const auto check = [&] {
    for (const std::string& text : texts) EXPECT_EQ(SavedData::Find("key" + text), text);
    EXPECT_EQ(SavedData::GetJSON("json"), json);
    // A text that is not a number gives the default.
    EXPECT_EQ(SavedData::GetInt("key" + texts[0], 4), 4);
    Quit();
  };
  Launch();
  for (const std::string& text : texts) SavedData::SetString("key" + text, text);
  SavedData::SetJSON("json", json);
  check();

  KeepFiles();
  // Each round takes one of the two sources away, so the other has to hold all the texts by
  // itself. The check ends with Quit, hence the new Launch each time.
  for (const char* lost : {"preferences", "saved_data"}) {
    SCOPED_TRACE(lost);
    RestoreFiles();
    Remove(lost);
    Launch();
    check();
  }
}

TEST_F(SavedDataTest, TheMirrorStandsInForLostFilesAndSaysWhy) {
  PlaySession(10);
  KeepFiles();
  const std::pair<std::string, std::function<void()>> mishaps[] = {
      {"file_does_not_exist", [&] { Remove("saved_data"); }},
      {"file_parse_failed",
       [&] {
         // All the files get junk, because a whole backup would be read in place of the main file
         // and the mirror would not be needed.
         for (const char* name : SavedDataFile::FILE_NAMES) WriteFile(name, "junk");
       }},
      {"data_path_changed", [&] { Preferences::Instance().SetString("android_persistentDataPath", "/old/place"); }}};
  for (const auto& [cause, happen] : mishaps) {
    RestoreFiles();
    happen();
    Launch();
    EXPECT_EQ(SavedData::GetInt("Coins"), 10) << cause;
    // The kept files are from the first session, and they are restored for each mishap, so each
    // start is the second one again.
    EXPECT_EQ(Session().session_num, 2) << cause;
    EXPECT_THAT(Logged("Firebase event: saved_data_recovered"), Contains(HasSubstr(cause)));
    Quit();
  }
}

TEST_F(SavedDataTest, TheFileWinsOverTheMirrorAndADeletedKeyIsGoneFromBoth) {
  PlaySession(10);
  // Now the two sources disagree, 10 in the file and 99 in the mirror, and the start has to
  // choose.
  Preferences::Instance().SetInt("Coins", 99);
  Launch();
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);
  SavedData::DeleteKey("Coins");
  Quit();
  EXPECT_FALSE(SavedData::HasKey("Coins"));
}

TEST_F(SavedDataTest, WhicheverFileOperationFailsNothingSavedASecondBeforeIsLost) {
  using enum FaultyFileSystem::Fault;
  const std::string player = LiveTwoSessions();
  KeepFiles();

  for (const auto fault : {Once, FromThenOn}) {
    // Makes the first file operation fail, then the second, and so on, each time from the same
    // files. The loop ends at the first number that no operation reaches, when a whole round has
    // run without a fault.
    for (int failing = 1;; ++failing) {
      SCOPED_TRACE(fmt::format("operation {}, {}", failing, fault == Once ? "once" : "from then on"));
      RestoreFiles();
      const auto disk = std::make_shared<FaultyFileSystem>(failing, fault);
      FileSystem::Use(disk);
      Launch();
      SavedData::SetInt("Coins", 30);
      RunSeconds(2);
      Workers::Instance().WaitUntilIdle();
      // Taken before the eggs change and before Quit. If nothing has failed by now, the 30 coins
      // are already on the disk, and no later fault may take them back.
      const bool autosaved = !disk->HasFailed();
      SavedData::SetInt("Eggs", 30);
      Quit();

      // Each main file must be whole by itself, with no help from the others.
      EXPECT_THAT(ReadFile("saved_data.json"), AllOf(HasSubstr(player), SizeIs(100'000)));
      EXPECT_THAT(ReadFile("preferences.json"), AllOf(HasSubstr(player), testing::EndsWith("}")));
      Launch();
      EXPECT_FALSE(Session().first_run);
      EXPECT_EQ(Session().player_id, player);
      // After a single fault a later save makes up for the one that failed, so both numbers must
      // be new.
      if (fault == Once) {
        EXPECT_EQ(SavedData::GetInt("Coins"), 30);
        EXPECT_EQ(SavedData::GetInt("Eggs"), 30);
      } else {
        // If the disk fails for good, the coins must be 30 when they were autosaved and may be 20
        // or 30 otherwise. The eggs changed after the autosave, so the old 20 is allowed for them.
        EXPECT_THAT(SavedData::GetInt("Coins"), AnyOf(autosaved ? 30 : 20, 30));
        EXPECT_THAT(SavedData::GetInt("Eggs"), AnyOf(20, 30));
      }
      Quit();
      if (disk->HasFailed()) continue;
      // Keeps the test from passing with nothing tested: at least fifteen operations must have had
      // their turn to fail.
      EXPECT_GT(failing, 15);
      break;
    }
  }
}

// Each way in which a file has been found, in each of the files: the next start must have the newest of what is left.
TEST_F(SavedDataTest, WhicheverFileIsDamagedTheNextStartHasAllThatWasSaved) {
  // Some of these would hang a careless reader instead of giving an error: opening a pipe with no
  // writer blocks, and /dev/zero has no end.
  const std::pair<const char*, std::function<void(const FilePath&)>> damages[] = {
      {"cut short", [](const FilePath& file) { FileSystem().Write(file, "{\n\t\"pairs\":[\n\t\t{"); }},
      {"empty", [](const FilePath& file) { FileSystem().Write(file, "{}"); }},
      {"without pairs", [](const FilePath& file) { FileSystem().Write(file, R"({"pairs":[]})"); }},
      {"a folder", [](const FilePath& file) { fs::create_directory(file); }},
      {"a pipe", [](const FilePath& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
      {"endless", [](const FilePath& file) { fs::create_symlink("/dev/zero", file); }},
      {"huge",
       [](const FilePath& file) {
         // One byte over the largest size that is accepted; resize_file fills the rest with zeros.
         FileSystem().Write(file, "{");
         fs::resize_file(file, SavedDataFile::LARGEST_FILE + 1);
       }},
      {"gone", [](const FilePath&) {}},
  };
  const std::string player = LiveTwoSessions();
  KeepFiles();
  for (const char* name : {"saved_data.json", "saved_data_temp.json", "saved_data_backup.json", "preferences.json",
                           "preferences_backup.json"}) {
    for (const auto& [damage, happen] : damages) {
      SCOPED_TRACE(fmt::format("{} {}", name, damage));
      RestoreFiles();
      // The name must be free, since a folder, a pipe or a link cannot be made over an existing
      // file. For "gone" this removal is the whole damage. A name that does not exist, such as the
      // temporary file after a quit, is no error here.
      fs::remove(dataFolder.Path() / name);
      happen(dataFolder.Path() / name);
      Launch();
      ExpectSamePlayer(player, 20);
      EXPECT_TRUE(MusicIsOff());
      // The damaged file must not get in the way of the next save either, so a second start has to
      // find the new numbers.
      SavedData::SetInt("Coins", 30);
      SavedData::SetInt("Eggs", 30);
      Quit();
      Launch();
      ExpectSamePlayer(player, 30);
      Quit();
    }
  }
}

// The reader names the damaged main file once; the first save, which finds it damaged too, says what it does instead.
TEST_F(SavedDataTest, ADamagedMainFileIsReportedOnceByTheReaderAndOnceByTheSave) {
  PlaySession(10);
  PlaySession(20);
  WriteFile("saved_data.json", "{\n\t\"pairs\":[\n\t\t{");
  // Kept for the comparison at the end. The main file is damaged, so the save must not make it the
  // backup: that would push out the last whole state.
  const std::string backup = ReadFile("saved_data_backup.json");
  SavedDataFile file(dataFolder.Path());
  // SavedDataFile knows nothing of the mirror, so it gives the 10 coins of the backup although the
  // last session had 20.
  EXPECT_EQ(file.GetSavedData().GetOr("Coins"), "10");
  ASSERT_THAT(file.Errors(),
              ElementsAre(AllOf(HasSubstr("SavedData::GetSavedData: Failed To read"), HasSubstr("saved_data.json"))));
  file.Write(SavedDataFile::GenerateJSON({{"Coins", "30"}}));
  // Errors are kept from one call to the next, so the reader's message is still first in the list.
  EXPECT_THAT(file.Errors(),
              ElementsAre(HasSubstr("Failed To read"), AllOf(HasSubstr("SavedDataFile::Write: the main file"),
                                                             HasSubstr("saved_data.json"), HasSubstr("backup stays"))));
  EXPECT_EQ(OnDisk("Coins"), "30");
  EXPECT_EQ(ReadFile("saved_data_backup.json"), backup);
}

// As when the files belong to someone else. Nothing is written over them, and nothing of the time between is lost.
TEST_F(SavedDataTest, FilesThatCannotBeReadAreKeptAndTheGamePlaysOn) {
  const std::string player = LiveTwoSessions();
  // No temporary file is left after a quit, so a copy of the main file takes its place and each of
  // the five names can be tested.
  fs::copy(dataFolder.Path() / "saved_data.json", dataFolder.Path() / "saved_data_temp.json");
  KeepFiles();
  for (const char* name : {"saved_data.json", "saved_data_temp.json", "saved_data_backup.json", "preferences.json",
                           "preferences_backup.json"}) {
    SCOPED_TRACE(name);
    RestoreFiles();
    const std::string before = ReadFile(name);
    const auto denyReading = [&] {
      auto disk = std::make_shared<FaultyFileSystem>();
      disk->DenyReading(dataFolder.Path() / name);
      FileSystem::Use(disk);
    };
    int coins = 20;
    // The numbers go on from start to start: the first finds 20 and saves 21, the second finds 21
    // and saves 22. The third can read the old file again and must still find 22, not the 20 in
    // it.
    for (const bool denied : {true, true, false}) {
      if (denied) denyReading();
      Launch();
      ExpectSamePlayer(player, coins);
      EXPECT_TRUE(MusicIsOff());
      if (denied) EXPECT_THAT(Logged(""), Contains(HasSubstr("over it")));
      SavedData::SetInt("Coins", ++coins);
      SavedData::SetInt("Eggs", coins);
      RunSeconds(2);
      Quit();
      // The same bytes as before: the save had to go somewhere else.
      if (denied) EXPECT_EQ(ReadFile(name), before);
    }
  }
}

TEST_F(SavedDataTest, AMainFileWithoutPairsIsPassedOverAndPushesNoBackupOut) {
  PlaySession(10);
  const std::string player = OnDisk("player_id");
  PlaySession(20);
  KeepFiles();
  for (const char* empty : {"{}", R"({"pairs":[]})"}) {
    SCOPED_TRACE(empty);
    RestoreFiles();
    // Without the mirror, the 10 coins can come only from the backup.
    Remove("preferences");
    WriteFile("saved_data.json", empty);
    // Several starts in a row, because a save that turned the empty main file into the backup
    // would do its harm at a later start.
    for (int start = 0; start < 3; ++start) {
      Launch();
      ExpectSamePlayer(player, 10);
      Quit();
    }
  }
}

TEST_F(SavedDataTest, AMovedOrForgottenDataPathStillReadsTheFilesHereAndKeepsEveryKey) {
  PlaySession(10);
  const size_t keys = SavedDataFile(dataFolder.Path()).GetSavedData().size();
  const std::string player = OnDisk("player_id");
  KeepFiles();
  // A path from elsewhere, and none at all.
  for (const char* remembered : {"/old/place", ""}) {
    SCOPED_TRACE(remembered);
    RestoreFiles();
    Preferences::Instance().SetString("android_persistentDataPath", remembered);
    Launch();
    ExpectSamePlayer(player, 10);
    EXPECT_THAT(Logged("Firebase event: saved_data_recovered"), Contains(HasSubstr("data_path_changed")));
    Quit();
    // More keys are welcome, but none may be lost when the file and the mirror are brought
    // together.
    EXPECT_GE(SavedDataFile(dataFolder.Path()).GetSavedData().size(), keys);

    // With the mirror gone, the file just written has to be complete by itself.
    Remove("preferences");
    Launch();
    ExpectSamePlayer(player, 10);
    Quit();
  }
}

TEST_F(SavedDataTest, KeysThatOnlyTheMirrorStillHasGoBackIntoTheFile) {
  PlaySession(10);
  // The first start has only the mirror to read and writes the files anew at Quit. Then the mirror
  // goes, so the second start shows whether the keys got into them.
  Remove("saved_data");
  Launch();
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);
  Quit();
  Remove("preferences");
  Launch();
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);
}

TEST_F(SavedDataTest, WhicheverFileIsCutShortTheNextStartHasTheOldStateOrTheNew) {
  PlaySession(10);
  const std::string player = OnDisk("player_id");
  PlaySession(20);
  KeepFiles();

  // Goes through the copies, not the folder that is emptied and filled again inside the loop.
  for (const auto& file : fs::directory_iterator(kept.Path())) {
    // The place of the last closing brace. Cut to this length the JSON lacks its end; one byte
    // more and it is whole, with at most the padding gone.
    const size_t written = FileSystem().Read(file).rfind('}');
    for (const size_t length : {size_t{0}, size_t{1}, written / 2, written, written + 1}) {
      for (const bool withMirror : {true, false}) {
        SCOPED_TRACE(fmt::format("{} cut to {}", file.path().filename().string(), length));
        RestoreFiles();
        fs::resize_file(dataFolder.Path() / file.path().filename(), length);
        if (!withMirror) Remove("preferences");
        Launch();
        EXPECT_EQ(Session().player_id, player);
        // Either session will do, depending on which file was cut, but a new player or a mixture
        // will not.
        EXPECT_THAT(SavedData::GetInt("Coins"), AnyOf(10, 20));
        Quit();
      }
    }
  }
}

TEST_F(SavedDataTest, TheBackupAloneIsEnough) {
  PlaySession(10);
  // The backup holds the session before the last, so the second session is what puts the 10 coins
  // into it.
  PlaySession(10);
  Remove("preferences");
  Remove("saved_data.json");
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);
}

TEST_F(SavedDataTest, QueuedWritesFinishBeforeASecondInitAndBeforeClear) {
  // Queues ten writes without waiting for any of them.
  const auto saveManyTimes = [] {
    for (int coins = 1; coins <= 10; ++coins) {
      SavedData::SetInt("Coins", coins);
      SavedData::Save();
    }
  };
  saveManyTimes();
  // If Init read the files before the queue was empty, it would find one of the earlier numbers.
  SavedData::Init();
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);

  saveManyTimes();
  // A write still in the queue after Clear would bring a deleted file back.
  SavedData::Clear();
  Restart();
  for (const char* name : SavedDataFile::FILE_NAMES) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_TRUE(Session().first_run);
  EXPECT_FALSE(SavedData::HasKey("Coins"));
}

TEST_F(SavedDataTest, GivenPairsAreSavedOnlyIfTheyDescribeASession) {
  // The time of the first launch is missing, so this does not describe a session: the save is
  // refused and the current session stays as it was.
  Quobblix::SavedPairs pairs{
      {"player_id", "guest"}, {"session_num", "8"}, {"total_play_time", "60"}, {"first_launch_version_code", "1"}};
  EXPECT_FALSE(SavedData::Save(pairs));
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed parsing save parameters", "Failed saving data."));
  EXPECT_EQ(Session().session_num, 1);

  // A comma is accepted as the decimal sign, so this reads as 12.5.
  pairs["first_launch_timestamp"] = "12,5";
  EXPECT_TRUE(SavedData::Save(pairs));
  EXPECT_EQ(Session().first_launch_timestamp, 12.5);
  EXPECT_EQ(OnDisk("player_id"), "guest");
}

TEST_F(SavedDataTest, DamageIsReportedToTheServerWithTheMessageEncoded) {
  LoopbackServer server;
  GameSettings::Current().apiServer = server.Address();
  // In a web address & starts a new parameter and # ends the query, so neither may go into it raw.
  // The end of the pattern allows nothing but letters, digits, -._~ and the % of encoded bytes.
  WriteFile("saved_data.json", "&x=#");
  Launch();
  EXPECT_THAT(
      server.WaitFor(1),
      ElementsAre(MatchesRegex(
          "/v3/insert/"
          "temp_event\\?title=test&bundle_id=com.quobblix.derivozo.free&param1=saved_data_error_v2&param2=error_message"
          "&event_data=SavedData%3A%3AGetSavedData%3A%20Failed%20To%20read%20[-._~%0-9A-Za-z]+")));
}

TEST_F(SavedDataTest, AWriteThatDoesNotReadBackLeavesTheMainFileAndIsReportedAtMostFiveTimes) {
  struct GarblingDisk : FileSystem {
    // Drops the first byte, the opening brace, so what lands on the disk is never valid JSON. It
    // needs at least one byte to write, as substr throws beyond the end.
    void Write(const FilePath& path, std::string_view bytes) override { FileSystem::Write(path, bytes.substr(1)); }
  };
  PlaySession(10);
  GameSettings::Current().apiServer = "https://api.example.org";
  const auto sent = InterceptRequests();
  FileSystem::Use(std::make_shared<GarblingDisk>());
  Launch();
  SavedData::SetInt("Coins", 20);
  // More failed saves than reports allowed, so the limit of five is really reached.
  for (int i = 0; i < 7; ++i) SavedData::Save();
  EXPECT_EQ(OnDisk("Coins"), "10");
  RunFrames();
  EXPECT_THAT(*sent, AllOf(SizeIs(5), Each(HasSubstr("IsJsonFileValid"))));
}

}  // namespace
