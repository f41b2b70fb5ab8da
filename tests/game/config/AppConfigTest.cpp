/*
 * Checks where the configuration comes from (two servers in turn, a cached file, an embedded copy)
 * and when it counts as loaded. A test first arranges settings, files and server answers, then
 * launches and runs simulated frames until the state it waits for. Results are read from the
 * AppConfig singleton, the requests that reached the loopback server, the log and the files on
 * disk. Some tests quit and launch again, to see what one run leaves to the next.
 */
#include "game/config/AppConfig.h"

#include "engine/platform/Device.h"
#include "engine/platform/Workers.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/analytics/clients/AnalyticsClients.h"
#include "game/config/GameSettings.h"
#include "game/storage/SavedData.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::MatchesRegex, testing::SizeIs,
    testing::StartsWith;
using namespace Quobblix;
using namespace std::chrono_literals;

class AppConfigTest : public ServicesTest {
 protected:
  // The addresses differ in their path alone, so one server plays both parts: a rule for /second
  // answers the second, and a rule for / answers both.
  void UseServer() {
    GameSettings::Current().primaryConfigServer = server.Address() + "/first";
    GameSettings::Current().secondaryConfigServer = server.Address() + "/second";
  }
  void Load() {
    Launch();
    RunUntil(AppConfig::IsLoaded);
    // Lets background work that is still queued finish, so that files and events are complete when
    // a test reads them.
    Workers::Instance().WaitUntilIdle();
  }
  // value() throws while no configuration has been taken, so calling this too early fails the
  // test.
  static const std::string& Country() { return AppConfig::Instance().info.value().country; }

  LoopbackServer server;
};

TEST_F(AppConfigTest, AsShippedItLoadsInTheFirstFrameAndNothingLeavesTheMachine) {
  // Has to come before Launch, or requests made during the launch would be missed.
  const auto sent = InterceptRequests();
  WriteFile("saved_data.json", "damaged, and so worth a report");
  Launch();
  RunFrames();
  EXPECT_TRUE(AppConfig::IsLoaded());
  EXPECT_TRUE(AppConfig::Instance().using_embeded_config);
  EXPECT_EQ(Country(), "XX");
  EXPECT_THAT(Logged("Event log: "), ElementsAre(StartsWith(R"(app_config none config_loaded "source embedded")")));
  GoogleAnalytics::TrackEvent("Door");
  // The list is checked after a tracked event and 65 more seconds, so that delayed sending would
  // show as well.
  RunSeconds(65);
  EXPECT_THAT(*sent, IsEmpty());
}

TEST_F(AppConfigTest, TheSecondServerStandsInAndItsAnswerIsCached) {
  UseServer();
  // Has to follow UseServer, which sets both addresses and would put the live one back.
  GameSettings::Current().primaryConfigServer = LoopbackServer::DeadAddress();
  GameSettings::Current().bundleId = "air.com.orrery.pets.full";
  Device::Instance().language = "nb";
  server.Answer("/second", ConfigDocument(R"("ad_reward_time": 3)", "NO"));
  Load();

  // The request drops the leading "air." of the bundle id and sends the language nb as no; ".full"
  // stays in the file name and also becomes the postfix.
  EXPECT_THAT(server.WaitFor(1),
              ElementsAre("/second/com.orrery.pets.full.android.json?lang=no&production_app_id=1416"));
  const AppConfig& config = AppConfig::Instance();
  EXPECT_EQ(config.account, AppConfig::ACCOUNT_ORRERY);
  EXPECT_EQ(config.bundle_id_postfix, ".full");
  EXPECT_EQ(config.settings->ad_reward_time, 3);
  EXPECT_EQ(config.settings->ga_track_amount, 1);
  EXPECT_THAT(Events(), Contains("ec=Config Loaded&ea=127"));
  EXPECT_EQ(ReadFile("app_config.xml"), R"(<?xml version="1.0" encoding="utf-8"?><data><settings>)"
                                        "<production_app_id>77</production_app_id></settings></data>");
  Quit();

  Load();
  EXPECT_EQ(Country(), "NO");
  // The country alone would not tell where this configuration came from; the label of the event
  // does.
  EXPECT_THAT(Events(), Contains("ec=Config Loaded&ea=cached"));
}

TEST_F(AppConfigTest, ABadAnswerIsNeitherUsedNorCached) {
  const std::string good = ConfigDocument("", "DE");
  // Both servers give the same bad answer, so neither can stand in for the other. The 503 carries
  // the good document whole, so the status has to count and not just the text. The 1000 spaces
  // make the JSON end well before the body does.
  const std::function<void()> faults[] = {[&] { server.Answer("/", good.substr(0, good.size() - 1)); },
                                          [&] { server.BreakOff("/", good + std::string(1000, ' ')); },
                                          [&] { server.Answer("/", good, 503); },
                                          [&] { server.Answer("/", R"({"error": "busy"})"); },
                                          [&] { server.Answer("/", R"({"info": {}, "ads": 3})"); },
                                          [&] { server.Answer("/", "<html>Log in to this network</html>"); }};
  // Written once, before the loop, so each round also shows that the rounds before it left the
  // file alone. The good document says DE, so a bad answer that was taken would show in the
  // country.
  CacheConfig("", "US");
  for (const auto& fault : faults) {
    // The pointer difference is the index of the fault, 0 to 5, and appears in a failure message.
    SCOPED_TRACE(&fault - faults);
    fault();
    UseServer();
    Load();
    EXPECT_EQ(Country(), "US");
    EXPECT_EQ(ReadFile("app_config.json"), ConfigDocument("", "US"));
    Quit();
  }
}

TEST_F(AppConfigTest, ASilentServerGetsThirtySecondsAndHoldsUpNeitherFramesNorTheQuit) {
  server.NeverAnswer("/");
  UseServer();
  // Real time, unlike RunSeconds: 61 simulated seconds and the quit must take less than 10 real
  // ones, which fails if a frame or Quit waits for the server.
  const auto start = std::chrono::steady_clock::now();
  Launch();
  RunSeconds(29);
  EXPECT_THAT(server.WaitFor(1), SizeIs(1));
  // At 29 seconds there has been one request, at 31 there are two: the first was given up in
  // between. The second has run out too by 61, which leaves the embedded copy.
  RunSeconds(2);
  EXPECT_THAT(server.WaitFor(2), SizeIs(2));
  RunSeconds(30);
  EXPECT_TRUE(AppConfig::Instance().using_embeded_config);
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(AppConfigTest, WithNoSourceAtAllItTriesAgainEveryThirtySeconds) {
  // Takes away the embedded copy; the cut file spoils the cache, and the server has no answer set
  // yet, so each source fails.
  AddContent("settings", "{type: ShippedConfig, each: {app_config.android: {json: none}}}");
  WriteFile("app_config.json", "{cut");
  UseServer();
  Launch();
  RunUntil([] { return AppConfig::Instance().state == AppConfig::STATE_FAILED; });
  server.Answer("/first", ConfigDocument("", "DE"));
  // Still failed at 29 seconds; the 1.1 after that pass the thirty-second mark. The new request
  // then needs some frames of its own, hence RunUntil.
  RunSeconds(29);
  EXPECT_EQ(AppConfig::Instance().state, AppConfig::STATE_FAILED);
  RunSeconds(1.1f);
  RunUntil(AppConfig::IsLoaded);
  EXPECT_EQ(Country(), "DE");
}

// Keeps the options and calls nothing back, so the test decides when, and whether, the client
// answers.
struct SilentAdQuality : AdQualityClient {
  void Start(const Options& given) override { options = given; }
  Options options;
};

TEST_F(AppConfigTest, ItCountsAsLoadedWhenTheAdQualityClientAnswersOrAfterFiveSeconds) {
  const auto client = std::make_shared<SilentAdQuality>();
  const auto takeOver = [&] {
    AnalyticsClients::Instance().adQuality = client;
    GameSettings::Current().primaryConfigServer = LoopbackServer::DeadAddress();
    Launch();
    // Stops once the configuration is there, which is before it counts as loaded: the client is
    // still being waited for.
    RunUntil([] { return AppConfig::Instance().info.has_value(); });
  };
  CacheConfig(R"("soomla_app_key": "key")");
  takeOver();
  // With game time stopped the wait must run on unscaled time: still loading after 4.9 seconds,
  // loaded after 5.1.
  Time::SetScale(0);
  RunSeconds(4.9f);
  EXPECT_EQ(AppConfig::Instance().state, AppConfig::STATE_LOADING);
  EXPECT_THAT(Logged("Config failed to load"), SizeIs(1));
  RunSeconds(0.2f);
  EXPECT_TRUE(AppConfig::IsLoaded());
  const std::string user = client->options.userId;
  EXPECT_THAT(user, MatchesRegex("[A-Z0-9]{10}"));
  Quit();

  takeOver();
  // A failure is an answer too, and ends the wait with no frame run in between.
  client->options.callback->adQualitySdkInitFailed(AdQualityClient::InitError::IllegalAppKey, "no");
  EXPECT_TRUE(AppConfig::IsLoaded());
  // The id made up in the first run is used again after the relaunch.
  EXPECT_EQ(client->options.userId, user);
}

struct BrokenAdQuality : AdQualityClient {
  void Start(const Options& /*given*/) override { throw std::runtime_error("no such library"); }
};

TEST_F(AppConfigTest, AnAdQualityClientThatCannotStartLetsTheConfigurationLoadAtOnce) {
  AnalyticsClients::Instance().adQuality = std::make_shared<BrokenAdQuality>();
  GameSettings::Current().primaryConfigServer = LoopbackServer::DeadAddress();
  CacheConfig(R"("soomla_app_key": "key")");
  Launch();
  RunUntil([] { return AppConfig::Instance().info.has_value(); });
  // With time stopped and a single frame run, a five-second wait could not have ended, so there
  // was none.
  Time::SetScale(0);
  RunFrames();
  EXPECT_TRUE(AppConfig::IsLoaded());
  EXPECT_THAT(Logged("A service failed to start: "), ElementsAre("no such library"));
}

TEST_F(AppConfigTest, ASecondRootStartsNothingAgain) {
  Load();
  const Ref<GameObject> copy = Spawn("template: startup/services");
  // The frame gives the copy time to be destroyed, after which its Ref tests false.
  RunFrames();
  EXPECT_FALSE(copy);
  EXPECT_EQ(SavedData::CurrentSession().session_num, 1);
  EXPECT_THAT(Logged("Bundle ID: "), SizeIs(1));
}

}  // namespace
