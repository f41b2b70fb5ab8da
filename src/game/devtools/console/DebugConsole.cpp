/*
 * Opens a testers' console over the game once a screen corner is pressed often enough and the
 * right key is typed, then runs the commands typed into it. ActionButton counts the presses in a
 * static counter; DebugConsole::OnUpdate reads it, brings up the input line and starts its
 * countdown, and Submit opens the console, runs a command or closes. One instance is kept across
 * scenes, and the static methods that add commands, tabs and versions do nothing without it. The
 * open state is stored in SavedData, from which OnStart restores it.
 */
#include "game/devtools/console/DebugConsole.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/routines/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/crypto/Crypto.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/ads/core/AdServices.h"
#include "game/ads/quobads/QuobAdsWrapper.h"
#include "game/bridges/PackageVersions.h"
#include "game/bridges/SDKDebug.h"
#include "game/config/GameSettings.h"
#include "game/devtools/console/Console.h"
#include "game/devtools/console/ConsoleClock.h"
#include "game/devtools/console/ContentAds.h"
#include "game/devtools/console/ContentIntegrationTest.h"
#include "game/devtools/console/ContentSDKDebugging.h"
#include "game/devtools/console/ContentSavedData.h"
#include "game/devtools/console/ContentText.h"
#include "game/storage/SavedData.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(ActionButton)
REGISTER(Input)
REGISTER(DebugConsole)

int ActionButton::actions_couted = 0;

namespace {

// The house-ad network's way into the console's tabs.
class Tabs : public IDebugConsoleTabs {
 public:
  void RemoveTab(const std::string& name) override { DebugConsole::RemoveTab(name); }
  void AddTab(const std::string& name, const std::string& templatePath) override {
    DebugConsole::AddTab(name, Resources::Load<Template>(templatePath));
  }
};

// Null tells the caller that there is no console now. The static object keeps no state of its own,
// so its pointer stays valid for the whole run.
IDebugConsoleTabs* ConsoleTabs() {
  static Tabs tabs;
  return DebugConsole::Current() ? &tabs : nullptr;
}

}  // namespace

// The count is static and outlives a scene's corner, so a new corner starts it from zero.
void ActionButton::OnStart() { Reset(); }

namespace {

// The corner whose area the input keeps: a second console, on its way out as a duplicate, leaves it alone.
Ref<ActionButton>& Claimant() {
  static Ref<ActionButton> claimant;
  return claimant;
}

}  // namespace

void ActionButton::OnEnable() {
  Claimant() = Ref<ActionButton>(*this);
  ::Input::Claim([corner = Ref<GameObject>(Object())](Vec2 place) {
    // The digest is asked for at each press: while the settings hold none that is well formed, the
    // corner claims nothing and the count can't grow.
    return corner && DebugConsole::CanOpen() && RectTransform::Of(*corner).ContainsScreenPoint(place);
  });
}

void ActionButton::OnDisable() {
  // If corner B was enabled after corner A, the claim is B's, and disabling A must not drop it.
  if (Claimant() != this) return;
  Claimant() = nullptr;
  ::Input::Claim(nullptr);
}

void ActionButton::OnUpdate() {
  // The presses of the corner are not among the touches: any that is, came down somewhere else.
  if (::Input::PointerWentDown()) actions_couted = 0;
  // Added after the reset, so a press elsewhere and one on the corner in the same update leave 1,
  // not 0.
  actions_couted += ::Input::ClaimedPresses();
}

namespace {

// 128 lowercase hex digits, the length of a SHA-512 hash at four bits a digit. One capital letter
// is enough to fail.
bool IsDigest(const std::string& key) {
  return key.size() == 128 &&
         std::ranges::all_of(key, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

// The shape is tested first, so a missing or malformed key matches no text at all. The whole text
// is hashed, spaces included.
bool DebugConsole::MatchesKey(const std::string& text, const std::string& key) {
  return IsDigest(key) && Crypto::Sha512Hex(text) == key;
}

bool DebugConsole::CanOpen() { return IsDigest(GameSettings::Current().consoleAccessDigest); }

void DebugConsole::AddCommand(const std::string& _name, const std::string& _description,
                              DebugConsoleCommand::CommandCallback _callback, bool _enable_on_locked_console) {
  const Ref<DebugConsole> self = Current();
  if (!self) return;
  // This list gets a copy and must be filled first, because the next line moves the callback away.
  // Commands listed here also run from the input line while the console is closed.
  if (_enable_on_locked_console) self->locked_command_list[_name] = {_name, _description, _callback};
  self->command_list[_name] = {_name, _description, std::move(_callback)};
}

Ref<GameObject> DebugConsole::AddTab(const std::string& _name, const Asset<Template>& tab) {
  return Current() ? Instance().console->AddTab(_name, tab) : nullptr;
}

void DebugConsole::RemoveTab(const std::string& _name) {
  if (Current()) Instance().console->RemoveTab(_name);
}

void DebugConsole::AddSDKVersion(const std::vector<PackageVersion>* _package_versions) {
  if (!_package_versions || !Current()) return;
  std::string text;
  for (const PackageVersion& version : *_package_versions) text += version.ToString() + "\n";
  Instance().console->LogVersion(text);
}

void DebugConsole::OnCreate() {
  // A duplicate stops here, before it makes tabs or takes over the listeners.
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  const auto tab = [this](const std::string& name, const Asset<Template>& source) {
    const Ref<GameObject> made = console->AddTab(name, source);
    const Ref<ContentText> text = made->GetComponentInChildren<ContentText>(Inactive::Include);
    if (text) text->SetWindow(console);
    return made;
  };
  // In the order of the tab bar.
  if (adsTab) console->content_ads = tab("Ads", adsTab)->GetComponentInChildren<ContentAds>(Inactive::Include);
  console->content_versions = tab("Versions", versionsTab)->GetComponentInChildren<ContentText>(Inactive::Include);
  console->content_logs = tab("Logs", logsTab)->GetComponentInChildren<ContentText>(Inactive::Include);
  // The ads, stats, integration test and saved data tabs are optional; without a template their
  // content pointer isn't set here. The others are made unconditionally, and Init below relies on
  // the SDK debugging one.
  if (statsTab)
    console->content_stats = tab("Stats", statsTab)->GetComponentInChildren<ContentStats>(Inactive::Include);
  console->content_sdk_debugging =
      tab("SDK Debugging", sdkDebuggingTab)->GetComponentInChildren<ContentSDKDebugging>(Inactive::Include);
  console->content_sdk_debugging_logs =
      tab("SDK Debugging Logs", sdkDebuggingLogsTab)->GetComponentInChildren<ContentText>(Inactive::Include);
  if (integrationTestsTab) {
    console->content_integration_tests = tab("Integration tests", integrationTestsTab)
                                             ->GetComponentInChildren<ContentIntegrationTest>(Inactive::Include);
  }
  if (savedDataTab) {
    console->content_saved_data =
        tab("Saved Data", savedDataTab)->GetComponentInChildren<ContentSavedData>(Inactive::Include);
  }
  console->content_sdk_debugging->Init();
  // The listeners capture no instance: they look up the current console at each call, and the ads
  // tab may be absent.
  AdServices::CompletedAdListener = [](const std::string& network, const std::string& type, bool rewarded) {
    UpdateLastAdInfo(network, type, rewarded);
  };
  AdPrivacy::ChangedListener = [] {
    if (Current() && Instance().console->content_ads) Instance().console->content_ads->UpdateInfo();
  };
  QuobAdsWrapper::FindConsole = [] { return ConsoleTabs(); };
  const std::vector<PackageVersion> versions = PackageVersions::Init();
  if (!versions.empty()) AddSDKVersion(&versions);
}

void DebugConsole::OnDestroy() {
  // Only the current console unhooks, so a duplicate being destroyed leaves the live one's
  // listeners in place.
  if (Current() != this) return;
  SDKDebug::Instance().console_active = false;
  AdServices::CompletedAdListener = nullptr;
  AdPrivacy::ChangedListener = nullptr;
  // A function that returns null, not an empty one, so it can still be called once the console is
  // gone.
  QuobAdsWrapper::FindConsole = [] { return nullptr; };
}

void DebugConsole::UpdateLastAdInfo(const std::string& _ad_network, const std::string& _ad_type, bool _reward_given) {
  if (!Current() || !Instance().console->content_ads) return;
  Instance().console->content_ads->UpdateLastAdInfo("Last completed ad info:\nAd network: " + _ad_network +
                                                    "\nAd type: " + _ad_type +
                                                    "\nReward given: " + (_reward_given ? "True" : "False") + "\n");
}

void DebugConsole::OnStart() {
  AddCommand(
      "close", "Closes console", [this](const std::string& line) { Close(line); }, false);
  AddCommand(
      "help", "List of all commands", [this](const std::string& line) { Help(line); }, false);
  input_field->onEndEdit.Add(this, &DebugConsole::Submit);
  // The fields are reset by hand, since Close() would store 0 and wipe the state read below.
  // Show() returns early unless consoleActive is false.
  consoleActive = false;
  input_active = false;
  input_timeout = 0;
  SetShown(false);
  input->SetActive(false);
  if (SavedData::GetInt(KEY_SAVED_STATE) > 0) {
    Show();
    input->SetActive(true);
  }
}

void DebugConsole::OnEnable() {
  if (Current() == this) console->StartCapture();
}

void DebugConsole::OnDisable() { console->StopCapture(); }

void DebugConsole::OnUpdate() {
  console->TakeLines();
  KeepStateStored();
  if (consoleActive) UpdateGameInfo();
  // Close() clears input_active, after which a new run of presses can bring the line up again.
  if (!input_active && ActionButton::actions_couted >= CLICK_THRESHOLD) {
    ActionButton::Reset();
    input->SetActive(true);
    input_field->Activate();
    input_active = true;
    input_timeout = INPUT_ACTIVATION_LIMIT;
  }
  // The countdown runs only while the line waits for a key; once the console is open, it stays
  // until closed.
  if (input_active && !consoleActive) {
    input_timeout -= Time::UnscaledDelta();
    if (input_timeout <= 0) Close();
  }
}

void DebugConsole::KeepStateStored() {
  // Whether the console is open belongs to this device, not to the game in the store: a snapshot loaded or a reset
  // brings the store the state of another moment, and a close while the store is held after one would be dropped.
  static const std::string key = KEY_SAVED_STATE;
  // Nothing is lost by skipping: the comparison is made again at each update, and the first one
  // after the hold writes the state.
  if (SavedData::IsHeld() || SavedData::IsSealed()) return;
  const int open = consoleActive ? 1 : 0;
  // Written only on a difference, not every frame. If a loaded snapshot brings 0 while the console
  // is open, the next update puts 1 back.
  if (SavedData::GetInt(key) != open) SavedData::SetInt(key, open);
}

void DebugConsole::UpdateGameInfo() {
  const float frame = Time::UnscaledDelta();
  // A zero frame time gives 0 rather than a division by zero. The fraction is cut off: 0.016 s
  // gives 62.5, shown as 62.
  const int fps = frame > 0 ? static_cast<int>(1 / frame) : 0;
  txtGameInfo->SetText(fmt::format("Game ID: {}, v: {}\nScene ID: {}\nCurrent time: {}   FPS: {:<3}",
                                   GameSettings::Current().bundleId, AppInfo::VERSION, ActiveSceneName(),
                                   LocalTimeText(), fps));
}

void DebugConsole::Submit(const std::string& text) {
  input_field->SetText("");
  // "add_coins 500" gives the word "add_coins", while the callback gets the full line and reads
  // its own arguments. Without a space the word is the whole text; with a leading space it is
  // empty.
  const std::string word = text.substr(0, text.find(' '));
  if (consoleActive) {
    if (word.empty()) return;
    if (const DebugConsoleCommand* command = command_list.Find(word)) return command->commandCallback(text);
    return WriteRow("Command '" + word + "' not found, use 'help' to get all commands");
  }
  // The key goes before the commands of the closed console. After such a command the line stays up
  // until its countdown ends; any other text closes it.
  if (MatchesKey(text, GameSettings::Current().consoleAccessDigest)) return Show();
  if (const DebugConsoleCommand* command = locked_command_list.Find(word); command && !word.empty()) {
    return command->commandCallback(text);
  }
  Close();
}

void DebugConsole::WriteRow(const std::string& text) {
  if (console->content_logs) console->content_logs->AddLog(text, Console::LOG_MESSAGE);
}

void DebugConsole::Help(const std::string&) {
  std::string text = "List of all available commands:";
  for (const auto& [word, command] : command_list) text += "\n'" + word + "' - " + command.description;
  WriteRow(text);
}

// Leaves the input line and input_active alone: Submit has the line up already, and OnStart turns
// it on itself.
void DebugConsole::Show() {
  if (consoleActive) return;
  consoleActive = true;
  SetShown(true);
  SavedData::SetInt(KEY_SAVED_STATE, 1);
}

// Serves as the "close" command, the timeout and the answer to a wrong key, so it resets
// everything, presses included, even if the console never opened.
void DebugConsole::Close(const std::string&) {
  ActionButton::Reset();
  consoleActive = false;
  input_active = false;
  SetShown(false);
  input->SetActive(false);
  SavedData::SetInt(KEY_SAVED_STATE, 0);
}

// SDKDebug's flag follows the visible state here, so showing or hiding by another way would leave
// it stale.
void DebugConsole::SetShown(bool shown) {
  consoleContainer->SetActive(shown);
  console->Object().SetActive(shown);
  SDKDebug::Instance().console_active = shown;
}

}  // namespace Quobblix::Utils::Debug::Console
