/*
 * Tests how AdServices picks, loads, shows and ends ads, using scripted networks that stand for
 * ids 1 and 5. Each test changes config before Start, which reads it, and then steers a network
 * through its script while frames and seconds run. Watch plays an ad through and gives the key
 * that was shown, or an empty text when there was none, while ShowAtCinema leaves the show open so
 * that the test can end it.
 */
#include "engine/audio/AudioListener.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/clock/WallClock.h"
#include "game/ads/ScriptedAds.h"
#include "game/config/GameSettings.h"
#include "game/storage/SavedData.h"
#include "support/LoopbackServer.h"

namespace {

using Quobblix::AdData;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;
using Load = ScriptedNetwork::Load;
using Show = ScriptedNetwork::Show;

constexpr AdLocationKeyword CINEMA = AdLocation::KEYWORD_MOVIE_THEATER;

class AdServicesTest : public ScriptedAdsTest {
 protected:
  // A script can be set up before its network exists; its network member is empty until the
  // service creates one.
  static ScriptedNetwork::Script& Net(int id) { return ScriptedNetwork::ScriptOf(id); }
  static AdServices::State State() { return AdServices::Instance().state; }
  bool ShowAtCinema() {
    return AdServices::ShowAd(CINEMA, [this](bool completed) { endings.push_back(completed); });
  }

  std::vector<bool> endings;
};

TEST_F(AdServicesTest, WithNoNetworkInTheBuildItIsDisabledAndRefuses) {
  config.ad_networks.front().ad_network_id = 99;
  AddAd(CINEMA, 99, "a");
  Start();
  EXPECT_EQ(State(), AdServices::STATE_DISABLED);
  EXPECT_FALSE(ShowAtCinema() || AdServices::RewardedAdsEnabled());
  RunFrames();
  EXPECT_THAT(endings, IsEmpty());
}

TEST_F(AdServicesTest, TheLowestPriorityNumberWinsAndOneThatFailsGivesWay) {
  AddAd(CINEMA, 1, "late").priority = 2;
  AddAd(CINEMA, 5, "early").priority = 1;
  AddAd(CINEMA, 1, "equal").priority = 1;
  Start();
  EXPECT_EQ(Watch(CINEMA), "early");
  // "early" and "equal" share priority 1, so when network 5 fails, "equal" steps in before "late"
  // with its 2.
  for (const Show trouble : {Show::Refuses, Show::Throws}) {
    Net(5).show = trouble;
    EXPECT_EQ(Watch(CINEMA), "equal");
  }
  EXPECT_EQ(Watch(AdLocation::KEYWORD_TIMED_GIFT), "");
}

TEST_F(AdServicesTest, ListedNetworksHaveOneTurnEachAndThenFillRatesDecide) {
  AddAd(CINEMA, 1, "often").fill_rate = 75;
  AddAd(CINEMA, 5, "seldom").fill_rate = 25;
  AddAd(AdLocation::KEYWORD_TIMED_GIFT, 5, "alone");
  config.settings.ad_priorities = {{.type = "video", .ad_networks = {7, 5, 5, 1, 5}}};
  Start();
  Watch(AdLocation::KEYWORD_TIMED_GIFT);
  // The list 7, 5, 5, 1, 5 is worked off in order, with 7 skipped because it has no ad here. The
  // show at the timed gift used up none of these turns.
  for (const char* key : {"seldom", "seldom", "often", "seldom"}) EXPECT_EQ(Watch(CINEMA), key);

  int often = 0;
  for (int i = 0; i < 400; ++i) often += Watch(CINEMA) == "often";
  // Fill rates of 75 and 25 give 300 of 400. The margin of 30 is about three and a half standard
  // deviations.
  EXPECT_NEAR(often, 300, 30);
}

TEST_F(AdServicesTest, FailedLoadsBackOffAndStopAtTheirLimit) {
  AddAd(CINEMA, 1, "a");
  AddAd(CINEMA, 5, "b");
  config.ad_networks.back().settings->max_rewarded_video_attempts = 3;
  Net(1).load = Load::Fails;
  Net(5).load = Load::Hangs;
  Start();
  RunSeconds(10);
  Net(1).load = Load::Throws;
  RunSeconds(80);
  // The waits are 3, 6, 12 and 24 seconds; the next, 48, would end at 93, after the 90 seconds run
  // here. Failing and throwing count alike.
  EXPECT_THAT(Net(1).loadTimes, ElementsAre(0, 3, 9, 21, 45));
  // A hanging load is given up after ten seconds and then waits as a failed one does: 0+10+3 is
  // 13, and 13+10+6 is 29. The limit of three attempts rules out a fourth.
  EXPECT_THAT(Net(5).loadTimes, ElementsAre(0, 13, 29));

  // The wait is 3 times 2 to the power of failures minus 1. At 30 failures that still fits an int;
  // at 31 it would overflow, so it is capped.
  EXPECT_EQ(AdData::GetTimeoutLenght(30), 3 << 29);
  for (const int failures : {31, 33, INT_MAX}) EXPECT_EQ(AdData::GetTimeoutLenght(failures), INT_MAX);
}

TEST_F(AdServicesTest, AShowCoversAndSilencesTheGameAndAnswersOnce) {
  AddAd(CINEMA, 1, "a");
  Start();
  const Ref<GameObject> overlay = FindObject("AdOverlay", Inactive::Include);
  for (const double seconds : {2, 11}) {
    ASSERT_TRUE(ShowAtCinema());
    RunFrames();
    EXPECT_TRUE(overlay->IsActiveInHierarchy() && AudioListener::Volume() == 0);
    EXPECT_FALSE(ShowAtCinema());
    // Only the wall clock moves, not the game's time. The network reports false both times, yet
    // the show of eleven seconds is answered with true.
    WallClock::Instance().Advance(TimeSpan::FromSeconds(seconds));
    Net(1).network->AdCompleted(false);
    RunFrames(3);
    EXPECT_TRUE(!overlay->IsActiveInHierarchy() && AudioListener::Volume() == 1);
  }
  EXPECT_THAT(endings, ElementsAre(false, true));
}

TEST_F(AdServicesTest, AShowThatNeverEndsIsEndedByItsLockOrElseByTheWatchdog) {
  AddAd(CINEMA, 1, "a");
  Start();
  ShowAtCinema();
  RunSeconds(5.1f);
  EXPECT_THAT(endings, ElementsAre(true));

  Net(1).show = Show::Hangs;
  ShowAtCinema();
  RunSeconds(59.9f);
  EXPECT_EQ(State(), AdServices::STATE_SHOWING_AD);
  RunSeconds(0.2f);
  EXPECT_EQ(State(), AdServices::STATE_ENABLED);
  EXPECT_EQ(AudioListener::Volume(), 1);
  // The watchdog frees the service and restores the sound but gives no answer, so the one from the
  // first show remains the only one.
  EXPECT_THAT(endings, SizeIs(1));
}

TEST_F(AdServicesTest, ForcedAdsKeepTheirDistance) {
  constexpr AdLocationKeyword BETWEEN = AdLocation::KEYWORD_BETWEEN_SCENES, FORCED = AdLocation::KEYWORD_BRANCH_END;
  AddAd(CINEMA, 1, "reward");
  AddAd(BETWEEN, 1, "break", "interstitial");
  AddAd(FORCED, 1, "break", "interstitial");
  config.settings.first_ad_delay = 3;
  config.settings.next_ad_delay = 5;
  config.settings.forced_video_ad_interval = 20;
  Start();
  const auto waitFor = [&](AdLocationKeyword place) {
    int frames = 0;
    // The limit on frames ends the loop even if the place never opens.
    for (; frames < 3000 && !AdServices::CanShowAd(place); ++frames) RunFrames();
    return Math::RoundToInt(static_cast<float>(frames) * FRAME);
  };
  EXPECT_EQ(waitFor(BETWEEN), 3);
  Watch(CINEMA);
  EXPECT_EQ(waitFor(BETWEEN), 5);
  // The forced interval runs from the start and is not reset by the rewarded ad: 3+5+12 makes 20.
  EXPECT_EQ(waitFor(FORCED), 12);
  Watch(FORCED);
  EXPECT_EQ(waitFor(FORCED), 20);
}

TEST_F(AdServicesTest, ThePaidEditionAndTheTypeSwitchesNarrowWhatMayShow) {
  AddAd(CINEMA, 1, "soft");
  AddAd(AdLocation::KEYWORD_TIMED_GIFT, 1, "hard");
  AddAd(AdLocation::KEYWORD_MAP_PANEL, 1, "off", "static");
  config.settings.interstitial_ads_enabled = false;
  GameSettings::Current().bundleId = "com.quobblix.derivozo.full";
  Start();
  // All three places have an ad, so a refusal comes from the edition or a switch and not from an
  // empty place.
  EXPECT_TRUE(AdServices::CanShowAd(CINEMA));
  EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_TIMED_GIFT));
  EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_MAP_PANEL));
}

TEST_F(AdServicesTest, ANetworkThatFailsToStartIsDropped) {
  AddAd(CINEMA, 1, "a");
  AddAd(CINEMA, 5, "b");
  Net(1).failsToStart = true;
  Start();
  EXPECT_EQ(AdServices::GetAdsLog(), "movie_theater: Net 5 video (<b><color=green>+</color></b>)\n");
  EXPECT_EQ(Watch(CINEMA), "b");
}

TEST_F(AdServicesTest, NetworksWaitForThePrivacyAnswersAndAChildCannotConsent) {
  AddAd(CINEMA, 1, "a");
  AdServices::WaitForPrivacySettings(true);
  Start();
  AdServices::Privacy().SetDataCollectionConsent(true);
  AdServices::Privacy().PrivacySettingsCollected();
  RunFrames();
  // Collected answers alone do not start the networks; the unlock is needed as well.
  EXPECT_FALSE(Net(1).network);
  AdServices::Privacy().UnlockPrivacyInit();
  RunFrames();
  EXPECT_EQ(State(), AdServices::STATE_ENABLED);
  EXPECT_FALSE(AdServices::Privacy().consent_to_collect_data());
  // The default of 9 shows that the 0 was really stored.
  EXPECT_EQ(SavedData::GetInt("gave_consent_to_collect_data", 9), 0);
}

TEST_F(AdServicesTest, AnOlderPlayerGetsOnlyNetworksThatAllowItUnlessTheAgeIsOverridden) {
  AddAd(CINEMA, 1, "for children");
  AddAd(CINEMA, 5, "for all");
  config.ad_networks.back().settings->allow_no_comp = config.settings.override_age_settings = true;
  SavedData::SetInt("age_over_kids_protection_limit", 1);
  for (const bool overridden : {false, true}) {
    config.settings.override_privacy_comp = overridden;
    Start();
    EXPECT_EQ(Watch(CINEMA), overridden ? "for children" : "for all");
    // Ends the run, so that the next round starts afresh with the changed override.
    Quit();
  }
}

TEST_F(AdServicesTest, TheTrackerHearsOfAShowButNotOfARequest) {
  LoopbackServer server;
  config.settings.ad_tracker_enabled = true;
  config.settings.ad_tracker_link = server.Address() + "/ads";
  AddAd(CINEMA, 1, "key\t1").ad_id = 12;
  Start();
  Watch(CINEMA);
  // The first request to arrive is already the show. The tab in the key and the space in the name
  // are percent-encoded.
  EXPECT_THAT(
      server.WaitFor(1),
      ElementsAre("/ads?action=show&ad_network=Net%201&ad_type=video&ad_count=1&ad_id=12&ad_key=key%091&ad_location="
                  "movie_theater&ad_campaign_id=0&platform=android&bundle_id=com.quobblix.derivozo.free&app_version=" +
                  std::string(AppInfo::VERSION)));
}

}  // namespace
