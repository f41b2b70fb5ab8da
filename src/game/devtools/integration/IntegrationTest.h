#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/reflect/Fields.h"

namespace Quobblix {

// One line of a self-test: the first of a test's lines is its header and carries the test's result.
struct IntegrationTestResult {
  enum class Result { Succeeded, Warning, Failed };
  std::string text;
  Result result = Result::Succeeded;
};

struct IntegrationTestData {
  std::string argument;
  std::string test_class;
  bool enabled = false;
  RECORD_FIELDS(argument, test_class, enabled)
};

struct IntegrationTestDataRoot {
  std::vector<IntegrationTestData> data;
  RECORD_FIELDS(data)
  // True when some entry with that argument is enabled; `first` looks at the first such entry only.
  bool Enabled(const std::string& argument, bool first = false) const;
};

// The list of self-tests that a build runs, as JSON text.
class IntegrationTestList : public Resource {
 public:
  static constexpr const char* PATH = "Quobblix/integration_tests";
  std::string json;
  DESIGNER_FIELDS(IntegrationTestList, Resource, json)
};

// Checks, in the running game, that an outside service the build depends on is there, configured and started.
class IntegrationTest {
 public:
  using Results = std::vector<IntegrationTestResult>;
  using Result = IntegrationTestResult::Result;

  virtual ~IntegrationTest() = default;

  // A test of that full name ("Quobblix." and the class), or none.
  static std::unique_ptr<IntegrationTest> Create(const std::string& fullName);

  virtual Results TestIntegration();
  virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
  virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
  virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
  virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }
  Results GetScriptingSymbolsResults() const;

  std::string name;
  bool class_not_found = false;
  // The symbols that this build was made with: none of the outside services' libraries.
  std::vector<std::string> scripting_define_symbols;
  std::vector<std::string> needed_scripting_symbols;
  std::vector<std::string> network_ids;
  std::shared_ptr<const IntegrationTestDataRoot> integration_data;

 protected:
  // Failed at the first of the names that no component of this build has, which goes to the log.
  static Result FirstMissing(const std::vector<std::string>& names);
  // Failed when any of the names is in no module of the build.
  static Result AllModules(const std::vector<std::string>& names);
  Result SymbolsAdded() const;
};

}  // namespace Quobblix
