/*
 * Covers the services that events are handed to: an event log reached by web requests, an
 * attribution client, and a client that must start and settle consent first. The tests launch with
 * cached settings, trigger events, and then read either the requests on a loopback server or the
 * lines that the clients log. Two tests put in clients of their own, one that throws and one that
 * is slow to start. Several tests launch more than once, because first runs, shares and milestones
 * depend on saved data.
 */
#include "engine/platform/AppInfo.h"
#include "engine/platform/clock/WallClock.h"
#include "game/analytics/VandrelWrapper.h"
#include "game/analytics/wrappers/AnalyticsHelper.h"
#include "game/analytics/wrappers/StagixAnalyticsWrapper.h"
#include "game/storage/SavedData.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace {

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::SizeIs, testing::StartsWith,
    testing::UnorderedElementsAre;
using namespace Quobblix;
using WrappersTest = ServicesTest;

constexpr const char* SINGULAR_KEYS = R"("singular_api_key": "k", "singular_api_secret": "s")";

TEST_F(WrappersTest, TheEventLogSendsAFewEventsARunAndNotesAFailure) {
  LoopbackServer server;
  // Each request is answered with an error, so the test sees both what was sent and that the
  // failure was logged.
  server.Answer("/", "", 500);
  // The limit of 3 events is used up by the loaded configuration, the shown ad and the failed
  // show. The loaded ad is not sent and does not count, and the final quit is one too many.
  CacheConfig(R"("vandrel_enabled": true, "vandrel_init_amount": 1, "vandrel_max_events": 3, "vandrel_url": ")" +
              server.Address() + "/log\"");
  Launch();
  engine->RunFrame(0.25f);
  VandrelWrapper::LogAdEvent(4, VandrelWrapper::LOG_TYPE_AD_LOADED, "video", 1);
  VandrelWrapper::LogAdEvent(4, VandrelWrapper::LOG_TYPE_AD_SHOWN, "100% done", 2.5);
  VandrelWrapper::LogAdEvent(21, VandrelWrapper::LOG_TYPE_ADS_FAILED_SHOW, "");
  VandrelWrapper::LogAdEvent(4, VandrelWrapper::LOG_TYPE_AD_QUIT, "one too many");
  // The requests finish in their own time, so the test waits for all three failures before it
  // looks at the server.
  RunUntil([&] { return Logged("Error while requesting url: ").size() >= 3; });

  const std::string end = fmt::format(
      "&plaform=android&bundle_id=com.quobblix.derivozo.free&app_version={}&production_app_id=77", AppInfo::VERSION);
  // Values have two decimals (2.5 becomes 2.50), text is percent-encoded, and network 21 is
  // reported as none where 4 has a name.
  EXPECT_THAT(server.WaitFor(3),
              UnorderedElementsAre(
                  "/log?category=app_config&object=none&type=config_loaded&value=0.25&msg=source%20cached" + end,
                  "/log?category=ads&object=ads_kidoz&type=ads_shown&value=2.50&msg=100%25%20done" + end,
                  "/log?category=ads&object=none&type=ads_failed_show&msg=" + end));
}

TEST_F(WrappersTest, TheEventLogsShareMayBringAnInstallInLater) {
  SavedData::SetDouble("vandrel_track_amount", 0.5);
  // The saved number is 0.5, so a share of 0.4 leaves the install out and 0.5 lets it in. The
  // smaller share must come first, to show that being left out is not remembered here.
  for (const auto& [share, expected] : {std::pair{0.4, 0}, {0.5, 1}}) {
    CacheConfig(fmt::format(
        R"("vandrel_enabled": true, "vandrel_max_events": 3, "vandrel_url": "https://log.example.org", "vandrel_init_amount": {})",
        share));
    const auto sent = InterceptRequests();
    Launch();
    RunFrames();
    EXPECT_THAT(*sent, SizeIs(expected));
    Quit();
  }
}

TEST_F(WrappersTest, AttributionNeedsItsKeysAndOnlyAFirstRunHasAFirstOpen) {
  // The runs share their saved data, so their order matters: only the first can have a first_open.
  // The last run lacks the secret and must log nothing.
  const std::pair<const char*, std::vector<std::string>> runs[] = {{SINGULAR_KEYS, {"app_open {}", "first_open {}"}},
                                                                   {SINGULAR_KEYS, {"app_open {}"}},
                                                                   {R"("singular_api_key": "k")", {}}};
  for (const auto& [settings, events] : runs) {
    CacheConfig(settings);
    Launch();
    RunSeconds(6);
    EXPECT_EQ(Logged("Singular event: "), events);
    Quit();
  }
}

TEST_F(WrappersTest, ShownAdsReachBothServicesWithTheirMilestones) {
  CacheConfig(SINGULAR_KEYS);
  Launch();
  RunFrames();
  // The next finished ad is the tenth, a milestone. Neither the click nor the shown panel counts,
  // so only the video brings the total to 10.
  SavedData::SetInt("total_ads_finished", 9);
  AnalyticsHelper::TrackAdImpressions("Net", "click", "video", {});
  AnalyticsHelper::TrackAdImpressions("Net", "show", "panel", {});
  AnalyticsHelper::TrackAdImpressions("Net", "show", "video", {});
  const std::string finished = R"(ad_finished {"ad_network":"Net","ad_type":"video","finished_count":"10"})";
  // The log filter already takes away "ad_", so substr(3) removes the same three characters from
  // the expected text.
  EXPECT_THAT(Logged("Singular event: ad_"), ElementsAre(finished.substr(3), "finished_10 {}", "finished_24h_10 {}"));
  EXPECT_THAT(Logged("Firebase event: "),
              ElementsAre(finished, "ad_finished_10 {}", R"(ad_impression_day {"day":"0"})", "ad_finished_24h_10 {}"));
  // Moves the total past the milestone of 10: the next ad is the fifteenth, and the second run
  // expects no milestone event.
  SavedData::SetInt("total_ads_finished", 14);
  Quit();

  Launch();
  RunFrames();
  // 25 hours take the install into its second day, so the impression is reported for day 1 instead
  // of day 0.
  WallClock::Instance().Advance(TimeSpan::FromHours(25));
  AnalyticsHelper::TrackAdImpressions("Net", "show", "video", ImpressionData{"p", "s", "u", "f", "EUR", 0.5});
  EXPECT_THAT(Logged("Firebase event: "), ElementsAre(EndsWith(R"("ad_format":"f","currency":"USD","revenue":0.5})"),
                                                      AllOf(StartsWith("ad_impression {"), EndsWith(R"("value":0.5})")),
                                                      R"(ad_impression_day {"day":"1"})"));
}

TEST_F(WrappersTest, AClientThatThrowsStopsNeitherTheConfigurationNorAnAd) {
  struct Broken : SingularClient {
    void LogEvent(const std::string&, const EventParameters&) override { throw std::runtime_error("broken"); }
  };
  // Put in place before the launch, so that the events sent while the configuration loads meet the
  // throwing client too.
  AnalyticsClients::Instance().singular = std::make_shared<Broken>();
  CacheConfig(SINGULAR_KEYS);
  Launch();
  RunFrames();
  EXPECT_THAT(Logged("Config loaded from: "), ElementsAre("cached"));
  // The exception must not reach the caller, or a failing analytics client would break off the
  // showing of an ad.
  EXPECT_NO_THROW(AnalyticsHelper::TrackAdImpressions("Net", "show", "video", {}));
}

TEST_F(WrappersTest, ACustomEventWaitsUntilItsClientHasStartedAndConsentIsDeclined) {
  struct Slow : StagixAnalyticsClient {
    // Keeps the callback without answering, so the test decides when the start is complete.
    void StartServices(std::function<void(const std::string&)> answer) override { finish = answer; }
    std::vector<std::string> RequiredConsents() override { return {"PIPL"}; }
    void ProvideOptInConsent(const std::string&, bool given) override { consent = given; }
    std::function<void(const std::string&)> finish;
    // Optional, so that a declined consent can be told from one that was never passed on.
    std::optional<bool> consent;
  };
  const auto client = std::make_shared<Slow>();
  AnalyticsClients::Instance().stagix = client;
  // Tracked before the client has started. The event must be held back for three frames and then
  // sent once, not dropped.
  StagixAnalyticsWrapper::Instance().TrackCustomEvent("hatched");
  RunFrames(3);
  EXPECT_THAT(Logged("Stagix event: "), IsEmpty());
  client->finish("");
  RunFrames();
  EXPECT_THAT(Logged("Stagix event: "), ElementsAre("hatched {}"));
  EXPECT_EQ(client->consent, false);
}

}  // namespace
