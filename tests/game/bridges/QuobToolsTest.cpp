/*
 * Runs the tools service on its desktop bridge, which keeps values in a file in the data folder.
 * The static QuobTools calls encrypt on the way to the bridge and decrypt on the way back, so the
 * tests look at the results, at the raw file or at the bridge itself. Quitting and launching again
 * shows what really reached the disk. Asynchronous answers and the device id come later, as frames
 * run, and not within the call that asks for them.
 */
#include "game/bridges/tools/QuobTools.h"

#include "engine/platform/files/DataFolder.h"
#include "game/bridges/cryptography/AES.h"
#include "game/bridges/java/Java.h"
#include "game/bridges/tools/QuobToolsDesktop.h"
#include "game/config/AppConfig.h"
#include "support/ServicesTest.h"

namespace {

using namespace Quobblix;
using Cryptography::AES;
using testing::ElementsAre, testing::IsEmpty, testing::HasSubstr, testing::Not;

class QuobToolsTest : public ServicesTest {
 protected:
  QuobToolsTest() { Launch(); }

  std::string StoreFile() const { return ReadFile(QuobToolsDesktop::FILE_NAME); }
  // The cast is unchecked and relies on the service running with the desktop bridge here.
  QuobToolsDesktop& Desktop() { return static_cast<QuobToolsDesktop&>(QuobTools::Instance().Bridge()); }
  void Relaunch() {
    Quit();
    Launch();
  }
};

TEST_F(QuobToolsTest, ValuesAreKeptEncryptedAndLastThroughARestart) {
  QuobTools::SetValue("coins", "12 Münzen");
  EXPECT_EQ(QuobTools::GetValue("coins", "none"), "12 Münzen");
  EXPECT_THAT(StoreFile(), Not(HasSubstr("coins")));
  // Finding the key this way needs encryption to give the same text each time, which is also what
  // lets a later read find the entry.
  EXPECT_THAT(StoreFile(), HasSubstr(AES::Encrypt("coins")));
  Relaunch();
  EXPECT_EQ(QuobTools::GetValue("coins", "none"), "12 Münzen");
  QuobTools::RemoveValue("coins");
  EXPECT_EQ(QuobTools::GetValue("coins", "none"), "none");
  // Shows that the removal was written to the file and not only made in memory.
  Relaunch();
  EXPECT_EQ(QuobTools::GetValue("coins", "none"), "none");
}

TEST_F(QuobToolsTest, ADamagedFileReadsAsEmptyAndIsReplacedWhole) {
  QuobTools::SetValue("a", "1");
  // The service has to be down while the file is swapped, so that the next launch reads the
  // damaged text.
  Quit();
  WriteFile(QuobToolsDesktop::FILE_NAME, "{\"values\": {\"x\": ");
  Launch();
  EXPECT_EQ(QuobTools::GetValue("a", "none"), "none");
  QuobTools::SetValue("b", "2");
  Relaunch();
  EXPECT_EQ(QuobTools::GetValue("b", "none"), "2");
}

TEST_F(QuobToolsTest, AStoredValueThatDoesNotDecryptGivesTheDefault) {
  // Goes straight to the bridge with an encrypted key and a plain value. The read therefore finds
  // the entry and fails only at decrypting it.
  Desktop().SetValue(AES::Encrypt("k"), "not base64 !");
  EXPECT_EQ(QuobTools::GetValue("k", "none"), "none");
}

TEST_F(QuobToolsTest, AsynchronousOperationsOnOneKeyRunInTurnAndAnswerLater) {
  std::vector<std::string> heard;
  QuobTools::SetValueAsync("k", "first", [&](bool kept) { heard.push_back(kept ? "set" : "not set"); });
  QuobTools::GetValueAsync(
      "k", [&](const std::string& value) { heard.push_back("get " + value); }, "none");
  QuobTools::GetValueAsync(
      "other", [&](const std::string& value) { heard.push_back("other " + value); }, "none");
  // Nothing may answer within the call itself, not even the read of a key that was never set.
  EXPECT_THAT(heard, IsEmpty());
  RunUntil([&] { return heard.size() == 3; });
  // The read of "k" waits for its write; the other key waits for neither.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("other none", "set", "get first"));
  EXPECT_LT(std::ranges::find(heard, "set"), std::ranges::find(heard, "get first"));
}

TEST_F(QuobToolsTest, TheAppSetIdIsMadeOnceAndLastsUntilTheDataFolderGoes) {
  std::vector<std::string> ids;
  QuobTools::Instance().onReceivedDeviceAppSetId = [&](const std::string& id) { ids.push_back(id); };
  QuobTools::RequestDeviceId();
  EXPECT_THAT(ids, IsEmpty());
  RunFrames(2);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].size(), 36u);
  Relaunch();
  // The handler is set again after each launch; it does not carry over from the service that quit.
  QuobTools::Instance().onReceivedDeviceAppSetId = [&](const std::string& id) { ids.push_back(id); };
  QuobTools::RequestDeviceId();
  RunFrames(2);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[1], ids[0]);
  // Quitting first keeps the running service from using the file while it is deleted. With the
  // file gone, the next request makes a different id.
  Quit();
  std::filesystem::remove(DataFolder::Path() / QuobToolsDesktop::FILE_NAME);
  Launch();
  QuobTools::Instance().onReceivedDeviceAppSetId = [&](const std::string& id) { ids.push_back(id); };
  QuobTools::RequestDeviceId();
  RunFrames(2);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_NE(ids[2], ids[0]);
}

TEST_F(QuobToolsTest, NativeEventsOfUnknownKeysOrBadTextChangeNothing) {
  std::vector<std::string> warnings;
  const Log::Listener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  QuobTools& tools = QuobTools::Instance();
  tools.OnReceiveNativeEvent("");
  tools.OnReceiveNativeEvent("not json");
  tools.OnReceiveNativeEvent(R"({"value": "no key"})");
  tools.OnReceiveNativeEvent(R"({"key": "somethingElse", "value": "v"})");
  // Exactly one warning: empty text, text that is not JSON and an event without a key pass
  // silently, and only an unknown key is reported.
  EXPECT_THAT(warnings, ElementsAre("Event not registered. Received Key = somethingElse, Values = v."));
}

TEST_F(QuobToolsTest, TheNativeSideHearsThePlatformAndTheAppIdOnlyOnceTheConfigurationIsLoaded) {
  EXPECT_EQ(Desktop().PlatformName(), "android");
  EXPECT_EQ(Desktop().ProductionAppId(), "");
  RunUntil([] { return AppConfig::IsLoaded(); });
  // The app id is handed on in a frame after the configuration has loaded, not at the moment it
  // loads.
  RunFrames(1);
  EXPECT_EQ(Desktop().ProductionAppId(), AppConfig::Instance().production_app_id);
  EXPECT_FALSE(QuobTools::ContainsDataInPackage("anything"));
  EXPECT_EQ(QuobTools::EncryptAES256("x"), "");
}

}  // namespace
