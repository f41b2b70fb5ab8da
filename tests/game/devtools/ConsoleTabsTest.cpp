/*
 * Checks the text and behaviour of the console's tabs. The first tests call static formatting and
 * validation functions directly and need no launched game; the later ones launch it, give
 * integration tests a made-up package list, or spawn the console and work its tabs as a tester
 * would. Results travel as lists of text and result pairs whose first line is the header, and the
 * integration tab uses that header to find the row to update.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/ads/core/AdData.h"
#include "game/ads/core/AdServices.h"
#include "game/config/AppConfig.h"
#include "game/config/AppConfigData.h"
#include "game/devtools/console/Console.h"
#include "game/devtools/console/ContentAds.h"
#include "game/devtools/console/ContentIntegrationTest.h"
#include "game/devtools/console/ContentQuobAds.h"
#include "game/devtools/console/ContentSavedData.h"
#include "game/devtools/console/DebugConsole.h"
#include "game/devtools/integration/IntegrationTest.h"
#include "support/ServicesTest.h"

namespace {

using namespace Quobblix;
using namespace Quobblix::Utils::Debug::Console;
using Result = IntegrationTestResult::Result;
using testing::ElementsAre;

class ConsoleTabsTest : public ServicesTest {};

TEST_F(ConsoleTabsTest, TheAdsTabSaysHowFarTheServicesHaveCome) {
  // The config is judged before the ad services: a failed config is reported even with the
  // services enabled. Once it is loaded, the services' own state decides, and a state that is
  // neither disabled nor enabled reads as loading, even while an ad is showing. An empty text
  // means there is nothing left to wait for.
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {AppConfig::STATE_LOADING, AdServices::STATE_ENABLED, "Loading AppConfig..."},
      {AppConfig::STATE_FAILED, AdServices::STATE_ENABLED, "Failed to load AppConfig."},
      {AppConfig::STATE_DISABLED, AdServices::STATE_DISABLED, "AppConfig is disabled."},
      {AppConfig::STATE_LOADED, AdServices::STATE_DISABLED, "Ad services are disabled."},
      {AppConfig::STATE_LOADED, AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS, "Loading ad services"},
      {AppConfig::STATE_LOADED, AdServices::STATE_SHOWING_AD, "Loading ad services"},
      {AppConfig::STATE_LOADED, AdServices::STATE_ENABLED, ""}};
  for (const auto& [config, ads, text] : cases) {
    EXPECT_EQ(ContentAds::StatusText(config, ads), text) << config << " " << ads;
  }
  AdData ad(AppConfigAd{.type = "static"});
  // Limits that were not set read as unlimited, and the wait before the next load is shown in
  // seconds. While a load is under way there is no wait, so the 2.5 gives way to 0.00.
  ad.preload_timeout = 2.5;
  EXPECT_EQ(AdServiceData::Title(ad),
            ", type: static, max load attempts: unlimited, loads left: unlimited, next load: 2.5s.");
  ad.state = AdData::STATE_LOADING;
  EXPECT_THAT(AdServiceData::Title(ad), testing::EndsWith("next load: 0.00s."));
}

TEST_F(ConsoleTabsTest, TimersAndInputsReadAsTestersExpect) {
  // At most two decimals are shown, with neither a leading zero nor trailing ones.
  EXPECT_EQ(ContentStats::Seconds(0.5), ".5");
  EXPECT_EQ(ContentStats::Seconds(12.345), "12.35");
  EXPECT_EQ(ContentStats::Seconds(3), "3");
  EXPECT_FALSE(Utils::Debug::ContentQuobAds::IsUsable("   "));
  EXPECT_TRUE(Utils::Debug::ContentQuobAds::IsUsable(" a "));
  // A snapshot's name becomes part of a path, so separators and the dot names are refused, the
  // latter also with spaces around them. The last entry gives its length of 3 because a plain
  // literal would end at the zero character inside it.
  for (const std::string& name : std::vector<std::string>{"", "   ", "a/b", "a\\b", ".", " .. ", {"a\0b", 3}}) {
    EXPECT_FALSE(CreateSnapshotPopup::ValidateInput(name)) << '"' << name << '"';
  }
  EXPECT_TRUE(CreateSnapshotPopup::ValidateInput("  beach day "));
  const SavedDataManager::GameSnapshot snapshot{SavedDataManager::SnapshotStorageType::Local,
                                                DateTime({2024, 6, 1, 9, 5, 7}), "/rich/", "p"};
  // The label takes the last part of the path without its slashes, so "/rich/" reads as "rich".
  EXPECT_EQ(SavedDataSnapshotEntry::GetFormattedLabel(snapshot), "2024-06-01 09:05:07 rich");
}

std::vector<std::string> Texts(const IntegrationTest::Results& lines) {
  std::vector<std::string> texts;
  for (const auto& line : lines) texts.push_back(line.text);
  return texts;
}

TEST_F(ConsoleTabsTest, ThePublishingRulesDependOnTheAccount) {
  Launch();
  RunFrames(1);
  auto data = std::make_shared<IntegrationTestDataRoot>();
  // The two networks are spelled with different prefixes, and the rules must recognise both.
  data->data = {{"ironsource_mediation_pangle", "", true}, {"iron_source_mediation_facebook", "", true}};
  const auto test = IntegrationTest::Create("Quobblix.CompliantIntegrationTest");
  ASSERT_TRUE(test);
  // The test keeps a pointer to this data, so changing data->data later changes what the next run
  // sees.
  test->integration_data = data;
  AppConfig::Instance().account = AppConfig::ACCOUNT_QUOBBLIX;
  EXPECT_THAT(Texts(test->TestIntegration()),
              ElementsAre("Compliant test failed",
                          "Make sure IS Pangle is only allowed on Candlenut games and Quobblix games for iOS",
                          "Make sure IS Facebook is only enabled on Candlenut games"));
  // The same packages now break no rule, which shows that the account alone decides the outcome.
  AppConfig::Instance().account = AppConfig::ACCOUNT_CANDLENUT;
  EXPECT_THAT(Texts(test->TestIntegration()), ElementsAre("Compliant test passed"));
  // The account is shared, and the Chartboost rule expected below applies to this one.
  AppConfig::Instance().account = AppConfig::ACCOUNT_QUOBBLIX;

  data->data = {{"singular", "", true}};
  const auto packages = IntegrationTest::Create("Quobblix.DefaultPackagesIntegrationTest");
  packages->integration_data = data;
  // With a single package present the list holds all three results: the failed header, a success
  // and a warning. The account's own rule comes last.
  const auto lines = packages->TestIntegration();
  EXPECT_EQ(lines[0].text, "Missing required packages");
  EXPECT_EQ(lines[0].result, Result::Failed);
  EXPECT_EQ(lines[1].result, Result::Succeeded);
  EXPECT_EQ(lines[2].result, Result::Warning);
  EXPECT_EQ(lines.back().text, "Chartboost must be added on Quobblix games");
  EXPECT_FALSE(IntegrationTest::Create("Quobblix.NoSuchTest"));
  EXPECT_FALSE(IntegrationTest::Create("KidozTest"));
}

TEST_F(ConsoleTabsTest, ATestRowIsFoundByItsWholeHeaderAndRewrittenInPlace) {
  Launch();
  Spawn<DebugConsole>("template: devtools/console");
  RunFrames(2);
  ContentIntegrationTest& tab = *DebugConsole::Instance().Window()->content_integration_tests;
  const size_t before = tab.Entries().size();
  // The first pair is the row's header and the pairs after it are details that stay hidden until
  // the row is unfolded.
  tab.UpdateTestResult({{"Iron Source Analytics", Result::Failed}, {"Packages were not added", Result::Failed}});
  // This header is the beginning of the one before it. Matching by prefix would overwrite that
  // row; matching the whole header adds a second one.
  tab.UpdateTestResult({{"Iron Source", Result::Failed}});
  // The same header again rewrites the existing row, so three updates add only two rows.
  tab.UpdateTestResult({{"Iron Source Analytics", Result::Succeeded}, {"Packages were added", Result::Succeeded}});
  ASSERT_EQ(tab.Entries().size(), before + 2);
  const Ref<IntegrationTestEntry> analytics = tab.Entries()[before];
  EXPECT_EQ(analytics->Header(), "Iron Source Analytics");
  const Text& text = *analytics->Object().GetComponentInChildren<Text>();
  EXPECT_EQ(text.GetText(), "<color=#00FF00FF>Iron Source Analytics</color>");
  // Folded, the row shows its header without a line break. Unfolded, it shows each line in its own
  // colour and ends each with a break.
  analytics->Toggle();
  EXPECT_EQ(text.GetText(),
            "<color=#00FF00FF>Iron Source Analytics</color>\n<color=#00FF00FF>Packages were added</color>\n");
}

TEST_F(ConsoleTabsTest, TheHouseAdTabRefusesABlankFilterAndSaysSoInRed) {
  Launch();
  Spawn<DebugConsole>("template: devtools/console");
  RunFrames(2);
  const Ref<GameObject> tab =
      DebugConsole::AddTab("QuobAds", Resources::Load<Template>("Prefabs/DebugConsole_ContentQuobAds"));
  ASSERT_TRUE(tab);
  RunFrames(1);
  // Inactive objects are included because a newly added tab need not be the one on display.
  auto& quobAds = *tab->GetComponentInChildren<Utils::Debug::ContentQuobAds>(Inactive::Include);
  // Spaces alone count as empty, so the refusal has to come from a trimmed check and not from the
  // length.
  tab->Find("Filters/Input")->GetComponent<InputField>()->SetText("   ");
  quobAds.OnAddFilter();
  const Text& message = *tab->Find("Message")->GetComponent<Text>();
  EXPECT_EQ(message.GetText(), "Ad Filter cannot be empty.");
  EXPECT_EQ(message.GetColor(), Utils::Debug::ContentQuobAds::error_message_color);
  tab->Find("Campaign/Input")->GetComponent<InputField>()->SetText("");
  // A second refusal replaces the first message, so the tester reads about the latest action.
  quobAds.OnSetTargetCampaign();
  EXPECT_EQ(message.GetText(), "Ad Campaign cannot be empty.");
}

}  // namespace
