/*
 * Checks which hits reach the analytics server, for which installs, and with what parameters. Most
 * tests go through RunWith, which restarts the game with given cached settings and returns the
 * requests of its first frame. The first test uses a real loopback server instead, because it
 * checks the exact addresses and how long each hit waited. Saved data lasts from one run to the
 * next within a test, and the tests of shares and assignments depend on that.
 */
#include "game/analytics/GoogleAnalytics.h"

#include "engine/platform/AppInfo.h"
#include "game/analytics/ABTesting.h"
#include "game/config/AppConfig.h"
#include "game/config/GameSettings.h"
#include "game/storage/SavedData.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::SizeIs, testing::StartsWith, testing::UnorderedElementsAre;
using namespace Quobblix;

constexpr const char* IDS = R"("ga_id": "UA-1", "global_ga_id": "UA-ALL")";

class GoogleAnalyticsTest : public ServicesTest {
 protected:
  // Gives what was sent in the first frame of a run.
  std::vector<std::string> RunWith(const std::string& settings, const std::string& country = "US") {
    // The old run must end before its settings are replaced, and the interception must be in place
    // before the launch, or the first hits would be missed.
    Quit();
    CacheConfig(settings, country);
    GameSettings::Current().analyticsServer = "https://stats.example.org";
    const auto sent = InterceptRequests();
    Launch();
    RunFrames();
    return *sent;
  }
};

TEST_F(GoogleAnalyticsTest, AFirstRunsHitsWaitForTheConfigurationAndArriveExactly) {
  LoopbackServer server;
  server.NeverAnswer("/config");
  GameSettings::Current().primaryConfigServer = server.Address() + "/config";
  GameSettings::Current().analyticsServer = server.Address();
  CacheConfig(IDS);
  Launch();
  // 119 frames of 0.25 seconds make 29.75 seconds, just short of the point where the game stops
  // waiting for the server and takes the cached configuration.
  for (int frame = 0; frame < 119; ++frame) engine->RunFrame(0.25f);
  GoogleAnalytics::TrackEvent("Make-Up", "Use tool");
  EXPECT_THAT(server.WaitFor(1), ElementsAre(StartsWith("/config")));

  // The 120th frame reaches 30 seconds and releases the waiting hits. The screen view then reports
  // qt=30000, and the event tracked one frame ago qt=250.
  engine->RunFrame(0.25f);
  GoogleAnalytics::TrackEvent("Door", {}, "Toys", 0);
  const std::string player = SavedData::CurrentSession().player_id;
  const auto hit = [&](const std::string& type, const std::string& parameters, const std::string& end) {
    return "/collect?v=1&ds=app&tid=UA-1&t=" + type + "&cid=" + player + "&" + parameters +
           "&ua=Quobblix/1%20(Android;%20Test%20Tablet)&sr=1280x720&vp=1280x720" + end;
  };
  // The order of arrival is left open. The Door event is tracked after the configuration is there,
  // so it has no qt, and its missing action leaves out ea altogether.
  EXPECT_THAT(server.WaitFor(5, "/collect"),
              UnorderedElementsAre(
                  "/collect?v=1&ds=app&tid=UA-ALL&ds=app&t=event&cid=" + player +
                      "&ec=App&ea=Version&el=Stagix_2021-02-25&an=com.quobblix.derivozo.free&sr=1280x720",
                  hit("screenview", "cd=Loader&an=app&av=" + std::string(AppInfo::VERSION), "&qt=30000"),
                  hit("event", "ec=Make-Up&ea=Use%20tool", "&qt=250"),
                  hit("event", "ec=Config%20Loaded&ea=cached", "&qt=250"), hit("event", "ec=Door&el=Toys&ev=0", "")));
}

TEST_F(GoogleAnalyticsTest, AnInstallAboveTheShareIsLeftOutForGood) {
  Launch();
  // Fixes the number that is compared with the share. At 0.5 a share of 0.5 still includes the
  // install, and 0.49 leaves it out.
  SavedData::SetDouble("google_analytics_track_amount", 0.5);
  EXPECT_THAT(RunWith(IDS + std::string(R"(, "ga_track_amount": 0.5)")),
              AllOf(SizeIs(2), Each(HasSubstr("tid=UA-1&"))));
  EXPECT_THAT(RunWith(IDS + std::string(R"(, "ga_track_amount": 0.49)")), IsEmpty());
  // No share is set here, yet nothing is sent: the exclusion of the run before has been kept.
  EXPECT_THAT(RunWith(IDS), IsEmpty());
}

TEST_F(GoogleAnalyticsTest, AnExcludedCountrySendsNotEvenTheInstallReport) {
  EXPECT_THAT(RunWith(IDS, "FR"), IsEmpty());
  // Shows that this was a first run, when an install report would otherwise be due.
  EXPECT_TRUE(SavedData::CurrentSession().first_run);
}

TEST_F(GoogleAnalyticsTest, AnAssignmentLastsAndMarksEveryHit) {
  const auto tests = [](int id) {
    return fmt::format(
        R"("ga_id": "UA-1", "ab_tests": {{"tests": [{{"test_id": {}, "percentage": 1, "variants": [{{"variant_id": 2, "parameters": "big \"eggs\""}}]}}]}})",
        id);
  };
  // The second round offers only test 9, but the install keeps test 4 from the first round, along
  // with its variant and parameters.
  for (const int offered : {4, 9}) {
    EXPECT_THAT(RunWith(tests(offered)), AllOf(SizeIs(2), Each(EndsWith("&qt=16&xid=4&xvar=2"))));
    EXPECT_EQ(ABTesting::Instance().variant_parameters, "big \"eggs\"");
  }
  EXPECT_TRUE(ABTestManager::IsTestActive(ABTestManager::ABTests{4}));
  EXPECT_FALSE(ABTestManager::TryGetActiveABTest());
}

TEST_F(GoogleAnalyticsTest, TestsShareOutTheInstallsOfTheirCountries) {
  struct Case {
    std::optional<std::string> global, first;
    std::array<int, 3> percentInNoneFirstSecond;
  };
  // The installs are in the US. In the second case test 1 is limited to DE and FR, so its 20
  // percent fall to no test. In the third, test 2 has no countries of its own and follows the
  // global DE, which leaves it out. Lowercase us does not match.
  const Case cases[] = {
      {{}, {}, {50, 20, 30}}, {"ALL", "DE;FR", {70, 0, 30}}, {"DE", "FR;US", {80, 20, 0}}, {"", "us", {100, 0, 0}}};
  RunWith("");
  for (const Case& each : cases) {
    AppConfig::Instance().settings->ab_tests = {each.global, {{1, 0.2, each.first, {{}}}, {2, 0.3, {}, {{}}}}};
    std::array<int, 3> installs{};
    for (int install = 0; install < 2000; ++install) {
      // Init and Update together draw a new assignment for each simulated install. Slot 0 counts
      // those that ended up in no test.
      ABTesting::Init();
      ABTesting::Update();
      ++installs.at(ABTesting::Instance().state == ABTesting::STATE_ENABLED ? ABTesting::Instance().test_id : 0);
    }
    // 2000 installs divided by 20 give percent. The standard deviation is at most about 1.1
    // points, so a tolerance of 4 rarely fails by chance.
    for (size_t test = 0; test < 3; ++test)
      EXPECT_NEAR(installs[test] / 20., each.percentInNoneFirstSecond[test], 4) << &each - cases;
  }
}

}  // namespace
