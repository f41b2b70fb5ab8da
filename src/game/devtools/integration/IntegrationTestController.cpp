/*
 * Builds the self-tests once in OnStart; OnUpdate then counts down on unscaled frame time and runs
 * them in cycles. A cycle starts from a passing verdict, which an unreadable list, a failed header
 * line, an exception or an absent console tab turns to false, and while it is false the countdown
 * starts again with twice the wait. Result lines are not kept here: they go straight to the tab,
 * which is looked up anew at each use.
 */
#include "game/devtools/integration/IntegrationTestController.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/routines/Time.h"
#include "engine/json/JsonConvert.h"
#include "game/devtools/console/Console.h"
#include "game/devtools/console/ContentIntegrationTest.h"
#include "game/devtools/console/DebugConsole.h"

namespace Quobblix {

REGISTER(IntegrationTestController)

using Result = IntegrationTestResult::Result;
using Utils::Debug::Console::ContentIntegrationTest;
using Utils::Debug::Console::DebugConsole;

namespace {

Ref<ContentIntegrationTest> Tab() {
  const Ref<DebugConsole> console = DebugConsole::Current();
  return console ? console->Window()->content_integration_tests : nullptr;
}

}  // namespace

void IntegrationTestController::OnStart() { GetTests(); }

void IntegrationTestController::GetTests() {
  const Asset<IntegrationTestList> list = Resources::Load<IntegrationTestList>(IntegrationTestList::PATH);
  if (!list) {
    Log::Warning("No test integration data file found!");
    // Shown as a failed row, not as a pass.
    missing_list = {{"Integration test list", Result::Failed},
                    {"No test integration data file found!", Result::Failed}};
    return;
  }
  auto data = std::make_shared<IntegrationTestDataRoot>();
  try {
    *data = FromJsonText<IntegrationTestDataRoot>(list->json);
  } catch (const std::exception& error) {
    Log::Warning("The integration test list cannot be read: {}", error.what());
    missing_list = {{"Integration test list", Result::Failed}, {error.what(), Result::Failed}};
    return;
  }
  // These run without an entry in the list, but only once it has been read: both early returns
  // above leave integration_tests empty.
  for (const char* fixed :
       {"Quobblix.CompliantIntegrationTest", "Quobblix.DefaultPackagesIntegrationTest",
        "Quobblix.AdNetworkIntegrationTest", "Quobblix.AdvertisingIDIntegrationTest", "Quobblix.AndroidApiLevelTest"}) {
    integration_tests.push_back(IntegrationTest::Create(fixed));
  }
  for (const IntegrationTestData& entry : data->data) {
    if (!entry.enabled || entry.test_class.empty()) continue;
    std::unique_ptr<IntegrationTest> test = IntegrationTest::Create(entry.test_class);
    if (!test) {
      // An unknown class keeps its entry as a bare base-class test that carries the name, instead
      // of dropping out of the cycle unnoticed.
      test = std::make_unique<IntegrationTest>();
      test->name = entry.test_class;
      test->class_not_found = true;
    }
    integration_tests.push_back(std::move(test));
  }
  for (const auto& test : integration_tests) test->integration_data = data;
}

void IntegrationTestController::OnUpdate() {
  if (all_tests_passed) return;
  // The cap lets one long frame take at most MAX_DELTA off the wait.
  timer -= std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
  if (const auto tab = Tab()) tab->UpdateTimer(timer);
  if (timer >= 0) return;
  RunCycle();
}

// With waits of 5, 10, 20 and 40 seconds the cycles start about 5, 15, 35 and 75 seconds after the
// start.
void IntegrationTestController::RunCycle() {
  ++cycles;
  all_tests_passed = true;
  timer = next_timer;
  next_timer *= 2;
  if (!missing_list.empty()) {
    all_tests_passed = false;
    Show(missing_list);
  }
  IntegrationTest::Results summary{{"Scripting Define Symbols", Result::Succeeded}};
  for (const auto& test : integration_tests) {
    try {
      const IntegrationTest::Results lines = test->TestIntegration();
      // Only the header line decides, so a header with Warning, or no lines at all, still passes.
      if (!lines.empty() && lines[0].result == Result::Failed) all_tests_passed = false;
      Show(lines);
      for (const auto& line : test->GetScriptingSymbolsResults()) summary.push_back(line);
    } catch (const std::exception& error) {
      // Caught for each test, so that the ones after it still run.
      all_tests_passed = false;
      Show({{test->name.empty() ? "Failed test" : test->name, Result::Failed}, {error.what(), Result::Failed}});
    }
  }
  for (size_t i = 1; i < summary.size(); ++i) {
    if (summary[i].result == Result::Failed) summary[0].result = Result::Failed;
  }
  Show(summary);
  // Without a tab the lines were shown to nobody, so the cycle is repeated later.
  if (!Tab()) all_tests_passed = false;
  if (all_tests_passed) {
    timer = -1;
    if (const auto tab = Tab()) tab->UpdateTimer(-1);
  }
}

void IntegrationTestController::Show(const IntegrationTest::Results& lines) {
  if (const auto tab = Tab()) tab->UpdateTestResult(lines);
}

}  // namespace Quobblix
