/*
 * Fills and runs a console tab of text rows. AddLog makes a row from the template, drops the
 * oldest rows past the limit and follows the newest one if the reader is already near the bottom.
 * Rows enter a registry shared by the text tabs, and copying or saving collects its text from
 * there, split by the debug flag and not by tab. A tab marked for the services' log also empties
 * the queue of SDKDebug into rows, when it is enabled and on each update. After that, every late
 * update turns off the text of rows that lie outside the view.
 */
#include "game/devtools/console/ContentText.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/routines/Time.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/window/Clipboard.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/ads/core/AdServices.h"
#include "game/bridges/SDKDebug.h"
#include "game/config/AppConfig.h"
#include "game/config/GameSettings.h"
#include "game/devtools/console/Console.h"
#include "game/devtools/console/ConsoleClock.h"
#include "game/devtools/console/ContentSDKDebugging.h"
#include "game/devtools/console/SDKDebuggingEntry.h"
#include "game/storage/FileWrapper.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(LogEntry)
REGISTER(ContentText)

namespace {

// A row enters this list in Init and not at construction, so one that has not been initialised is
// missing from copied and saved logs.
struct Rows : Singleton<Rows> {
  std::vector<Ref<LogEntry>> instances;
};

}  // namespace

// A row destroyed before it ever came on screen is not told: its reference is empty by then.
const std::vector<Ref<LogEntry>>& LogEntry::Instances() {
  // Empty references are purged first, then the live vector itself is returned. Making or
  // destroying rows while looping over it would invalidate the loop.
  std::erase(Rows::Instance().instances, Ref<LogEntry>());
  return Rows::Instance().instances;
}

// Call this once for a row, since each call adds another registry entry and its text would then be
// copied twice.
void LogEntry::Init(std::string full, bool debug_log) {
  Rows::Instance().instances.emplace_back(this);
  full_text = std::move(full);
  is_debug_log = debug_log;
  // Without a line break, find returns npos and substr keeps the whole text. A first line of 130
  // characters becomes its first 100 and "...", 103 in all.
  short_text = full_text.substr(0, full_text.find('\n'));
  if (short_text.size() > SHORT_LENGTH) short_text = short_text.substr(0, SHORT_LENGTH) + "...";
  text->SetText(short_text);
  button->onClick.Add(this, &LogEntry::Toggle);
  if (copy_button) copy_button->onClick.Add(this, &LogEntry::CopyToClipboard);
}

void LogEntry::DrawIfInside(const Rect& view, const View& canvas) {
  // The box starts inside out, so the first corner sets both ends and the others can only widen
  // it. Taking all corners keeps the box right for a turned canvas too.
  Vec2 min(Math::INFINITE), max(-Math::INFINITE);
  for (const Vec3& corner : RectTransform::Of(Object()).WorldCorners()) {
    const Vec2 pixel = canvas.WorldToPixel(corner);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  const bool inside = Rect::FromMinMax(min, max).Overlaps(view);
  // Compared first, so that SetEnabled runs on a change and not for every row in every frame.
  if (text->IsEnabled() != inside) text->SetEnabled(inside);
  if (copy_button_text && copy_button_text->IsEnabled() != inside) copy_button_text->SetEnabled(inside);
}

void LogEntry::Toggle() {
  show_full = !show_full;
  text->SetText(show_full ? full_text : short_text);
  // The new text may need another height while the width stays the same, so the width test in
  // OnUpdate would miss it without this flag.
  update_size = true;
}

void LogEntry::CopyToClipboard() {
  if (copy_button_text) copy_button_text->SetText("Coppied!");
  Clipboard::SetText(full_text);
  coppy_button_timer = COPIED_SECONDS;
}

void LogEntry::OnUpdate() {
  if (coppy_button_timer > 0) {
    // Unscaled time keeps the countdown running while the game's own time is slowed or stopped,
    // and the cap limits how much of it one long frame can use up.
    coppy_button_timer -= std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    if (coppy_button_timer <= 0 && copy_button_text) copy_button_text->SetText("Copy");
  }
  RectTransform& own = RectTransform::Of(Object());
  // An exact comparison of floats works here because fitted_width is a plain copy of the width
  // last seen. It differs once the layout gives the row another width.
  if (update_size || own.Width() != fitted_width) {
    update_size = false;
    fitted_width = own.Width();
    own.SetHeight(text->PreferredHeight() + 10);
  }
}

void LogEntry::OnDestroy() { std::erase(Rows::Instance().instances, Ref<LogEntry>(this)); }

void ContentText::OnStart() {
  if (stop_button) stop_button->onClick.Add(this, &ContentText::ChangePauseState);
  if (copy_button) copy_button->onClick.Add(this, [this] { CopyLogs(isSDKLogs); });
  if (save_button) save_button->onClick.Add(this, [this] { SaveLogs(isSDKLogs); });
  RefreshPauseLabel();
}

void ContentText::AddLog(const std::string& text, int color, int filter) {
  const MakingRow making;
  const Ref<LogEntry> entry = Instantiate<LogEntry>(row, {.parent = transform_content_list});
  if (!log_colors.empty()) {
    if (const auto graphic = entry->Object().GetComponentInChildren<Text>()) {
      // Clamped to the list: with three colours, 7 picks the last one and -1 the first.
      graphic->SetColor(log_colors[static_cast<size_t>(std::clamp(color, 0, int(log_colors.size()) - 1))]);
    }
  }
  // A filter of 0 or more is the number of a service. It adds the filter component here and marks
  // the row as a debug log below; NO_FILTER, being -1, does neither.
  if (filter >= 0) {
    entry->Object().AddComponent<SDKDebuggingLogEntry>()->Init(static_cast<SDKDebug::ServiceName>(filter));
  }
  entry->Init(text, filter >= 0);
  // Trimmed as rows arrive, shown or not, so that a console nobody opens stays small.
  while (transform_content_list->ChildCount() > std::max(1, rows_limit)) {
    // The loop counts the children again after this, so the row must be gone at once: with a
    // delayed destruction the count would not fall and the loop would not end. At least one row
    // stays, even with a limit of 0.
    transform_content_list->Child(0).DestroyNow();
  }
  // Turns 40 units of height into a share of the view: for a height of 800 it is 0.05. A tab not
  // yet laid out has height 0, which must not be divided by.
  const float threshold = rt->Height() > 0 ? 40 / rt->Height() : 0;
  if (scrollRect->NormalizedPosition().y <= threshold) JumpToBottom();
}

void ContentText::JumpToBottom() {
  scrollRect->SetNormalizedY(0);
  // A new row fits its height in a later update and so makes the list longer. Setting the position
  // again for three updates keeps the view at the end meanwhile.
  shouldScrollDown = 3;
}

void ContentText::OnEnable() {
  if (isSDKLogs) DrainSDKQueue();
  JumpToBottom();
  scrollRect->SetNormalizedX(0);
}

void ContentText::OnUpdate() {
  if (isSDKLogs) DrainSDKQueue();
  if (shouldScrollDown > 0) {
    --shouldScrollDown;
    scrollRect->SetNormalizedY(0);
  }
}

// The rows share the list's canvas, which is found once a frame rather than by each of them.
void ContentText::OnLateUpdate() {
  const Rect view = scrollRect->Viewport().ScreenRect();
  const Ref<Canvas> canvas = transform_content_list->GetComponentInParent<Canvas>();
  const View seen = canvas ? canvas->GetView() : View::OfPixels(Screen::Size());
  for (const Ref<GameObject>& child : transform_content_list->Children()) {
    if (const auto entry = child->GetComponent<LogEntry>()) entry->DrawIfInside(view, seen);
  }
}

void ContentText::DrainSDKQueue() {
  auto& queue = SDKDebug::Instance().logQueue;
  while (!queue.empty()) {
    // Copied before pop_back, which destroys the element that a reference would point to.
    const SDKDebug::SDKLog record = queue.back();
    queue.pop_back();
    const DateTime& d = record.date;
    // The message comes before the date because a shortened row shows the first line alone.
    AddLog(fmt::format("{}\n{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}\n", record.message, d.Year(), d.Month(), d.Day(),
                       d.Hour(), d.Minute(), d.Second(), d.Millisecond()),
           0, static_cast<int>(record.service_name));
  }
}

void ContentText::ChangePauseState() {
  if (window) window->SetLogsActive(!window->LogsActive());
  RefreshPauseLabel();
}

void ContentText::RefreshPauseLabel() {
  if (stop_button_text && window) stop_button_text->SetText(window->LogsActive() ? "Pause Logs" : "Continue Logs");
}

std::string ContentText::GetDebugLogsText() {
  std::string text;
  // The registry spans the tabs, which is why this can be static. Rows already trimmed have left
  // it and are not in the text.
  for (const Ref<LogEntry>& entry : LogEntry::Instances()) {
    if (entry && entry->IsDebugLog()) text += entry->FullText() + "\n";
  }
  return text;
}

std::string ContentText::GetLogsText() {
  if (window) {
    // These lines go through the console before the loop below starts, so any rows they add are in
    // the collected text and do not change the list while it is being walked.
    const auto status = [this](const std::string& line) { window->HandleLog(line, "", Console::LOG_MESSAGE); };
    if (AppConfig::IsLoaded() && AppConfig::Instance().settings) {
      const auto& settings = *AppConfig::Instance().settings;
      const auto said = [](bool value) { return value ? "True" : "False"; };
      status(std::string("AppConfig.settings.ads_enabled: ") + said(settings.ads_enabled));
      status(std::string("AppConfig.settings.rewarded_ads_enabled: ") + said(settings.rewarded_ads_enabled));
      status(std::string("AppConfig.settings.interstitial_ads_enabled: ") + said(settings.interstitial_ads_enabled));
    }
    status("AdServices.state: " + std::to_string(static_cast<int>(AdServices::Instance().state)));
  }
  std::string text;
  for (const Ref<LogEntry>& entry : LogEntry::Instances()) {
    if (entry && !entry->IsDebugLog()) text += entry->FullText() + "\n";
  }
  return text;
}

void ContentText::CopyLogs(bool debug_logs) {
  Clipboard::SetText(debug_logs ? GetDebugLogsText() : GetLogsText());
  // Logged after the text was taken, so this line is not part of the copy.
  Log::Info("Logs were coppied");
}

void ContentText::SaveLogs(bool debug_logs) {
  const std::string text = debug_logs ? GetDebugLogsText() : GetLogsText();
  const DateTime now = DateTime::Now();
  const std::string name = fmt::format("_{}_{:02}:{:02}{}.txt", GameSettings::Current().bundleId, now.Hour(),
                                       now.Minute(), debug_logs ? "_sdk_logs" : "_logs");
  const FilePath path = DataFolder::Path() / name;
  // The path is captured by value and the tab not at all, so the callback can still run after this
  // method has returned or the tab is gone.
  FileWrapper::WriteFileAsync(path, text, [path](FileTaskCode code) {
    if (code == FileTaskCode::Success) {
      Log::Info("Logs were saved in: {}", path.string());
    } else {
      Log::Warning("The logs could not be saved in {}", path.string());
    }
  });
}

}  // namespace Quobblix::Utils::Debug::Console
