#include "game/storage/SavedData.h"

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

  void PlaySession(int coins) {
    Launch();
    SavedData::SetInt("Coins", coins);
    SavedData::SetInt("Eggs", coins);
    Quit();
  }
  std::string OnDisk(const std::string& key) {
    Workers::Instance().WaitUntilIdle();
    return SavedDataFile(dataFolder.Path()).GetSavedData().GetOr(key);
  }
  bool Exists(const char* name) const { return fs::exists(dataFolder.Path() / name); }
  void Remove(std::string_view prefix) const {
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
      if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry);
    }
  }
  void KeepFiles() const { fs::copy(dataFolder.Path(), kept.Path()); }
  void RestoreFiles() const {
    Remove("");
    fs::copy(kept.Path(), dataFolder.Path());
  }

  TemporaryFolder kept;
};

TEST_F(SavedDataTest, TheFileHasItsLayoutAndItsLength) {
  std::string text = SavedDataFile::GenerateJSON({{"a", "1"}, {"b", R"({"x":"é😀"})"}});
  EXPECT_EQ(text,
            "{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"a\",\n\t\t\t\"v\":\"1\"\n\t\t},\n"
            "\t\t{\n\t\t\t\"k\":\"b\",\n\t\t\t\"v\":\"{\\\"x\\\":\\\"é😀\\\"}\"\n\t\t}\n\t]\n}");
  SavedDataFile::AddPadding(text);
  EXPECT_EQ(text.size(), 100'003u);  // The two letters take three more bytes than 16-bit units.
  EXPECT_EQ(SavedDataFile::GenerateJSON({}), "{\n\t\"pairs\":[\n\t]\n}");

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
  for (int coins = 1; coins <= 55; ++coins) {
    SavedData::SetInt("Coins", coins);
    RunFrames();
  }
  engine->NotifyPause(true);
  EXPECT_EQ(OnDisk("Coins"), "");
  RunFrames(6);
  EXPECT_EQ(OnDisk("Coins"), "55");

  SavedData::SetInt("Coins", 56);
  Quit();
  EXPECT_EQ(OnDisk("Coins"), "56");
}

TEST_F(SavedDataTest, AnyTextComesBackAsStoredFromTheFileAndFromTheMirror) {
  const std::vector<std::string> texts{"say \"hi\"",         "C:\\new\\", "a\\\"b", "tab\t\n\x01",
                                       std::string(1, '\0'), "é😀",       ""};
  const std::string json = R"(["a \"quoted\" name","back\\",{"k":"\n"}])";
  const auto check = [&] {
    for (const std::string& text : texts) EXPECT_EQ(SavedData::Find("key" + text), text);
    EXPECT_EQ(SavedData::GetJSON("json"), json);
    EXPECT_EQ(SavedData::GetInt("key" + texts[0], 4), 4);
    Quit();
  };
  Launch();
  for (const std::string& text : texts) SavedData::SetString("key" + text, text);
  SavedData::SetJSON("json", json);
  check();

  KeepFiles();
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
         for (const char* name : SavedDataFile::FILE_NAMES) WriteFile(name, "junk");
       }},
      {"data_path_changed", [&] { Preferences::Instance().SetString("android_persistentDataPath", "/old/place"); }}};
  for (const auto& [cause, happen] : mishaps) {
    RestoreFiles();
    happen();
    Launch();
    EXPECT_EQ(SavedData::GetInt("Coins"), 10) << cause;
    EXPECT_EQ(Session().session_num, 2) << cause;
    EXPECT_THAT(Logged("Firebase event: saved_data_recovered"), Contains(HasSubstr(cause)));
    Quit();
  }
}

TEST_F(SavedDataTest, TheFileWinsOverTheMirrorAndADeletedKeyIsGoneFromBoth) {
  PlaySession(10);
  Preferences::Instance().SetInt("Coins", 99);
  Launch();
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);
  SavedData::DeleteKey("Coins");
  Quit();
  EXPECT_FALSE(SavedData::HasKey("Coins"));
}

TEST_F(SavedDataTest, WhicheverFileOperationFailsTheNextStartHasTheOldStateOrTheNew) {
  using enum FaultyFileSystem::Fault;
  PlaySession(10);
  const std::string player = OnDisk("player_id");
  PlaySession(10);
  KeepFiles();

  for (const auto fault : {Once, FromThenOn}) {
    for (int failing = 1;; ++failing) {
      SCOPED_TRACE(fmt::format("operation {}, {}", failing, fault == Once ? "once" : "from then on"));
      RestoreFiles();
      const auto disk = std::make_shared<FaultyFileSystem>(failing, fault);
      FileSystem::Use(disk);
      PlaySession(20);

      // Each main file must be whole by itself, with no help from the others.
      EXPECT_THAT(ReadFile("saved_data.json"), AllOf(HasSubstr(player), SizeIs(100'000)));
      EXPECT_THAT(ReadFile("preferences.json"), AllOf(HasSubstr(player), testing::EndsWith("}")));
      Launch();
      EXPECT_EQ(Session().player_id, player);
      EXPECT_THAT(SavedData::GetInt("Coins"), AnyOf(disk->HasFailed() ? 10 : 20, 20));
      EXPECT_EQ(SavedData::GetInt("Eggs"), SavedData::GetInt("Coins"));
      Quit();
      if (disk->HasFailed()) continue;
      EXPECT_GT(failing, 15);
      break;
    }
  }
}

TEST_F(SavedDataTest, WhicheverFileIsCutShortTheNextStartHasTheOldStateOrTheNew) {
  PlaySession(10);
  const std::string player = OnDisk("player_id");
  PlaySession(20);
  KeepFiles();

  for (const auto& file : fs::directory_iterator(kept.Path())) {
    const size_t written = FileSystem().Read(file).rfind('}');
    for (const size_t length : {size_t{0}, size_t{1}, written / 2, written, written + 1}) {
      for (const bool withMirror : {true, false}) {
        SCOPED_TRACE(fmt::format("{} cut to {}", file.path().filename().string(), length));
        RestoreFiles();
        fs::resize_file(dataFolder.Path() / file.path().filename(), length);
        if (!withMirror) Remove("preferences");
        Launch();
        EXPECT_EQ(Session().player_id, player);
        EXPECT_THAT(SavedData::GetInt("Coins"), AnyOf(10, 20));
        Quit();
      }
    }
  }
}

TEST_F(SavedDataTest, TheBackupAloneIsEnough) {
  PlaySession(10);
  PlaySession(10);
  Remove("preferences");
  Remove("saved_data.json");
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);
}

TEST_F(SavedDataTest, QueuedWritesFinishBeforeASecondInitAndBeforeClear) {
  const auto saveManyTimes = [] {
    for (int coins = 1; coins <= 10; ++coins) {
      SavedData::SetInt("Coins", coins);
      SavedData::Save();
    }
  };
  saveManyTimes();
  SavedData::Init();
  EXPECT_EQ(SavedData::GetInt("Coins"), 10);

  saveManyTimes();
  SavedData::Clear();
  Restart();
  for (const char* name : SavedDataFile::FILE_NAMES) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_TRUE(Session().first_run);
  EXPECT_FALSE(SavedData::HasKey("Coins"));
}

TEST_F(SavedDataTest, GivenPairsAreSavedOnlyIfTheyDescribeASession) {
  Quobblix::SavedPairs pairs{
      {"player_id", "guest"}, {"session_num", "8"}, {"total_play_time", "60"}, {"first_launch_version_code", "1"}};
  EXPECT_FALSE(SavedData::Save(pairs));
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed parsing save parameters", "Failed saving data."));
  EXPECT_EQ(Session().session_num, 1);

  pairs["first_launch_timestamp"] = "12,5";
  EXPECT_TRUE(SavedData::Save(pairs));
  EXPECT_EQ(Session().first_launch_timestamp, 12.5);
  EXPECT_EQ(OnDisk("player_id"), "guest");
}

TEST_F(SavedDataTest, DamageIsReportedToTheServerWithTheMessageEncoded) {
  LoopbackServer server;
  GameSettings::Current().apiServer = server.Address();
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
    void Write(const FilePath& path, std::string_view bytes) override { FileSystem::Write(path, bytes.substr(1)); }
  };
  PlaySession(10);
  GameSettings::Current().apiServer = "https://api.example.org";
  const auto sent = InterceptRequests();
  FileSystem::Use(std::make_shared<GarblingDisk>());
  Launch();
  SavedData::SetInt("Coins", 20);
  for (int i = 0; i < 7; ++i) SavedData::Save();
  EXPECT_EQ(OnDisk("Coins"), "10");
  RunFrames();
  EXPECT_THAT(*sent, AllOf(SizeIs(5), Each(HasSubstr("IsJsonFileValid"))));
}

}  // namespace
