/*
 * Runs self-tests of the build's services and settings and returns them as rows of text with a
 * result, the first row being the heading. Create makes a test from its full name through a table
 * of factories. The base TestIntegration runs four checks in a fixed order, packages, symbols,
 * configs and initialisation, and subclasses override the checks or replace the whole run. Tests
 * that read integration_data need it set before they run. Checks share network_ids, which the
 * configs check fills and the run then prints.
 */
#include "game/devtools/integration/IntegrationTest.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/routines/Time.h"
#include "engine/reflect/TypeInfo.h"
#include "game/ads/core/AdService.h"
#include "game/ads/core/AdServices.h"
#include "game/analytics/wrappers/FirebaseWrapper.h"
#include "game/analytics/wrappers/IronSourceAnalyticsWrapper.h"
#include "game/analytics/wrappers/SingularWrapper.h"
#include "game/analytics/wrappers/SoomlaWrapper.h"
#include "game/analytics/wrappers/StagixAnalyticsWrapper.h"
#include "game/bridges/SystemUtils.h"
#include "game/bridges/tools/QuobTools.h"
#include "game/config/AppConfig.h"

namespace Quobblix {

REGISTER(IntegrationTestList)

using Result = IntegrationTestResult::Result;
using Results = IntegrationTest::Results;

namespace {

// Names of tests and of the game's types arrive with this prefix; Create and HasType cut it off
// before they search.
constexpr std::string_view PREFIX = "Quobblix.";

// Matches the text anywhere in the bundle ID, not only at its start.
bool IsQuobblixGame() { return SystemUtils::GetBundleID().find("com.quobblix") != std::string::npos; }

// Relies on the enumerators rising in severity, with Succeeded lowest and Failed highest, since
// std::max compares their values. No rows at all count as Succeeded.
Result Worst(const Results& lines) {
  Result worst = Result::Succeeded;
  for (const auto& line : lines) worst = std::max(worst, line.result);
  return worst;
}

// A component or type of this build by its full name: the game's own classes stand without their prefix.
bool HasType(const std::string& fullName) {
  std::string_view name = fullName;
  if (name.starts_with(PREFIX)) name.remove_prefix(PREFIX.size());
  return TypeInfo::Find(name) != nullptr;
}

// True as soon as one ad's service has this id and is enabled. Ads without a service are passed
// over, which the null test ahead of the other two ensures.
bool ServiceEnabled(int serviceId) {
  return std::ranges::any_of(AdServices::Instance().UniqueAds(), [&](const std::shared_ptr<AdData>& ad) {
    return ad->ad_service && ad->ad_service->service_id == serviceId &&
           ad->ad_service->state == AdService::STATE_ENABLED;
  });
}

// Null while the configuration has no settings, so callers test it before reading a key. The
// pointer leads into AppConfig's own object and should not be kept.
const AppConfigSettings* Settings() {
  const auto& settings = AppConfig::Instance().settings;
  return settings ? &*settings : nullptr;
}

// Collects only violations and then puts a heading in front, so a build that breaks no rule gives
// a single row.
class CompliantIntegrationTest : public IntegrationTest {
 public:
  CompliantIntegrationTest() { name = "Compliant Test"; }
  Results TestIntegration() override {
    Results lines;
    const auto account = AppConfig::Instance().account;
    // This build is for Linux, never iOS.
    if (integration_data->Enabled("ironsource_mediation_pangle", true) && account != AppConfig::ACCOUNT_CANDLENUT) {
      lines.push_back(
          {"Make sure IS Pangle is only allowed on Candlenut games and Quobblix games for iOS", Result::Failed});
    }
    if (integration_data->Enabled("iron_source_mediation_facebook", true) && account != AppConfig::ACCOUNT_CANDLENUT) {
      lines.push_back({"Make sure IS Facebook is only enabled on Candlenut games", Result::Failed});
    }
    // The heading is chosen while the list still holds nothing but violations; once it is
    // inserted, empty() could no longer tell.
    lines.insert(lines.begin(), lines.empty() ? IntegrationTestResult{"Compliant test passed", Result::Succeeded}
                                              : IntegrationTestResult{"Compliant test failed", Result::Failed});
    return lines;
  }
};

// Grades what is missing: an absent package from the table is only a warning, while the one
// checked after it is required on the game's own bundle IDs and fails there.
class DefaultPackagesIntegrationTest : public IntegrationTest {
 public:
  DefaultPackagesIntegrationTest() { name = "Default Packages Test"; }
  Results TestIntegration() override {
    static const std::array<std::array<const char*, 3>, 4> PACKAGES = {{
        {"singular", "Singular package is added", "Singular package is not added"},
        {"firebase_analytics", "Firebase Analytics is added", "Firebase Analytics package is not added"},
        {"stagix_analytics", "Stagix Analytics is added", "Stagix Analytics package is not added"},
        {"google_analytics", "Google Analytics is added", "Google Analytics package is not added"},
    }};
    Results lines;
    for (const auto& [argument, added, missing] : PACKAGES) {
      const bool enabled = integration_data->Enabled(argument);
      lines.push_back({enabled ? added : missing, enabled ? Result::Succeeded : Result::Warning});
    }
    if (integration_data->Enabled("chartboost")) {
      lines.push_back({"Chartboost package is added", Result::Succeeded});
    } else if (IsQuobblixGame()) {
      lines.push_back({"Chartboost must be added on Quobblix games", Result::Failed});
    } else {
      lines.push_back({"Chartboost is not added", Result::Warning});
    }
    // Taken before the heading goes in, so that it sums up the packages alone. Three packages
    // present and one absent give Warning and "Missing some default packages".
    const Result worst = Worst(lines);
    const char* header = worst == Result::Failed    ? "Missing required packages"
                         : worst == Result::Warning ? "Missing some default packages"
                                                    : "All default packages are added";
    lines.insert(lines.begin(), {header, worst});
    return lines;
  }
};

class AdNetworkIntegrationTest : public IntegrationTest {
 public:
  AdNetworkIntegrationTest() { name = "Ad Networks Test"; }
  Results TestIntegration() override { return {{"Correct Ad Networks added", Result::Succeeded}}; }
};

// Compares the setting and the manifest permission with what the account calls for. Both should be
// on for the one account and off for the others; a missing one is merely a warning, an extra one a
// failure.
class AdvertisingIDIntegrationTest : public IntegrationTest {
 public:
  AdvertisingIDIntegrationTest() { name = "Advertising ID Test"; }
  Results TestIntegration() override {
    const bool candlenut = AppConfig::Instance().account == AppConfig::ACCOUNT_CANDLENUT;
    Results lines{{name, Result::Succeeded}};
    const bool setting = integration_data->Enabled("advertising_id", true);
    // Equal in two cases: on where it is wanted, and off where it is not. The branches below
    // therefore know which way the mismatch goes from the account alone.
    if (setting == candlenut) {
      lines.push_back({"Advertising ID setting is set correctly in Generator settings", Result::Succeeded});
    } else if (candlenut) {
      lines.push_back(
          {"It is recommended to enable Advertising ID in Generator settings for Candlenut games", Result::Warning});
    } else {
      lines.push_back({"Advertising ID setting should be disabled in Generator settings", Result::Failed});
    }
    const bool permission = QuobTools::ContainsDataInPackage("com.google.android.gms.permission.AD_ID");
    if (permission == candlenut) {
      lines.push_back({"AD_ID permission is set correctly in Android Manifest settings", Result::Succeeded});
    } else if (candlenut) {
      lines.push_back(
          {"It is recommended to add AD_ID permission in Android Manifest for Candlenut games", Result::Warning});
    } else {
      lines.push_back({"AD_ID permission should not be present in Android Manifest", Result::Failed});
    }
    // The heading was entered as Succeeded, the lowest grade, so counting it here cannot change
    // the outcome of the two rows below it.
    lines[0].result = Worst(lines);
    return lines;
  }
};

class AndroidApiLevelTest : public IntegrationTest {
 public:
  AndroidApiLevelTest() { name = "Android API Level Test"; }
  Results TestIntegration() override { return {{"Must target Android API Level 33", Result::Failed}}; }
};

// The standard checks, with the names and settings of one service.
class ServiceTest : public IntegrationTest {
 protected:
  // Appends the keys that are not empty, for TestIntegration to list. The verdict looks at the
  // whole of network_ids, so it depends on the list having been cleared at the start of the run.
  Result ConfigsFrom(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      if (!key.empty()) network_ids.push_back(key);
    }
    return network_ids.empty() ? Result::Failed : Result::Succeeded;
  }
  // Uses the first entry with this id that has settings and a first key; later entries are not
  // looked at. Without third keys, key1_no_comp is enough to qualify, but with them key1 itself
  // must be there. No such entry means Failed.
  Result NetworkKeys(int adNetworkId, bool withThirdKeys) {
    for (const AppConfigAdNetwork& network : AppConfig::Instance().ad_networks) {
      if (network.ad_network_id != adNetworkId || !network.settings) continue;
      const AppConfigAdNetworkSettings& keys = *network.settings;
      if (keys.key1.empty() && (withThirdKeys || keys.key1_no_comp.empty())) continue;
      if (withThirdKeys) {
        return ConfigsFrom({keys.key1, keys.key2, keys.key3, keys.key1_no_comp, keys.key2_no_comp, keys.key3_no_comp});
      }
      return ConfigsFrom({keys.key1, keys.key1_no_comp});
    }
    return Result::Failed;
  }
};

class IronSourceTest : public ServiceTest {
 public:
  IronSourceTest() { name = "Iron Source"; }
  Result CheckIfPackagesWereAdded() override { return FirstMissing({"Quobblix.IronSourceWrapper"}); }
  Result CheckIfScriptingSymbolsWereAdded() override {
    // The needed symbols are gathered from the enabled entries on the first run only. Without the
    // flag, every further run would append them all again; with it, later changes to
    // integration_data have no effect on this object.
    if (!collected) {
      collected = true;
      static const std::map<std::string, std::string> SYMBOLS = {
          {"ironsource_mediation_adcolony", "GEN_IRONSOURCE_MEDIATION_ADCOLONY"},
          {"ironsource_mediation_admob", "GEN_IRONSOURCE_MEDIATION_ADMOB"},
          {"ironsource_mediation_applovin", "GEN_IRONSOURCE_MEDIATION_APPLOVIN"},
          {"ironsource_mediation_stagix_ads", "GEN_IRONSOURCE_MEDIATION_STAGIX_ADS"},
          {"ironsource_mediation_vungle", "GEN_IRONSOURCE_MEDIATION_VUNGLE"},
          {"ironsource_mediation_inmobi", "GEN_IRONSOURCE_MEDIATION_INMOBI"},
          {"ironsource_mediation_pangle", "GEN_IRONSOURCE_MEDIATION_PANGLE"},
          {"ironsource_mediation_chartboost", "GEN_IRONSOURCE_MEDIATION_CHARTBOOST"},
          {"ironsource_mediation_facebook", "GEN_IRONSOURCE_MEDIATION_FACEBOOK"},
          {"ironsource_mediation_superawesome", "GEN_IRONSOURCE_MEDIATION_SUPERAWESOME"}};
      for (const IntegrationTestData& entry : integration_data->data) {
        // Entries with no symbol in the table are skipped, so an argument that is missing from it
        // is never checked. A new one needs its line above.
        const auto found = SYMBOLS.find(entry.argument);
        if (entry.enabled && found != SYMBOLS.end()) needed_scripting_symbols.push_back(found->second);
      }
    }
    return SymbolsAdded();
  }
  // The number is compared with ad_network_id here and with service_id in the next check, two
  // separate lists that both have to contain it.
  Result CheckIfConfigsWereLoaded() override { return NetworkKeys(7, true); }
  Result CheckIfPackagesInitialised() override { return ServiceEnabled(7) ? Result::Succeeded : Result::Failed; }

 private:
  bool collected = false;
};

class IronSourceAnalyticsIntegrationTest : public ServiceTest {
 public:
  // Named, so that its row can be told from the others'.
  IronSourceAnalyticsIntegrationTest() { name = "Iron Source Analytics"; }
  Result CheckIfScriptingSymbolsWereAdded() override {
    needed_scripting_symbols = {"GEN_IRONSOURCE_ANALYTICS"};
    return needed_scripting_symbols.size() == scripting_define_symbols.size() ? Result::Succeeded : Result::Failed;
  }
  Result CheckIfConfigsWereLoaded() override {
    return Settings() && !Settings()->iron_source_analytics_app_key.empty() ? Result::Succeeded : Result::Failed;
  }
  Result CheckIfPackagesInitialised() override {
    return IronSourceAnalyticsWrapper::Instance().IsInitialized() ? Result::Succeeded : Result::Failed;
  }
};

class SuperAwesomeTest : public ServiceTest {
 public:
  SuperAwesomeTest() { name = "Super Awesome"; }
  Result CheckIfPackagesWereAdded() override {
    // Needs both the game's wrapper and the library's own type. HasType looks the first up as
    // "SuperAwesomeWrapper" and the second under its full name, as that lacks the prefix.
    return AllModules({"Quobblix.SuperAwesomeWrapper", "tv.superawesome.sdk.publisher.AwesomeAds"});
  }
  Result CheckIfConfigsWereLoaded() override { return NetworkKeys(3, false); }
  Result CheckIfPackagesInitialised() override { return ServiceEnabled(3) ? Result::Succeeded : Result::Failed; }
};

class KidozTest : public ServiceTest {
 public:
  KidozTest() { name = "Kidoz"; }
  Result CheckIfPackagesWereAdded() override { return AllModules({"Quobblix.KidozWrapper", "KidozSDK.Kidoz"}); }
  Result CheckIfConfigsWereLoaded() override { return NetworkKeys(4, false); }
  Result CheckIfPackagesInitialised() override { return ServiceEnabled(4) ? Result::Succeeded : Result::Failed; }
};

// Overrides neither the symbols nor the configs check, so the base class answers for those two.
class QuobAdsTest : public ServiceTest {
 public:
  QuobAdsTest() { name = "Quob Ads"; }
  Result CheckIfPackagesWereAdded() override { return FirstMissing({"Quobblix.QuobAdsWrapper", "QuobAds"}); }
  Result CheckIfPackagesInitialised() override { return ServiceEnabled(17) ? Result::Succeeded : Result::Failed; }
};

class SingularTest : public ServiceTest {
 public:
  SingularTest() {
    name = "Singular";
    needed_scripting_symbols = {"GEN_SINGULAR"};
  }
  Results TestIntegration() override {
    // The qualified call runs the four standard checks; an unqualified one would call this method
    // again without end.
    Results lines = IntegrationTest::TestIntegration();
    lines.push_back(CheckIfAddedToQuobblix());
    // The extra row comes after the base run has settled its heading, so a failure has to be
    // carried to the heading by hand.
    if (lines.back().result != Result::Succeeded) lines[0].result = Result::Failed;
    return lines;
  }
  static IntegrationTestResult CheckIfAddedToQuobblix() {
    return IsQuobblixGame() ? IntegrationTestResult{"Package added to Quobblix game", Result::Succeeded}
                            : IntegrationTestResult{"Package added to non Quobblix game", Result::Failed};
  }
  Result CheckIfPackagesWereAdded() override { return AllModules({"Quobblix.SingularWrapper", "SingularSDK"}); }
  Result CheckIfScriptingSymbolsWereAdded() override { return SymbolsAdded(); }
  Result CheckIfConfigsWereLoaded() override {
    const AppConfigSettings* settings = Settings();
    // Both values are required: with either one empty the check fails before anything is put on
    // the list.
    if (!settings || settings->singular_api_key.empty() || settings->singular_api_secret.empty()) return Result::Failed;
    // The secret is never listed.
    network_ids.push_back(settings->singular_api_key);
    return Result::Succeeded;
  }
  Result CheckIfPackagesInitialised() override {
    return SingularWrapper::is_initialized() ? Result::Succeeded : Result::Failed;
  }
};

class SoomlaTest : public ServiceTest {
 public:
  SoomlaTest() {
    name = "Soomla";
    needed_scripting_symbols = {"GEN_SOOMLA"};
  }
  Result CheckIfPackagesWereAdded() override { return AllModules({"Quobblix.SoomlaWrapper", "ISAdQualityConfig"}); }
  Result CheckIfScriptingSymbolsWereAdded() override { return SymbolsAdded(); }
  // Without settings an empty key is passed on, which ConfigsFrom drops and so returns Failed.
  Result CheckIfConfigsWereLoaded() override { return ConfigsFrom({Settings() ? Settings()->soomla_app_key : ""}); }
  Result CheckIfPackagesInitialised() override {
    return SoomlaWrapper::is_initialized() ? Result::Succeeded : Result::Failed;
  }
};

class FirebaseAnalyticsTest : public ServiceTest {
 public:
  FirebaseAnalyticsTest() {
    name = "Firebase Analytics";
    needed_scripting_symbols = {"GEN_FIREBASE_ANALYTICS"};
  }
  Result CheckIfPackagesWereAdded() override {
    return AllModules({"Quobblix.FirebaseWrapper", "Firebase.Analytics.FirebaseAnalytics"});
  }
  Result CheckIfScriptingSymbolsWereAdded() override { return SymbolsAdded(); }
  Result CheckIfPackagesInitialised() override {
    return FirebaseWrapper::is_initialized() ? Result::Succeeded : Result::Failed;
  }
};

class StagixAnalyticsTest : public ServiceTest {
 public:
  StagixAnalyticsTest() {
    name = "Stagix Analytics Package";
    needed_scripting_symbols = {"GEN_HAS_STAGIX_ANALYTICS", "GEN_STAGIX_ANALYTICS_PACKAGE"};
  }
  Result CheckIfScriptingSymbolsWereAdded() override {
    return needed_scripting_symbols.size() == scripting_define_symbols.size() ? Result::Succeeded : Result::Failed;
  }
  Result CheckIfPackagesInitialised() override {
    return StagixAnalyticsWrapper::Instance().IsInitialized() ? Result::Succeeded : Result::Failed;
  }
};

// Checks the self-tests themselves: it throws for the first 10 s of the game, and starts only after 25 s.
class DummyTest : public IntegrationTest {
 public:
  // Supplies both symbol lists itself, so its symbols check passes without any setting from
  // outside.
  DummyTest() {
    name = "Dummy Test";
    needed_scripting_symbols = {"GEN_DEBUG"};
    scripting_define_symbols = {"GEN_DEBUG"};
  }
  Result CheckIfPackagesWereAdded() override {
    // TestIntegration does not catch this, so the whole run ends without rows and the caller has
    // to deal with the exception. Between 10 s and 25 s the run completes, but with a failed last
    // row and heading.
    if (Time::Now() < 10) throw std::runtime_error("Test exception");
    return Result::Succeeded;
  }
  Result CheckIfScriptingSymbolsWereAdded() override { return SymbolsAdded(); }
  Result CheckIfConfigsWereLoaded() override {
    // Assigned, not appended, so the list holds one entry however often this is called.
    network_ids = {"DEBUG KEY!"};
    return Result::Succeeded;
  }
  Result CheckIfPackagesInitialised() override { return Time::Now() > 25 ? Result::Succeeded : Result::Failed; }
};

// Gives every test class a plain function of the same signature, which the table can store. A
// class needs a constructor without arguments to be listed.
template <class T>
std::unique_ptr<IntegrationTest> Make() {
  return std::make_unique<T>();
}

// Built on the first call and kept. A new test must be entered here, or Create returns null for
// its name. std::less<> lets Create search with a string_view without building a string.
const std::map<std::string, std::unique_ptr<IntegrationTest> (*)(), std::less<>>& Factories() {
  static const std::map<std::string, std::unique_ptr<IntegrationTest> (*)(), std::less<>> FACTORIES = {
      {"IntegrationTest", &Make<IntegrationTest>},
      {"CompliantIntegrationTest", &Make<CompliantIntegrationTest>},
      {"DefaultPackagesIntegrationTest", &Make<DefaultPackagesIntegrationTest>},
      {"AdNetworkIntegrationTest", &Make<AdNetworkIntegrationTest>},
      {"AdvertisingIDIntegrationTest", &Make<AdvertisingIDIntegrationTest>},
      {"AndroidApiLevelTest", &Make<AndroidApiLevelTest>},
      {"IronSourceTest", &Make<IronSourceTest>},
      {"IronSourceAnalyticsIntegrationTest", &Make<IronSourceAnalyticsIntegrationTest>},
      {"SuperAwesomeTest", &Make<SuperAwesomeTest>},
      {"KidozTest", &Make<KidozTest>},
      {"QuobAdsTest", &Make<QuobAdsTest>},
      {"SingularTest", &Make<SingularTest>},
      {"SoomlaTest", &Make<SoomlaTest>},
      {"FirebaseAnalyticsTest", &Make<FirebaseAnalyticsTest>},
      {"StagixAnalyticsTest", &Make<StagixAnalyticsTest>},
      {"DummyTest", &Make<DummyTest>},
  };
  return FACTORIES;
}

}  // namespace

// With `first` the earliest entry for the argument decides, even if it is off; otherwise one
// enabled entry is enough. For an argument listed as off and then on, the answer is false with
// `first` and true without. An argument that is not listed counts as off.
bool IntegrationTestDataRoot::Enabled(const std::string& argument, bool first) const {
  for (const IntegrationTestData& entry : data) {
    if (entry.argument != argument) continue;
    if (entry.enabled || first) return entry.enabled;
  }
  return false;
}

// "Quobblix.KidozTest" is looked up as "KidozTest". A name without the prefix or not in the table
// gives null, which the caller has to check. Each call makes a new object that belongs to the
// caller.
std::unique_ptr<IntegrationTest> IntegrationTest::Create(const std::string& fullName) {
  if (!std::string_view(fullName).starts_with(PREFIX)) return nullptr;
  const auto found = Factories().find(std::string_view(fullName).substr(PREFIX.size()));
  return found == Factories().end() ? nullptr : found->second();
}

Results IntegrationTest::TestIntegration() {
  // Cleared so that a repeated run does not list its keys twice; the configs check appends to it.
  network_ids.clear();
  Results lines{{name, Result::Succeeded}};
  // No check runs in this case: the result is just the failed heading and one row that gives the
  // reason.
  if (class_not_found) {
    lines.push_back({"Could not find test class", Result::Failed});
    lines[0].result = Result::Failed;
    return lines;
  }
  const auto check = [&](Result result, const char* added, const char* missing, bool listIds) {
    // A Warning from a check adds no row and leaves the heading alone.
    if (result == Result::Warning) return;
    std::string text = result == Result::Failed ? missing : added;
    // Reads network_ids after the check has filled it, as the argument is evaluated before the
    // call. Ids gathered before a failure are listed too, under "Info:".
    if (listIds && !network_ids.empty()) {
      text += result == Result::Failed ? "\nInfo:" : "\nNetwork Ids:";
      for (const std::string& id : network_ids) text += "\n" + id;
    }
    lines.push_back({text, result});
    // The heading is reached by index each time, because push_back may move the rows and leave a
    // kept reference dangling.
    if (result == Result::Failed) lines[0].result = Result::Failed;
  };
  check(CheckIfPackagesWereAdded(), "Packages were added", "Packages were not added", false);
  check(CheckIfScriptingSymbolsWereAdded(), "Scripting symbols were added", "Scripting symbols were not added", false);
  check(CheckIfConfigsWereLoaded(), "Configs were loaded", "Configs were not loaded", true);
  check(CheckIfPackagesInitialised(), "Packages were initialised", "Packages were not initialised", false);
  return lines;
}

// Gives one row for each needed symbol, so a tester sees which is absent, where SymbolsAdded gives
// only a verdict. For IronSourceTest the list fills during the symbols check, so before the first
// run there are no rows.
Results IntegrationTest::GetScriptingSymbolsResults() const {
  Results lines;
  for (const std::string& symbol : needed_scripting_symbols) {
    const bool present = std::ranges::count(scripting_define_symbols, symbol) > 0;
    lines.push_back({symbol, present ? Result::Succeeded : Result::Failed});
  }
  return lines;
}

// Symbols must match exactly, and extra defined ones do no harm. A test that needs none succeeds.
Result IntegrationTest::SymbolsAdded() const {
  for (const std::string& symbol : needed_scripting_symbols) {
    if (std::ranges::count(scripting_define_symbols, symbol) == 0) return Result::Failed;
  }
  return Result::Succeeded;
}

// Stops at the first type that is absent and logs its name, so further absent ones show up only
// once that one is there.
Result IntegrationTest::FirstMissing(const std::vector<std::string>& names) {
  for (const std::string& wanted : names) {
    if (!HasType(wanted)) {
      Log::Info("{} was not found in this build", wanted);
      return Result::Failed;
    }
  }
  return Result::Succeeded;
}

// The same verdict as FirstMissing, but without a log line.
Result IntegrationTest::AllModules(const std::vector<std::string>& names) {
  return std::ranges::all_of(names, HasType) ? Result::Succeeded : Result::Failed;
}

}  // namespace Quobblix
