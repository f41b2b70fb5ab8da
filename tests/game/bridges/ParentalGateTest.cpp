#include "game/bridges/parentalgate/ParentalGateScreen.h"

#include "engine/base/maths/Random.h"
#include "engine/platform/clock/WallClock.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/AppConfig.h"
#include "game/config/GameSettings.h"
#include "support/EngineTest.h"

namespace {

using Quobblix::ParentalGateScreen;

class ParentalGateTest : public EngineTest {
 protected:
  ParentalGateTest() {
    WallClock::Instance().Set(DateTime({2025, 3, 1, 12}, DateTimeKind::Utc), TimeSpan());
    Screen::SetSize(1280, 720);
  }

  // Opens the gate and waits for its screen; the answers it gives land in `heard`.
  void Open() {
    ParentalGateScreen::Open([this](bool passed) { heard.push_back(passed); });
    RunFrames(3);
    ASSERT_TRUE(Gate()) << "the gate's scene did not open";
  }
  static Ref<ParentalGateScreen> Gate() { return FindComponent<ParentalGateScreen>(); }
  static Ref<Button> Key(const std::string& name) {
    const Ref<ParentalGateScreen> gate = Gate();
    return gate ? gate->Object().Find("AllArea/Panel/Keys/" + name)->GetComponent<Button>() : Ref<Button>();
  }
  void Type(const std::string& digits) {
    for (const char digit : digits) Key(std::string("Key") + digit)->Click();
  }
  static std::string Shown() {
    std::string shown;
    for (int slot = 1; slot <= 4; ++slot) {
      GameObject& view = *Gate()->Object().Find("AllArea/Panel/Slots/Slot" + std::to_string(slot));
      const std::string digit = view.Find("Digit")->GetComponent<Text>()->GetText();
      shown += view.Find("Dot")->IsActiveSelf() ? (digit.empty() ? "." : "?") : digit;
    }
    return shown;
  }
  static bool GateLoaded() {
    return SceneManager::Instance().IsLoaded(ParentalGateScreen::LANDSCAPE_SCENE) ||
           SceneManager::Instance().IsLoaded(ParentalGateScreen::PORTRAIT_SCENE);
  }

  std::vector<bool> heard;
};

TEST_F(ParentalGateTest, AnAgeFrom18To120PassesAtTheFourthDigit) {
  const std::pair<const char*, bool> cases[] = {{"2007", true},  {"2008", false}, {"1905", true},
                                                {"1904", false}, {"0000", false}, {"2025", false}};
  for (const auto& [year, passes] : cases) {
    SCOPED_TRACE(year);
    heard.clear();
    Open();
    Type(year);
    EXPECT_EQ(heard, std::vector<bool>{passes});
    // Presses during the fade are not taken, and the scene goes at its end.
    Key("Key1")->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(GateLoaded());
  }
}

TEST_F(ParentalGateTest, DeletingAndClosing) {
  Open();
  EXPECT_EQ(Shown(), "....");
  Type("19");
  EXPECT_EQ(Shown(), "19..");
  Key("Delete")->Click();
  Key("Delete")->Click();
  Key("Delete")->Click();
  EXPECT_EQ(Shown(), "....");
  EXPECT_THAT(heard, testing::IsEmpty());
  Gate()->Close();
  EXPECT_EQ(heard, std::vector<bool>{false});
  RunSeconds(0.5f);
  EXPECT_FALSE(GateLoaded());
}

TEST_F(ParentalGateTest, OneGateAtATimeInEitherOrientation) {
  Open();
  bool secondHeard = false;
  ParentalGateScreen::Open([&](bool) { secondHeard = true; });
  // Turned while it is open: the scene that came is the one that goes, and the gate opens again afterwards.
  Screen::SetSize(720, 1280);
  ParentalGateScreen::Open([&](bool) { secondHeard = true; });
  RunFrames(3);
  Gate()->Close();
  RunSeconds(0.5f);
  EXPECT_FALSE(GateLoaded());
  EXPECT_FALSE(secondHeard);
  EXPECT_EQ(heard, std::vector<bool>{false});

  Screen::SetSize(1280, 720);
  Open();
  EXPECT_TRUE(SceneManager::Instance().IsLoaded(ParentalGateScreen::LANDSCAPE_SCENE));
}

TEST_F(ParentalGateTest, TheYearComesFromTheConfigurationWhenItHasOne) {
  Quobblix::AppConfigInfo info;
  info.updated_readable = "2024-01-05 10:00:00";
  Quobblix::AppConfig::Instance().info = info;
  Open();
  Type("2007");  // 18 by the clock, 17 when the configuration was made
  EXPECT_EQ(heard, std::vector<bool>{false});
}

// The grown-ups' panel offers the second page once its address is set, whenever the page's handle takes it.
TEST_F(ParentalGateTest, ThePanelOffersTheSecondPageOnceItsAddressIsSet) {
  GameSettings::Current().storeAndroid = "https://example.org/apps";
  SceneManager::Instance().Load("IntroScene");
  RunFrames(3);
  FindObject("Parents", Inactive::Include)->GetComponent<Button>()->Click();
  RunFrames(3);
  ASSERT_TRUE(Gate());
  Type("1980");
  RunFrames(2);
  const Ref<GameObject> second = FindObject("SecondPage", Inactive::Include);
  GameSettings::Current().storeAndroid.clear();
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsActiveInHierarchy());
}

// A child who presses four keys at random gets through about once in a hundred tries: 103 years in 10,000.
TEST(ParentalGateOddsTest, ChildrensGuessesPassAboutOnceInAHundred) {
  Random::Seed(7);
  constexpr int TRIES = 100'000;
  int passed = 0;
  for (int i = 0; i < TRIES; ++i) {
    std::string year;
    for (int press = 0; press < 4; ++press) year += static_cast<char>('0' + Random::Range(0, 10));
    passed += ParentalGateScreen::Passes(year, 2025);
  }
  EXPECT_NEAR(passed / double(TRIES), 0.0103, 0.0015);
}

}  // namespace
