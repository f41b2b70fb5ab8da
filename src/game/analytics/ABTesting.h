#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Singleton.h"

namespace Quobblix {

// Puts a new install into at most one of the configured tests, for good.
class ABTesting : public Singleton<ABTesting> {
 public:
  enum State { STATE_DISABLED, STATE_INITIALIZING, STATE_ENABLED };

  static void Init();
  static void Update();

  State state = STATE_DISABLED;
  int test_id = 0;
  int variant_id = 0;
  std::string variant_parameters;

 private:
  void AssignTest();
};

}  // namespace Quobblix

// The game's side: which of the tests that it knows this install is in.
class ABTestManager {
 public:
  // A member's value is its test's id in the configuration. No test is running at present.
  NAMED_MEMBER_ENUM(ABTests, None)

  struct ActiveTest {
    ABTests test;
    int variant;
  };

  static bool IsTestActive(ABTests test);
  // None when the install is in no test, or in one that is not listed above.
  static std::optional<ActiveTest> TryGetActiveABTest();
};
