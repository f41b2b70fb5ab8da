/*
 * Links a service's row with that service's rows in the log through two shared lists. A service
 * row reads the test mode once, in Init; each press then flips its own copy, hands it to SDKDebug
 * and shows or hides the matching log rows. A log row takes its first visibility from the service
 * rows already listed and stays hidden if there is none.
 */
#include "game/devtools/console/SDKDebuggingEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Quobblix::Utils::Debug::Console {
namespace {

constexpr Color ENABLED_COLOR{0, 1, 0};
constexpr Color DISABLED_COLOR{1, 0, 0};

struct Rows : Singleton<Rows> {
  std::vector<Ref<SDKDebuggingEntry>> services;
  std::vector<Ref<SDKDebuggingLogEntry>> logs;
};

}  // namespace

REGISTER(SDKDebuggingEntry)
REGISTER(SDKDebuggingLogEntry)

void SDKDebuggingEntry::Init(SDKDebug::ServiceName service) {
  Rows::Instance().services.emplace_back(this);
  filter = service;
  isEnabled = SDKDebug::IsServiceInTestMode(service);
  textTitle->SetText(EnumName(service));
  Refresh();
  btn->onClick.Add(this, &SDKDebuggingEntry::ToggleTestMode);
}

void SDKDebuggingEntry::ToggleTestMode() {
  isEnabled = !isEnabled;
  SDKDebug::SetTestMode(filter, isEnabled);
  Refresh();
  auto& logs = Rows::Instance().logs;
  // Null Refs go first, because the loop dereferences without a check.
  std::erase(logs, Ref<SDKDebuggingLogEntry>());
  for (const Ref<SDKDebuggingLogEntry> log : logs) {
    if (log->Filter() == filter) log->Object().SetActive(isEnabled);
  }
}

void SDKDebuggingEntry::Refresh() {
  textButton->SetText(isEnabled ? "Enabled" : "Disabled");
  img->SetColor(isEnabled ? ENABLED_COLOR : DISABLED_COLOR);
}

void SDKDebuggingLogEntry::Init(SDKDebug::ServiceName service) {
  filter = service;
  bool shown = false;
  for (const Ref<SDKDebuggingEntry> row : Rows::Instance().services) {
    // If a service has several rows, the last one listed decides.
    if (row && row->Filter() == service) shown = row->IsInTestMode();
  }
  Object().SetActive(shown);
  Rows::Instance().logs.emplace_back(this);
}

}  // namespace Quobblix::Utils::Debug::Console
