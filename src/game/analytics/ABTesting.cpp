/*
 * Draws a test and a variant on an install's first run, saves them, and restores them on later
 * runs. Init chooses between the two paths; on a first run Update waits for the configuration and
 * then calls AssignTest once. ABTestManager reads the resulting state and ids for the game.
 */
#include "game/analytics/ABTesting.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/maths/Random.h"
#include "game/config/AppConfig.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

constexpr const char* TEST_ID = "ab_test_id";
constexpr const char* VARIANT_ID = "ab_test_variant_id";
constexpr const char* VARIANT_PARAMETERS = "ab_test_variant_parameters";

// Takes "ALL" or a list parted by semicolons, such as "DE;US".
bool CountriesStringHasCurrentCountry(const std::string& countries) {
  return countries == "ALL" ||
         std::ranges::count(Strings::Split(countries, ';'), AppConfig::Instance().info->country) > 0;
}

bool IsTestCountryEnabled(const std::optional<std::string>& countries, bool otherwise) {
  return countries ? CountriesStringHasCurrentCountry(*countries) : otherwise;
}

// Null when the draw falls outside every test's share.
const AppConfigABTest* DrawTest(const AppConfigABTests& config) {
  if (config.tests.empty()) return nullptr;
  const bool enabledGlobally = IsTestCountryEnabled(config.enabled_countries, true);
  const double draw = Random::Stream().Fraction();
  double shares = 0;
  for (const AppConfigABTest& test : config.tests) {
    // A test's own list replaces the global one rather than narrowing it, so a test that names
    // this country runs even where the global list leaves it out.
    if (!IsTestCountryEnabled(test.enabled_countries, enabledGlobally)) continue;
    // Shares add up in the order of the list: with 0.1 and 0.2, a draw of 0.05 takes the first
    // test, 0.25 the second and 0.5 none. A test skipped for its country adds nothing, so those
    // after it move down.
    shares += test.percentage;
    if (draw < shares) return &test;
  }
  return nullptr;
}

}  // namespace

void ABTesting::Init() {
  ABTesting& self = Instance();
  if (SavedData::CurrentSession().first_run) {
    self.state = STATE_INITIALIZING;
    return;
  }
  self.test_id = SavedData::GetInt(TEST_ID);
  self.variant_id = SavedData::GetInt(VARIANT_ID);
  self.variant_parameters = SavedData::GetString(VARIANT_PARAMETERS);
  // An id of 0 means no test, so a configured test needs another id.
  self.state = self.test_id != 0 ? STATE_ENABLED : STATE_DISABLED;
}

void ABTesting::Update() {
  if (Instance().state == STATE_INITIALIZING && AppConfig::IsLoaded()) Instance().AssignTest();
}

void ABTesting::AssignTest() {
  // Set first so that an early return is final: Update acts only on STATE_INITIALIZING and does
  // not draw again.
  state = STATE_DISABLED;
  const AppConfigABTest* test = DrawTest(AppConfig::Instance().settings->ab_tests);
  if (!test || test->variants.empty()) return;

  const AppConfigABTestVariant& variant = Random::Pick(test->variants);
  state = STATE_ENABLED;
  test_id = test->test_id;
  variant_id = variant.variant_id;
  variant_parameters = variant.parameters;
  SavedData::SetInt(TEST_ID, test_id);
  SavedData::SetInt(VARIANT_ID, variant_id);
  SavedData::SetString(VARIANT_PARAMETERS, variant_parameters);
  Log::Info("ABTesting selected test: {}, variant: {}", test_id, variant_id);
}

}  // namespace Quobblix

using Quobblix::ABTesting;

bool ABTestManager::IsTestActive(ABTests test) {
  const ABTesting& assignment = ABTesting::Instance();
  return assignment.state == ABTesting::STATE_ENABLED && assignment.test_id == static_cast<int>(test);
}

std::optional<ABTestManager::ActiveTest> ABTestManager::TryGetActiveABTest() {
  const auto test = static_cast<ABTests>(ABTesting::Instance().test_id);
  // The saved id may be one that ABTests does not list.
  if (!IsEnumMember(test) || !IsTestActive(test)) return std::nullopt;
  return ActiveTest{test, ABTesting::Instance().variant_id};
}
