#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/devtools/integration/IntegrationTest.h"

namespace Quobblix {

// Runs the build's self-tests a few seconds after the start and again at doubling intervals, until all pass, and
// shows their lines in the console's "Integration tests" tab.
class IntegrationTestController : public Component {
 public:
  static constexpr float FIRST_WAIT = 5;

  const std::vector<std::unique_ptr<IntegrationTest>>& Tests() const { return integration_tests; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void GetTests();
  void RunCycle();
  // Hands lines to the tab, when the console has one.
  static void Show(const IntegrationTest::Results& lines);

  std::vector<std::unique_ptr<IntegrationTest>> integration_tests;
  // Lines to show in place of the tests when their list cannot be read.
  IntegrationTest::Results missing_list;
  float timer = FIRST_WAIT;
  float next_timer = 10;
  bool all_tests_passed = false;
  int cycles = 0;
  DESIGNER_FIELDS(IntegrationTestController, Component)
  SHOWN_STATE(timer, all_tests_passed, cycles)
};

}  // namespace Quobblix
