/*
 * Tests the wrappers of several ad networks, by themselves or through AdServices, with scripted
 * clients in place of the real SDKs. A fixture fills config and puts its client into the shared
 * AdClients before Start, because the networks are brought up from there. The tests then raise the
 * SDK's events by hand, run frames or seconds, and read the outcome from the calls a client
 * recorded, from the endings that ShowAd's callback collected, or from the console's log. The
 * house network is tested one layer further down, by recording Java calls and sending native
 * messages back.
 */
#include "engine/assets/Content.h"
#include "engine/ui/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ScriptedAds.h"
#include "game/ads/clients/AdClients.h"
#include "game/ads/core/AdCatalog.h"
#include "game/ads/networks/IronSourceWrapper.h"
#include "game/ads/networks/KidsNetworks.h"
#include "game/ads/quobads/QuobAdsWrapper.h"
#include "game/ads/testads/TestAds.h"
#include "game/bridges/SDKDebug.h"
#include "support/JavaRecorder.h"

namespace {

using namespace Quobblix;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::Contains, testing::HasSubstr;

constexpr AdLocationKeyword CINEMA = AdLocation::KEYWORD_MOVIE_THEATER;

// Test builds know the test network; the game does not.
[[maybe_unused]] const bool TEST_ADS_KNOWN = (AdCatalog::AddNetworkName(SERVICE_TEST_ADS, "TestAds"), true);

// What the console's log holds for a service, oldest first.
std::vector<std::string> Said(SDKDebug::ServiceName service) {
  std::vector<std::string> lines;
  for (const auto& entry : SDKDebug::Instance().logQueue) {
    // Each match goes to the front, which turns the queue's order round: entries met as C, B, A
    // come out as A, B, C.
    if (entry.service_name == service) lines.insert(lines.begin(), entry.message);
  }
  return lines;
}

// Writes calls of different kinds into one list, so a test can check their order across setup,
// loading and showing. Loading changes nothing in the answers: interstitialReady and
// videoAvailable stay as the test sets them, and the SDK's events are raised by the test through
// the subscribed pointer.
class ScriptedMediation : public IronSourceMediationClient {
 public:
  void SetConsent(bool consent) override { calls.push_back(fmt::format("consent {}", consent)); }
  void SetMetaData(const std::string& key, const std::string& value) override { calls.push_back(key + "=" + value); }
  void SetSegment(const Segment& segment) override {
    calls.push_back("segment newUser=" + segment.custom.at("newUser"));
  }
  void Subscribe(MediationEvents& to) override { events = &to; }
  void Init(const std::string& appKey) override { calls.push_back("init " + appKey); }
  void ValidateIntegration() override {}
  void OnApplicationPause(bool) override {}
  void LoadInterstitial() override { calls.push_back("load interstitial"); }
  bool IsInterstitialReady() override { return interstitialReady; }
  void ShowInterstitial(const std::string& placement) override { calls.push_back("show interstitial " + placement); }
  bool IsRewardedVideoAvailable() override { return videoAvailable; }
  void LoadRewardedVideo() override {
    // Recorded before the throw, so that attempts that fail are counted too.
    calls.push_back("load video");
    if (loadThrows) throw std::runtime_error("no fill server");
  }
  void ShowRewardedVideo(const std::string& placement) override { calls.push_back("show video " + placement); }
  void LoadBanner(BannerSize, BannerPosition) override {}
  void HideBanner() override {}
  void DisplayBanner() override {}

  std::vector<std::string> calls;
  // Not owned, and null until the wrapper subscribes.
  MediationEvents* events = nullptr;
  bool interstitialReady = false;
  bool videoAvailable = false;
  bool loadThrows = false;
};

class HeardSingular : public SingularClient {
 public:
  void AdRevenue(const AdRevenueData& data) override { revenues.push_back(data.revenue); }
  std::vector<double> revenues;
};

class AdNetworksTest : public ScriptedAdsTest {
 protected:
  // Drops the networks the base fixture listed, so that only those a test adds take part.
  AdNetworksTest() { config.ad_networks.clear(); }
  // The clients sit in singletons that outlive a test, so each one set here or in a derived
  // fixture is taken out again. Singular gets a plain client instead of null, which also undoes
  // the null that one test leaves there.
  ~AdNetworksTest() override {
    AdClients::Instance().ironSource = nullptr;
    AdClients::Instance().superAwesome = nullptr;
    AdClients::Instance().kidoz = nullptr;
    AnalyticsClients::Instance().singular = std::make_shared<SingularClient>();
  }

  // The name is built from the id, so id 3 becomes "Net 3", and the log can be searched for it.
  void AddNetwork(int id, std::string key1, std::string key2 = "") {
    AppConfigAdNetworkSettings settings;
    settings.enabled = true;
    settings.key1 = std::move(key1);
    settings.key2 = std::move(key2);
    config.ad_networks.push_back({id, "", fmt::format("Net {}", id), settings});
  }
  // The result only says whether a show began. How it ended arrives later in endings, one entry
  // for each answer.
  bool Show(AdLocationKeyword place = CINEMA) {
    return AdServices::ShowAd(place, [this](bool completed) { endings.push_back(completed); });
  }
  static int Shows() { return AdServices::Instance().total_shown; }

  std::vector<bool> endings;
};

// The four networks are enabled and have ads, but no client is put into AdClients and no Java is
// set up. Running two more seconds after the start shows that a dropped network is not tried and
// logged again.
TEST_F(AdNetworksTest, ThisBuildDropsEveryKeyedNetworkOnceAndShowsNothing) {
  for (const int id : {SERVICE_SUPER_AWESOME, SERVICE_KIDOZ, SERVICE_IRONSOURCE, SERVICE_QUOBADS}) {
    AddNetwork(id, "key", "token");
    AddAd(CINEMA, id, "1");
  }
  Start();
  RunSeconds(2);
  const std::vector<std::string> dropped = Logged("Failed to add ad service ID");
  ASSERT_THAT(dropped, SizeIs(4));
  // The ids are written as numbers, so this also pins the values of the four SERVICE constants.
  // The space after the id keeps "Net 3 " from matching a longer number such as 30.
  for (const int id : {3, 4, 7, 17}) {
    EXPECT_THAT(dropped, Contains(HasSubstr(fmt::format("Net {} ", id))));
  }
  EXPECT_FALSE(Show());
  EXPECT_EQ(AdServices::Instance().state, AdServices::STATE_DISABLED);
}

// Puts the mediation and Singular clients in place before any test calls Start. The fixture keeps
// its own shared pointers to both, so their records can be read whatever the singletons hold
// later.
class MediationTest : public AdNetworksTest {
 protected:
  MediationTest() {
    AdClients::Instance().ironSource = client;
    AnalyticsClients::Instance().singular = singular;
    AddNetwork(SERVICE_IRONSOURCE, "appKey");
    AddAd(CINEMA, SERVICE_IRONSOURCE, "v");
  }
  // Valid only after Start, when the wrapper has subscribed; before that the pointer is null.
  MediationEvents& Events() { return *client->events; }
  // Loads the video and opens it.
  void Open() {
    Events().RewardedVideoAdReadyEvent();
    client->videoAvailable = true;
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks that
    // follow in the test still run.
    ASSERT_TRUE(Show());
    Events().RewardedVideoAdOpenedEvent();
  }

  std::shared_ptr<ScriptedMediation> client = std::make_shared<ScriptedMediation>();
  std::shared_ptr<HeardSingular> singular = std::make_shared<HeardSingular>();
};

TEST_F(MediationTest, AChildsPrivacyGoesFirstAndEveryChildFlagIsSet) {
  Start();
  const std::vector<std::string>& calls = client->calls;
  // Has to stop the test when there are fewer calls, since the range below would otherwise run
  // past the end of the vector.
  ASSERT_THAT(calls, SizeIs(testing::Ge(17u)));
  // The order is the point: consent, the privacy flags and the segment all come before init, and
  // the first load comes after it. Calls beyond the seventeenth are left open.
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 17),
              ElementsAre("consent false", "do_not_sell=true", "is_child_directed=true", "is_deviceid_optout=true",
                          "AdColony_COPPA=true", "AppLovin_AgeRestrictedUser=true", "AdMob_TFCD=true",
                          "AdMob_TFUA=true", "Pangle_COPPA=1", "StagixAds_coppa=true", "Vungle_coppa=true",
                          "InMobi_AgeRestricted=true", "Chartboost_Coppa=true", "META_Mixed_Audience=true",
                          "segment newUser=1", "init appKey", "load video"));
  EXPECT_THAT(Said(SDKDebug::ServiceName::IronSourceMediation),
              Contains("IronSource Mediation: Initialized with app key: appKey"));
}

// A close alone does not settle the show at once. Four frames later there is still no answer, and
// within the next two it comes as false.
TEST_F(MediationTest, AVideoClosedWithoutItsRewardEndsOnTheFifthFrame) {
  Start();
  Open();
  Events().RewardedVideoAdClosedEvent();
  RunFrames(4);
  EXPECT_THAT(endings, IsEmpty());
  RunFrames(2);
  EXPECT_THAT(endings, ElementsAre(false));
  EXPECT_THAT(Said(SDKDebug::ServiceName::IronSourceMediation),
              Contains("IronSource Mediation: Event video ad gave reward in update: False"));
}

// With the reward reported before the close, three frames are enough for the answer, fewer than
// the four that pass without one when the reward is missing.
TEST_F(MediationTest, ARewardedVideoEndsAtOnceAsCompleted) {
  Start();
  Open();
  Events().RewardedVideoAdRewardedEvent();
  Events().RewardedVideoAdClosedEvent();
  RunFrames(3);
  EXPECT_THAT(endings, ElementsAre(true));
}

// Covers both orders of events. In the first show the impression comes before the show is tracked
// and brings 0.25 along; in the second the show is tracked without it, and the late impression
// adds revenue but must not raise the count again.
TEST_F(MediationTest, AShowIsTrackedOnceWithAnEarlyImpressionOrALateOne) {
  Start();
  Open();
  Events().ImpressionSuccessEvent({.ad_network = "net", .instance_id = "7", .revenue = 0.25});
  RunSeconds(1.5f);
  EXPECT_EQ(Shows(), 1);
  EXPECT_THAT(singular->revenues, ElementsAre(0.25));
  Events().RewardedVideoAdRewardedEvent();
  Events().RewardedVideoAdClosedEvent();
  RunFrames(3);

  Open();
  RunSeconds(1.5f);
  EXPECT_EQ(Shows(), 2);
  EXPECT_THAT(Said(SDKDebug::ServiceName::IronSourceMediation),
              Contains("IronSource Mediation: tracking shown ad without additional impression data"));
  // An impression without revenue still reaches Singular, as 0.0.
  Events().ImpressionSuccessEvent({.revenue = std::nullopt});
  EXPECT_EQ(Shows(), 2);
  EXPECT_THAT(singular->revenues, ElementsAre(0.25, 0.0));

  // An impression must also be handled with no Singular client at all, and the count stays at 2.
  AnalyticsClients::Instance().singular = nullptr;
  Events().ImpressionSuccessEvent({.revenue = 1.0});
  EXPECT_EQ(Shows(), 2);
}

TEST_F(MediationTest, ALoadThatThrowsWaitsItsTurnInsteadOfEveryFrame) {
  client->loadThrows = true;
  Start();
  RunSeconds(1);
  // One load in the first second and a second one by the fourth: the exception is treated as a
  // failed load with a wait after it. A retry on each frame would give far more calls.
  EXPECT_EQ(std::ranges::count(client->calls, "load video"), 1);
  RunSeconds(3);
  EXPECT_EQ(std::ranges::count(client->calls, "load video"), 2);
}

// Keeps one callback for video and one for the other kind, which the tests call directly to play
// the SDK's part. Loading only notes the id; whether an ad is there depends on the value a test
// puts into available.
class ScriptedAwesome : public SuperAwesomeClient {
 public:
  void Init(bool) override {}
  void SetConfigurationProduction(Kind) override {}
  void SetTestMode(Kind, bool) override {}
  void SetOrientationLandscape(Kind) override {}
  void SetCloseButton(bool) override {}
  void SetCallback(Kind kind, Callback callback) override { (kind == Kind::Video ? video : interstitial) = callback; }
  void Load(Kind, int id) override { loads.push_back(id); }
  // Id 0 is refused outright, so the initial 0 in available means that nothing is loaded.
  bool HasAdAvailable(Kind, int id) override { return id != 0 && id == available; }
  void Play(Kind, int id) override { played.push_back(id); }

  Callback interstitial;
  Callback video;
  std::vector<int> loads;
  std::vector<int> played;
  int available = 0;
};

// The client is made here but not installed. A test that needs it puts it into AdClients before
// Start.
class KidsNetworksTest : public AdNetworksTest {
 protected:
  std::shared_ptr<ScriptedAwesome> awesome = std::make_shared<ScriptedAwesome>();
};

TEST_F(KidsNetworksTest, SuperAwesomePicksAmongItsIdsAndAWordCountsAsZero) {
  SuperAwesomeWrapper network;
  const AdData ad(AppConfigAd{.ad_network_id = SERVICE_SUPER_AWESOME, .enabled = true, .key = "42;word"});
  std::map<int, int> picks;
  // An even draw gives about 200 for each id, with a standard deviation of 10, so the bound of 150
  // is five deviations away and chance will hardly ever fail the test.
  for (int draw = 0; draw < 400; ++draw) ++picks[network.SelectKeyForLoad(ad)];
  EXPECT_THAT(picks, ElementsAre(testing::Pair(0, testing::Gt(150)), testing::Pair(42, testing::Gt(150))));
  // An ad without a key has nothing to pick from and throws, unlike a word in the list, which
  // yields 0.
  EXPECT_THROW(network.SelectKeyForLoad(AdData(AppConfigAd{.ad_network_id = SERVICE_SUPER_AWESOME})),
               std::runtime_error);
}

TEST_F(KidsNetworksTest, ASuperAwesomeUnitWithoutIdsFailsItsLoadAndWaitsItsTurn) {
  AdClients::Instance().superAwesome = awesome;
  AddNetwork(SERVICE_SUPER_AWESOME, "app");
  AddAd(CINEMA, SERVICE_SUPER_AWESOME, "", "interstitial");
  Start();
  RunSeconds(2);
  const std::vector<std::string> said = Said(SDKDebug::ServiceName::SuperAwesome);
  // Only the start of the line is compared, which leaves the exception's own text open. A count of
  // 1 after two seconds means the load was not tried again on each frame, and the client was never
  // reached.
  EXPECT_EQ(std::ranges::count_if(
                said, [](const std::string& line) { return line.starts_with("SuperAwesome: LoadAd exception: "); }),
            1);
  EXPECT_THAT(awesome->loads, IsEmpty());
}

TEST_F(KidsNetworksTest, SuperAwesomeCountsAVideoOnlyFromItsEndAndIgnoresACloseOutsideAShow) {
  AdClients::Instance().superAwesome = awesome;
  AddNetwork(SERVICE_SUPER_AWESOME, "app");
  AddAd(CINEMA, SERVICE_SUPER_AWESOME, "42");
  Start();
  // This close comes before any show. It must give no ending and no log line, which is why three
  // closes are sent in this test but only two are expected in the log.
  awesome->video(42, SuperAwesomeClient::Event::adClosed);
  awesome->video(42, SuperAwesomeClient::Event::adLoaded);
  awesome->available = 42;
  ASSERT_TRUE(Show());
  awesome->video(42, SuperAwesomeClient::Event::adShown);
  awesome->video(42, SuperAwesomeClient::Event::adClosed);
  RunFrames(2);
  awesome->video(42, SuperAwesomeClient::Event::adLoaded);
  ASSERT_TRUE(Show());
  // The first show had no adEnded and ends as false; this one has it before the close and ends as
  // true.
  awesome->video(42, SuperAwesomeClient::Event::adShown);
  awesome->video(42, SuperAwesomeClient::Event::adEnded);
  awesome->video(42, SuperAwesomeClient::Event::adClosed);
  RunFrames(2);
  EXPECT_THAT(endings, ElementsAre(false, true));
  EXPECT_THAT(awesome->played, ElementsAre(42, 42));
  const std::vector<std::string> said = Said(SDKDebug::ServiceName::SuperAwesome);
  EXPECT_EQ(std::ranges::count(said, "SuperAwesome: Event Video ad closed with placement id: 42"), 2);
  EXPECT_EQ(std::ranges::count(said, "SuperAwesome: Event Video ad loaded with placement id: 42"), 2);
  EXPECT_EQ(std::ranges::count(said, "SuperAwesome: Show Video ad with key: 42"), 2);
}

// Counts rewarded loads and shows. The loaded flag changes only when a test sets it, not by
// loading or showing.
class ScriptedKidoz : public KidozClient {
 public:
  void Init(const std::string&, const std::string&) override {}
  void Subscribe(KidozEvents& to) override { events = &to; }
  void LoadInterstitial(bool) override {}
  void LoadRewarded(bool) override { ++loads; }
  bool IsInterstitialLoaded() override { return false; }
  bool IsRewardedLoaded() override { return loaded; }
  void ShowInterstitial() override {}
  void ShowRewarded() override { ++shows; }

  KidozEvents* events = nullptr;
  bool loaded = false;
  int loads = 0;
  int shows = 0;
};

TEST_F(KidsNetworksTest, KidozEmptiesItsUnitAsTheShowStarts) {
  const auto kidoz = std::make_shared<ScriptedKidoz>();
  AdClients::Instance().kidoz = kidoz;
  AddNetwork(SERVICE_KIDOZ, "dev", "token");
  AddAd(CINEMA, SERVICE_KIDOZ, "k");
  Start();
  EXPECT_EQ(kidoz->loads, 1);
  kidoz->events->RewardedVideoLoaded("");
  // Stays true to the end of the test, so the second load cannot come from the client reporting
  // that it is empty.
  kidoz->loaded = true;
  ASSERT_TRUE(Show());
  EXPECT_EQ(kidoz->shows, 1);
  kidoz->events->RewardedVideoStarted("");
  kidoz->events->RewardedVideoCompleted("");
  kidoz->events->RewardedVideoClosed("");
  RunFrames(2);
  EXPECT_THAT(endings, ElementsAre(true));
  // Emptied by the show itself, with no report of the library, so it is asked for again.
  EXPECT_EQ(kidoz->loads, 2);
}

// The house network through its Android side, with Java there.
class HouseAdsTest : public AdNetworksTest {
 protected:
  HouseAdsTest() {
    GiveActivity(java);
    // The bridge asks Java for its instance and gets this object, whose short name then heads the
    // recorded calls, as in "StagixBridge.init(Context#2)".
    java.answers["getInstance"] = java.Make("com.quobblix.StagixBridge");
    AddNetwork(SERVICE_QUOBADS, "");
    // All five types share one place, and each ad uses its type as its key as well.
    for (const char* type : {"interstitial", "video", "interstitial_video", "playable", "panel"}) {
      AddAd(CINEMA, SERVICE_QUOBADS, type, type);
    }
  }
  // Takes the way a message from Java takes: addressed by the name of the facade's object, then by
  // method. The tests run at least a frame before they look for the effect.
  static void Message(const std::string& method, const std::string& text = "") {
    Java::NativeMessages::Instance().Send(Ads::QuobAds::Instance().Object().Name(), method, text);
  }

  JavaRecorder java;
};

TEST_F(HouseAdsTest, TheSettingsReachTheLibraryInOrderBeforeItStarts) {
  config.settings.quob_ads_cache_idle_timeout = 11;
  // The value 37 only has to be recognised in the last call; that there are also 37 calls below is
  // a coincidence.
  config.settings.quob_ads_capping_by_game_limit = 37;
  Start();
  std::vector<std::string> calls = java.Take();
  const auto first = std::ranges::find(calls, "StagixBridge.setDebugMode(false)");
  const auto start = std::ranges::find(calls, "StagixBridge.init(Context#2)");
  ASSERT_NE(first, calls.end());
  ASSERT_NE(start, calls.end());
  // Takes the calls from setDebugMode up to, but not including, init. Index 0 is setDebugMode and
  // index 36 is setCappingPerGame, so a setter added, removed or moved shows up here.
  const std::vector<std::string> settings(first, start);
  ASSERT_THAT(settings, SizeIs(37));
  EXPECT_EQ(settings[1], "StagixBridge.setCacheIdleTimeout(11)");
  EXPECT_EQ(settings[15], "StagixBridge.setInstallTrackingUrl(\"\")");
  EXPECT_EQ(settings[18], "StagixBridge.setSingularEnabled(false)");
  EXPECT_EQ(settings[36], "StagixBridge.setCappingPerGame(37)");
  EXPECT_THAT(Said(SDKDebug::ServiceName::QuobAds), Contains("QuobAds: Initialization sucessful"));
}

TEST_F(HouseAdsTest, EachOfTheLibrarysMessagesReachesItsEventAndTheAppIdRequestIsDropped) {
  Start();
  Ads::QuobAds& facade = Ads::QuobAds::Instance();
  std::vector<std::pair<int, std::string>> heard;
  for (size_t index = 0; index < Ads::QuobAds::EVENT_COUNT; ++index) {
    facade.On(static_cast<Ads::QuobAds::Id>(index)).Add(&facade, [&heard](Ads::QuobAdsEvent event) {
      heard.emplace_back(static_cast<int>(event.id), event.data);
    });
  }
  for (size_t index = 0; index < Ads::QuobAds::EVENT_COUNT; ++index) {
    // Each message carries its own index as text, so one that ended up at the wrong event would be
    // noticed.
    Message(Ads::Utils::METHOD_NAMES[index], std::to_string(index));
  }
  RunFrames(1);
  ASSERT_THAT(heard, SizeIs(33));
  for (int index = 0; index < 33; ++index) {
    // Message 32 is the one that is dropped. Positions 0 to 31 therefore match their ids, while
    // position 32 holds id 33.
    const int id = index < 32 ? index : 33;
    EXPECT_EQ(heard[index], std::pair(id, std::to_string(id)));
  }
}

TEST_F(HouseAdsTest, AVideoCountsFromItsCompletionAndATimeOutIsLeftToTheShowLock) {
  Start();
  // Empties the record, so that the check after Show sees only the calls the show caused.
  java.Take();
  Message("OnRewardedVideoLoadedCallback");
  RunFrames(1);
  ASSERT_TRUE(Show());
  EXPECT_THAT(java.Take(), Contains("StagixBridge.showRewardedVideo(Context#2)"));
  Message("OnRewardedVideoOpenedCallback");
  // A time-out is logged but does not end the show: two frames later there is still no answer, and
  // the completion that follows still counts as true.
  Message("OnRewardedVideoErrorCallback", "TIMEOUT_ERROR: slow");
  RunFrames(2);
  EXPECT_THAT(endings, IsEmpty());
  Message("OnRewardedVideoCompletedCallback");
  Message("OnRewardedVideoClosedCallback");
  RunFrames(2);
  EXPECT_THAT(endings, ElementsAre(true));
  EXPECT_THAT(Said(SDKDebug::ServiceName::QuobAds),
              Contains("QuobAds: Event video ad error with message: TIMEOUT_ERROR: slow"));
}

TEST_F(HouseAdsTest, BeforeTheStartLoadsAreIgnoredAndTheFilterOperationsWait) {
  // With no networks listed, AdServices does not start the house network, and the test can take
  // the facade through its steps by hand: first the bridge, then Init.
  config.ad_networks.clear();
  Start();
  Ads::QuobAds& facade = Ads::QuobAds::Instance();
  java.answers["getFilters"] = std::vector<std::string>{"toys"};
  // A marker that differs from any answer, to tell a callback that has not run from one that
  // brought an empty list.
  std::vector<std::string> filters = {"unanswered"};
  Ads::QuobAds::AddFilter("a");
  Ads::QuobAds::AddFilter("b");
  Ads::QuobAds::GetFilters([&](std::vector<std::string> answer) { filters = std::move(answer); });
  facade.InitNativeBridge();
  java.Take();
  facade.LoadInterstitial();
  EXPECT_THAT(java.Take(), IsEmpty());
  EXPECT_THAT(filters, ElementsAre("unanswered"));
  facade.Init();
  // The second call must do nothing. The list below has a single init, followed by the waiting
  // operations once each, in the order they were asked for.
  facade.Init();
  EXPECT_THAT(java.Take(), ElementsAre("StagixBridge.init(Context#2)", "StagixBridge.addFilter(\"a\")",
                                       "StagixBridge.addFilter(\"b\")", "StagixBridge.getFilters()"));
  EXPECT_THAT(filters, ElementsAre("toys"));
  Ads::QuobAds::SetPanelOffset({});
  facade.ShowPanel(false);
  EXPECT_THAT(java.Take(), Contains("AdOffset#4.x = 0"));
}

// Counts through a reference, so the number outlives the bridge that is handed over, and two
// bridges in a row add to the same total.
class InstallCounter : public QuobAdsAndroid {
 public:
  explicit InstallCounter(int& installs) : installs(installs) {}
  void TrackInstall() override { ++installs; }
  int& installs;
};

TEST_F(HouseAdsTest, AnInstallIsTrackedOnTheFirstRunOnlyAndTheConsoleIsLookedForFiveTimes) {
  int installs = 0;
  int looks = 0;
  // Finds nothing on purpose. The search must give up after five looks instead of going on through
  // all seven seconds.
  QuobAdsWrapper::FindConsole = [&looks]() -> IDebugConsoleTabs* {
    ++looks;
    return nullptr;
  };
  Ads::QuobAds::UseBridge(std::make_unique<InstallCounter>(installs));
  Start();
  RunSeconds(7);
  EXPECT_EQ(installs, 1);
  EXPECT_EQ(looks, 5);
  Quit();
  // A new bridge for the second run shares the counter, so an install tracked again would make it
  // 2.
  Ads::QuobAds::UseBridge(std::make_unique<InstallCounter>(installs));
  Launch();
  RunFrames(2);
  EXPECT_EQ(installs, 1);
  // FindConsole is static and would otherwise keep a lambda that refers to this test's local
  // counter.
  QuobAdsWrapper::FindConsole = [] { return nullptr; };
}

class TestAdsTest : public AdNetworksTest {
 protected:
  TestAdsTest() {
    // The screen is among the tests' own content.
    Content::Instance().Mount(std::filesystem::canonical("/proc/self/exe").parent_path() / "test-content");
    // The entry comes from the wrapper itself, not from AddNetwork, so its name and settings are
    // the network's own.
    config.ad_networks.push_back(TestAdsWrapper::GetAdnetworkParameters());
    AddAd(CINEMA, SERVICE_TEST_ADS, "t");
  }
};

// No TestAdsController is spawned here, and the network is dropped with a single log line.
TEST_F(TestAdsTest, WithoutItsControllerTheTestNetworkFailsToStart) {
  Start();
  EXPECT_THAT(Logged("Failed to add ad service ID"), SizeIs(1));
}

TEST_F(TestAdsTest, AnAdWithNoPlaceShowsAsUndefinedAfterFiveTries) {
  const Ref<TestAdsController> controller = Spawn<TestAdsController>("TestAdsController: {screen: ads/TestAdScreen}");
  Start();
  TestAdsWrapper network;
  network.Init();
  AdData ad(AppConfigAd{.ad_network_id = SERVICE_TEST_ADS, .enabled = true, .key = "t", .type = "video"});
  ASSERT_TRUE(network.ShowAd(ad));
  // Update is called by hand and no frame is run, so the count is exact: after five calls there is
  // no screen, and the sixth opens it.
  for (int frame = 0; frame < 5; ++frame) network.Update();
  EXPECT_FALSE(controller->Screen());
  network.Update();
  ASSERT_TRUE(controller->Screen());
  EXPECT_EQ(controller->Screen()->textAdLocationName->GetText(), "undefined");
  // The type also reads "undefined", although the ad itself says "video".
  EXPECT_EQ(controller->Screen()->textAdTypeName->GetText(), "undefined");
  controller->CloseAd(false);
  EXPECT_EQ(network.state, AdService::STATE_ENABLED);
}

TEST_F(TestAdsTest, TheScreenShowsOverTheOverlayAndEachButtonEndsTheShow) {
  Spawn("TestAdsController: {screen: ads/TestAdScreen}");
  Start();
  for (const auto& [button, completed] : {std::pair{"Completed", true}, std::pair{"NotCompleted", false}}) {
    ASSERT_TRUE(Show());
    RunFrames(1);
    const Ref<TestAdsReferences> screen = TestAdsController::Instance().Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->textAdLocationName->GetText(), CINEMA.keyword);
    EXPECT_EQ(screen->textAdTypeName->GetText(), "video");
    // Compared with a number well above ordinary layers, since a screen below the ad overlay could
    // not be clicked by a player.
    EXPECT_GT(screen->GetComponent<Canvas>()->SortingOrder(), 30000);
    screen->Object().Find(button)->GetComponent<Button>()->Click();
    RunFrames(2);
    EXPECT_EQ(endings.back(), completed);
    RunSeconds(1);
  }
}

}  // namespace
