/*
 * Follows play statistics from the moment they are counted to the report sent at the next start. A
 * few events, such as the first forced ad, go out at once, while the counters are saved and
 * reported by the following run. The first test plays a whole session, quits, and compares what a
 * loopback server receives. The others prepare saved data by hand or check values that add up over
 * several runs.
 */
#include "game/analytics/tracking/TrackingManager.h"

#include <regex>

#include "game/analytics/AnalyticsWrapper.h"
#include "game/config/GameSettings.h"
#include "game/core/data/PlayerDataManager.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::UnorderedElementsAreArray;

class TrackingManagerTest : public ServicesTest {
 protected:
  static TrackingManager& Tracking() { return TrackingManager::Instance(); }

  void Play(float seconds) {
    // A quarter is exact in binary, so the number of frames is too: Play(0.75f) runs three frames.
    for (float played = 0; played < seconds; played += 0.25f) engine->RunFrame(0.25f);
  }
  void ChangeScene(Scenes next) {
    // The exchange passes on the scene being left and remembers the new one for the next call.
    Tracking().TrackScene(next, std::exchange(scene, next));
    // Counters are saved only here, so whatever is tracked after the last ChangeScene is missing
    // from the next report.
    Tracking().SaveSessionTrackingData();
  }

  Scenes scene = Scenes::IntroScene;
};

TEST_F(TrackingManagerTest, ASessionIsReportedOnceAtTheNextStart) {
  Launch();
  Play(5);
  ChangeScene(Scenes::MainRoom);
  PlayerDataManager::Instance().AddCoins(9);
  // KitchenEnd comes twice, which later gives counts of 2 and 1 by place and 3 in total, while the
  // event for the first forced ad goes out once.
  for (const char* place : {"KitchenEnd", "DressUpEnd", "KitchenEnd"}) Tracking().TrackForcedAd(place);
  for (const AnimalTypes kind : {AnimalTypes::Moon, AnimalTypes::Moon, AnimalTypes::Coral})
    Tracking().TrackTimeSkip(kind, 1, 3600);
  Tracking().TrackTeleportUsage(RoomID::Second);
  Tracking().TrackMapPopupButton({RoomID::Second, RoomAreas::Beach}, false);
  Play(20.75f);
  ChangeScene(Scenes::Jumper);
  Play(0.75f);
  ChangeScene(Scenes::MainRoom);
  Play(2.5f);
  ChangeScene(Scenes::IntroScene);
  // Comes after the last save: its first-time event is sent at once, but the report below has no
  // rewarded ad.
  Tracking().TrackRewardedAd("AfterTheLastChange");
  EXPECT_THAT(Events(), ElementsAre(HasSubstr("Config Loaded"), "ec=Monetization&ea=FirstForcedAd&el=KitchenEnd&ev=5",
                                    "ec=Monetization&ea=FirstTimeEggSkip&el=Moon&ev=1", HasSubstr("FirstRewardedAd")));
  SavedData::SetJSON("MoonData", R"({"LifeType":3})");
  SavedData::SetJSON("CoralData", R"({"LifeType":0})");
  Quit();

  // The first run has ended by now, so the server sees only the hits of the second.
  LoopbackServer server;
  GameSettings::Current().analyticsServer = server.Address();
  CacheConfig(R"("ga_id": "UA-1")");
  Spawn("{template: startup/services, TrackingStarter: {lockData: {lockData: [[Jumper, Moon], [Merge, Coral]]}}}");
  RunFrames();
  const std::vector<std::string> report{"ec=Monetization&ea=SkipEggTimeCounts&ev=3",
                                        "ec=Monetization&ea=AverageSkipsPerEgg&ev=1",
                                        "ec=Monetization&ea=ForcedAdsKitchenEnd&el=Session_2&ev=2",
                                        "ec=Monetization&ea=ForcedAdsDressUpEnd&el=Session_2&ev=1",
                                        "ec=Monetization&ea=ForcedAds&ev=3",
                                        "ec=EggTimeSkips&ea=3600&el=Moon&ev=2",
                                        "ec=EggTimeSkips&ea=3600&el=Coral&ev=1",
                                        "ec=Teleport&ea=Second&ev=1",
                                        "ec=MapPopup&ea=Second%20Beach%20Locked&ev=1",
                                        "ec=Balance&ea=Coins%20gain%20Room&el=2400&ev=2400",
                                        "ec=Balance&ea=Time%20spent%201&el=Room&ev=77",
                                        "ec=Config%20Loaded&ea=cached",
                                        "cd=Loader"};
  std::vector<std::string> arrived = server.WaitFor(report.size());
  // Cuts away all up to the player id and all from the app name or user agent on. What remains is
  // the part that differs, such as "ec=Teleport&ea=Second&ev=1".
  for (std::string& hit : arrived) hit = std::regex_replace(hit, std::regex(".*&cid=\\w+&|&(an|ua)=.*"), "");
  EXPECT_THAT(arrived, UnorderedElementsAreArray(report));
  Quit();

  Launch();
  RunFrames();
  // A third run has nothing left to report, so sending the report also used it up.
  EXPECT_THAT(Events(), ElementsAre(HasSubstr("Config Loaded")));
}

TEST_F(TrackingManagerTest, CoinsInNoTimeHaveNoRateAndADamagedCounterIsSkipped) {
  SavedData::SetInt("TrackingDataSaved", 1);
  // Three coins in 0.0 time have no finite rate. The event then carries the smallest 32-bit
  // integer as its label and has no value.
  SavedData::SetJSON("Balance_Save", R"({"Diner":{"Item1":3,"Item2":0.0}})");
  // Unreadable JSON yields no event and does not keep the balance event from being sent.
  SavedData::SetJSON("Teleport", "{broken");
  Tracking().InitTracker(nullptr, {});
  EXPECT_THAT(Events(), ElementsAre("ec=Balance&ea=Coins gain Food Diner&el=-2147483648"));
}

TEST_F(TrackingManagerTest, AnOldInstallHasNoFirstEggSkip) {
  // An install that already has an animal gets no event for a first skip, even when the skip is
  // for another kind.
  Tracking().InitTracker(nullptr, {AnimalTypes::Moon});
  Tracking().TrackTimeSkip(AnimalTypes::Coral, 1, 60);
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TrackingManagerTest, PlayTimeAndOnceOnlyEventsCountOverAllRuns) {
  Launch();
  EXPECT_TRUE(AnalyticsWrapper::TryTrackEventOnce("Xmas", "Start Xmas party"));
  // Nine minutes pass only the mark at 5. With the 61 seconds of the next run the total is 10:01,
  // which passes the mark at 10 without repeating the first.
  Play(9 * 60);
  EXPECT_THAT(Logged("Analytics event: ec=Played for "), ElementsAre("5 minutes"));
  Quit();

  Launch();
  // The once-only mark is kept in saved data, so the restart does not clear it.
  EXPECT_FALSE(AnalyticsWrapper::TryTrackEventOnce("Xmas", "Start Xmas party"));
  Play(61);
  EXPECT_THAT(Logged("Analytics event: ec=Played for "), ElementsAre("10 minutes"));
}

}  // namespace
