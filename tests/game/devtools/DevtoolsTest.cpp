/*
 * Drives the developer tools through a live scene and checks what a tester would see or what would
 * be sent. The tests spawn a template or a few lines of scene text, then run frames of a chosen
 * length, a click or a touch. They read the outcome from saved values, logged events, shown texts
 * and whether objects are switched on. Frame lengths are often given by hand, because the expected
 * rates follow from them by arithmetic.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/devtools/EventTrigger.h"
#include "game/devtools/console/ContentSDKDebugging.h"
#include "game/devtools/console/SDKDebuggingEntry.h"
#include "game/devtools/fps/FPSLog.h"
#include "game/storage/SavedData.h"
#include "support/ServicesTest.h"

namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::SizeIs;
using namespace Quobblix::Utils::Debug::Console;
using Service = SDKDebug::ServiceName;
using DevtoolsTest = ServicesTest;

TEST_F(DevtoolsTest, AServicesRowSwitchesItsTestModeAndItsLogRows) {
  // A 2 reads as off and a 1 as on: the click below turns the one into the other.
  SavedData::SetInt("SDKDebugging_Kidoz_enabled", 2);
  // One service registers before the panel exists and one after it; both must get a row.
  SDKDebug::InitDebugService(Service::StatsTracker);
  Spawn<ContentSDKDebugging>("template: devtools/sdk-debugging")->Init();
  SDKDebug::InitDebugService(Service::Kidoz);
  const auto rows = FindComponents<SDKDebuggingEntry>();
  ASSERT_THAT(rows, SizeIs(2));

  const auto addLogRow = [&](Service service) {
    const auto row = Spawn<SDKDebuggingLogEntry>("SDKDebuggingLogEntry:");
    row->Init(service);
    return Ref<GameObject>(row->Object());
  };
  const Ref<GameObject> early = addLogRow(Service::Kidoz), other = addLogRow(Service::StatsTracker);
  // This log row is gone before the switch is clicked, so the click must cope with a destroyed
  // listener.
  addLogRow(Service::Kidoz)->DestroyNow();
  EXPECT_FALSE(SDKDebug::IsServiceInTestMode(Service::Kidoz) || early->IsActiveSelf());

  rows[1]->GetComponentInChildren<Button>()->Click();
  EXPECT_EQ(SavedData::GetInt("SDKDebugging_Kidoz_enabled"), 1);
  EXPECT_TRUE(early->IsActiveSelf() && addLogRow(Service::Kidoz)->IsActiveSelf());
  EXPECT_FALSE(other->IsActiveSelf() || addLogRow(Service::Playwire)->IsActiveSelf());
}

TEST_F(DevtoolsTest, TheFrameRateIsReportedAfterOneAndFiveMinutesAndThenOnlyWhenIdle) {
  for (const bool sending : {true, false}) {
    CacheConfig(sending ? R"("ga_id": "UA-1")" : "");
    Launch();
    // 480 frames fill the first minute at 8 a second. By minute five there are 480 + 240 * 4 =
    // 1440 frames in 300 s, or 4.8, reported as 5.
    for (int frame = 0; frame < 60 * 8; ++frame) engine->RunFrame(0.125f);
    for (int frame = 0; frame < 301 * 4; ++frame) engine->RunFrame(0.25f);
    std::vector<std::string> expected{"After 1 min&ev=8", "After 5 min&ev=5"};
    if (!sending) expected.emplace_back("Minute 6&ev=4");
    EXPECT_EQ(Logged("Analytics event: ec=FPS&ea="), expected);
    Quit();
  }
}

TEST_F(DevtoolsTest, ASceneIsMeasuredOnceUnlessTheConsoleTakesTheResult) {
  const auto visit = [&] {
    const Ref<GameObject> tracker = Spawn("SceneFPSTracker: {locationName: Garden}");
    RunSeconds(15.2f);
    tracker->DestroyNow();
  };
  SDKDebug::Instance().console_active = true;
  visit();
  EXPECT_EQ(FindComponent<Text>()->GetText(), "'Garden' average FPS: 60. Measure duration: 10s.");
  SDKDebug::Instance().console_active = false;
  visit();
  // Same scene again: the repeat adds no second event.
  visit();
  EXPECT_THAT(Events(), ElementsAre("ec=FPS&ea=Garden (Android)&el=60&ev=60"));
}

TEST_F(DevtoolsTest, TheOverlayShowsTheSlowestFrames) {
  const auto log = Spawn<FPSLog>("template: devtools/fps-log");
  // Until a tester asks for the figures, the panel's button takes no touch, and a click does nothing.
  const Ref<Button> panel = log->GetComponentInChildren<Button>(Inactive::Include);
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  panel->Click();
  EXPECT_FALSE(FindComponent<FPSDisplay>());
  log->EnableConsole();
  EXPECT_TRUE(panel->Object().IsActiveSelf());
  for (int frame = 0; frame < 5; ++frame) engine->RunFrame(0.2f);
  EXPECT_TRUE(std::isnan(log->PercentLows()));
  // A 0.2 s frame is 5 a second and a 0.025 s frame is 40; the expected low of 22.50 lies midway
  // between them.
  for (int frame = 0; frame < 100; ++frame) engine->RunFrame(0.025f);
  EXPECT_THAT(FindComponent<Text>()->GetText(),
              AllOf(HasSubstr("<color=yellow>FPS Cur: 40.00 \n"), HasSubstr("<color=yellow>1% low:   22.50 \n")));
}

TEST_F(DevtoolsTest, TheGraphsNewestBarIsAtItsRightEdgeAndACornerTouchHidesIt) {
  const Ref<GameObject> graph = Spawn("template: devtools/performance-monitor")->Find("Mask");
  RunFrames(309);
  // Frame 310 is ten past 300, so its bar is in column 9, and a shift of 290 puts that column's
  // right edge at 300.
  engine->RunFrame(0.05f);
  const Ref<Image> image = graph->Child(1).GetComponent<Image>();
  EXPECT_EQ(image->Rectangle().AnchoredPosition().x, 290);
  EXPECT_EQ(image->GetTexture()->GetPixel(9, 299).g, 1);
  EXPECT_EQ(image->GetTexture()->GetPixel(9, 302).g, 0);

  Input::Push(FingerEvent{FingerEvent::Action::Down, 0, {20, 710}});
  RunFrames();
  EXPECT_FALSE(graph->IsActiveSelf());
}

TEST_F(DevtoolsTest, AnEventTriggerCallsWhatTheSceneWiresWhenItsObjectIsSwitchedOnOrOff) {
  // The burst does not play by itself and the trigger starts switched off, so only the wired calls
  // can change what is playing.
  const Ref<GameObject> root = Spawn(R"(
children:
  - {name: Burst, ParticleSystem: {sprite: effects/particles#twinkle, playOnEnable: false, duration: 5, rate: 10}}
  - {name: Trigger, active: false, EventTrigger: {EnabledEvent: Burst.Play, DisabledEvent: Burst.Stop}}
  - {name: Unwired, EventTrigger: {}})");
  const Ref<ParticleSystem> burst = root->Find("Burst")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(burst->IsPlaying());
  root->Find("Trigger")->SetActive(true);
  EXPECT_TRUE(burst->IsPlaying());
  root->Find("Trigger")->SetActive(false);
  EXPECT_FALSE(burst->IsPlaying());
  // With no events wired, switching off must simply do nothing.
  root->Find("Unwired")->SetActive(false);
}

}  // namespace
