#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/building/Template.h"

class InputField;
class Text;

namespace Quobblix {
struct PackageVersion;
}

namespace Quobblix::Utils::Debug::Console {

class Console;

// A word of the command line and what it does with the whole line.
struct DebugConsoleCommand {
  using CommandCallback = std::function<void(const std::string& _full_command)>;

  std::string command;
  std::string description;
  CommandCallback commandCallback;
};

// An invisible rectangle that counts presses in a row: a press anywhere else starts the count again. Where the console
// can be opened at all, its presses are its own and never reach the game below; elsewhere it counts none.
class ActionButton : public Component {
 public:
  static int actions_couted;
  static void Reset() { actions_couted = 0; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  DESIGNER_FIELDS(ActionButton, Component)
};

// The text field's object: the unlock field and the command line in one.
class Input : public Component {
 public:
  void SetActive(bool _state) { Object().SetActive(_state); }

 private:
  DESIGNER_FIELDS(Input, Component)
};

// The hidden console for testers. Seven presses in a row on the hidden corner bring up a field for 15 seconds; the
// access code typed there opens the window, which stays open, also at the next start, until "close".
class DebugConsole : public Component, public SingleInstance<DebugConsole> {
 public:
  static constexpr const char* KEY_SAVED_STATE = "debug_console_enabled";
  static constexpr int CLICK_THRESHOLD = 7;
  static constexpr double INPUT_ACTIVATION_LIMIT = 15;

  static void AddCommand(const std::string& _name, const std::string& _description,
                         DebugConsoleCommand::CommandCallback _callback, bool _enable_on_locked_console);
  static Ref<GameObject> AddTab(const std::string& _name, const Asset<Template>& tab);
  static void RemoveTab(const std::string& _name);
  static void AddSDKVersion(const std::vector<PackageVersion>* _package_versions);
  static void UpdateLastAdInfo(const std::string& _ad_network, const std::string& _ad_type, bool _reward_given);
  // True for the digest of the text: a digest that is empty or not 128 lowercase hexadecimal digits matches nothing.
  static bool MatchesKey(const std::string& text, const std::string& key);
  // Whether the settings hold a digest that some code can match: without one, the hidden corner does nothing.
  static bool CanOpen();

  bool console_active() const { return consoleActive; }
  Ref<Console> Window() const { return console; }
  bool InputActive() const { return input_active; }
  void Show();
  void Close(const std::string& _command = "");
  // What the field hands over when the tester is done with it.
  void Submit(const std::string& text);
  // Adds a row to the "Logs" tab in the colour of ordinary messages, paused or not.
  void WriteRow(const std::string& text);

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Help(const std::string& _full_command);
  void UpdateGameInfo();
  // Stores whether the window is open wherever the store says otherwise, once the store takes changes.
  void KeepStateStored();
  void SetShown(bool shown);

  Ref<Input> input;
  Ref<Console> console;
  Ref<InputField> input_field;
  Ref<GameObject> consoleContainer;
  Ref<Text> txtGameInfo;
  Asset<Template> adsTab;
  Asset<Template> versionsTab;
  Asset<Template> logsTab;
  Asset<Template> sdkDebuggingTab;
  Asset<Template> sdkDebuggingLogsTab;
  Asset<Template> statsTab;
  Asset<Template> integrationTestsTab;
  Asset<Template> savedDataTab;

  OrderedMap<std::string, DebugConsoleCommand> command_list;
  OrderedMap<std::string, DebugConsoleCommand> locked_command_list;
  bool consoleActive = false;
  bool input_active = false;
  double input_timeout = 0;
  DESIGNER_FIELDS(DebugConsole, Component, input, console, input_field, consoleContainer, txtGameInfo, adsTab,
                  versionsTab, logsTab, statsTab, sdkDebuggingTab, sdkDebuggingLogsTab, integrationTestsTab,
                  savedDataTab)
  SHOWN_STATE(consoleActive, input_active, input_timeout)
};

}  // namespace Quobblix::Utils::Debug::Console
