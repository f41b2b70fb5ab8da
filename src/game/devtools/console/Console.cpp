/*
 * Runs the console's window: it makes tabs with their buttons, fits the bar to the canvas and
 * brings the engine's log into a tab. A log line travels in two steps: the listener stores it
 * under a lock on the thread that logged, and TakeLines later empties the store and passes the
 * lines to HandleLog. Adding a tab, removing one and a new canvas width all lead to UpdateSizes,
 * which derives the layout afresh. The two helper components look at the screen's shape each frame
 * and act only when it changes.
 */
#include "game/devtools/console/Console.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/devtools/console/ConsoleClock.h"
#include "game/devtools/console/ContentText.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(Console)
REGISTER(ConsoleScaler)
REGISTER(ConsoleSplit)

namespace {

// Levels other than error and warning become plain messages. The assert and exception types never
// come from here.
Console::LogType LogTypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return Console::LOG_ERROR;
    case LogLevel::Warning: return Console::LOG_WARNING;
    default: return Console::LOG_MESSAGE;
  }
}

}  // namespace

void Console::OnCreate() {
  if (tabs_toggle) {
    if (const auto toggle = tabs_toggle->GetComponent<Button>()) toggle->onClick.Add(this, &Console::ShowHideButtons);
  }
  UpdateSizes(false);
  HideAllTabs();
}

// A window that changes its width, as a desktop one may, gets the bar laid out again to fit.
void Console::OnUpdate() {
  if (parent_canvas->Width() != laidOutWidth) UpdateSizes(false);
}

// Capture runs from the start, open or closed: a tester who opens the console later sees what came before.
void Console::StartCapture() {
  // The listener holds the store weakly and does not touch the console itself, so a line logged on
  // another thread after the console has gone is dropped.
  std::weak_ptr<Capture> into = capture;
  listener = std::make_shared<::Log::Listener>([into](LogLevel level, std::string_view message) {
    // A line logged while a row is being made would itself ask for a row, and so on without end.
    if (IsMakingRow()) return;
    if (const auto kept = into.lock()) {
      const std::lock_guard guard(kept->lock);
      // The text is copied, because the view may point at memory that is gone by the time the main
      // thread reads it.
      kept->lines.push_back({level, std::string(message)});
    }
  });
}

void Console::TakeLines() {
  std::vector<Line> taken;
  {
    // The lock is held just for the swap. Rows are made after it is released, so logging threads
    // do not wait for them.
    const std::lock_guard guard(capture->lock);
    taken.swap(capture->lines);
  }
  // Only the newest lines would survive the tab's trim: the older ones need no row at all.
  const size_t limit = content_logs ? static_cast<size_t>(std::max(0, content_logs->RowsLimit())) : 0;
  // With a limit of 100 and 130 lines waiting, the first 30 are skipped. Without a logs tab the
  // limit is 0 and the lines are dropped.
  const size_t first = taken.size() > limit ? taken.size() - limit : 0;
  for (size_t i = first; i < taken.size(); ++i) HandleLog(taken[i].text, "", LogTypeOf(taken[i].level));
}

void Console::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
  // TakeLines has emptied the store by now, so lines that arrive while capture is paused are lost,
  // not kept for later.
  if (!logsActive || !content_logs) return;
  // The scene and the time are those of the moment the row is made, not of the moment the line was
  // logged.
  content_logs->AddLog(logString + "\n" + stackTrace + ActiveSceneName() + "\n" + LocalTimeText() + "\n", type);
}

void Console::LogVersion(const std::string& text) {
  if (content_versions) content_versions->AddLog(text, 0);
}

Ref<GameObject> Console::AddTab(const std::string& _name, const Asset<Template>& tab) {
  const Ref<GameObject> created = Instantiate(tab, {.parent = navigation_menu->Object().Parent()});
  // The prefixed names are the keys that RemoveTab searches by: "Ads" gives "Tab-Ads" and
  // "Button-Ads".
  created->SetName("Tab-" + _name);
  const Ref<GameObject> tabButton = Instantiate(button, {.parent = navigation_menu->Object()});
  tabButton->SetName("Button-" + _name);
  if (const auto label = tabButton->GetComponentInChildren<Text>(Inactive::Include)) label->SetText(_name);
  if (const auto click = tabButton->GetComponent<Button>()) {
    click->onClick.Add(this, [this, created] { ShowCustomTab(created); });
  }
  custom_tabs.push_back(created);
  custom_tabs_buttons.push_back(tabButton);
  created->SetActive(false);
  // A tab starts hidden, but its button follows the bar, so one added while the bar is open can be
  // clicked at once.
  tabButton->SetActive(buttons_enabled);
  UpdateSizes(false);
  return created;
}

void Console::RemoveTab(const std::string& _name) {
  // Takes the first match only: if two tabs share a name, one call removes one tab and one button.
  const auto tab =
      std::ranges::find_if(custom_tabs, [&](const Ref<GameObject>& t) { return t->Name() == "Tab-" + _name; });
  if (tab != custom_tabs.end()) {
    (*tab)->Destroy();
    custom_tabs.erase(tab);
  }
  const auto found = std::ranges::find_if(custom_tabs_buttons,
                                          [&](const Ref<GameObject>& b) { return b->Name() == "Button-" + _name; });
  if (found == custom_tabs_buttons.end()) return;
  (*found)->Destroy();
  custom_tabs_buttons.erase(found);
  // The destroyed button is still among the bar's children at this point, so true takes one off
  // the count.
  UpdateSizes(true);
}

void Console::ShowHideButtons() {
  buttons_enabled = !buttons_enabled;
  for (const Ref<GameObject>& tabButton : custom_tabs_buttons) tabButton->SetActive(buttons_enabled);
  // Closing the bar also hides the open tab. Opening it shows the buttons alone, until one is
  // clicked.
  if (!buttons_enabled) HideAllTabs();
}

void Console::ShowCustomTab(Ref<GameObject> tab) {
  // Hiding the rest first keeps one tab at most in view.
  HideAllTabs();
  tab->SetActive(true);
}

void Console::HideAllTabs() {
  for (const Ref<GameObject>& tab : custom_tabs) tab->SetActive(false);
}

void Console::UpdateSizes(bool _after_destroying) {
  // At least 1, because n becomes the number of columns on a wide canvas and the width is divided
  // by it.
  const int n = std::max(1, navigation_menu->Object().ChildCount() - (_after_destroying ? 1 : 0));
  laidOutWidth = parent_canvas->Width();
  const bool portrait = parent_canvas->Height() > parent_canvas->Width();
  // Rounds up to whole rows of four: 8 buttons need 2 rows, 9 need 3.
  const int rows = portrait ? (n + 3) / 4 : 1;
  const int columns = portrait ? 4 : n;
  navigation_menu_layout->SetColumns(columns);
  const float insets = std::abs(navigation_menu->OffsetMin().x) + std::abs(navigation_menu->OffsetMax().x);
  // Leaves one gap for each button of an average row. On a portrait canvas 540 wide, with insets
  // of 20 and 8 buttons in 2 rows, the gaps take 34.4 and each cell is 121.4 wide.
  const float width = (parent_canvas->Width() - insets - BUTTON_GAP * float(n) / float(rows)) / float(columns);
  navigation_menu_layout->SetCellSize({width, CELL_HEIGHT});
  for (const Ref<GameObject>& tab : custom_tabs) {
    RectTransform& rect = RectTransform::Of(*tab);
    // Each further row of buttons pushes the tab's top down by ROW_STEP: 3 rows give 96 + 97.2 =
    // 193.2. The right offset stays as it was.
    rect.SetOffsets({0, TABS_BOTTOM}, {rect.OffsetMax().x, -(TABS_TOP + ROW_STEP * float(rows - 1))});
    if (const auto scroll = tab->GetComponentInChildren<ScrollView>(Inactive::Include)) scroll->SetHorizontal(portrait);
  }
}

void ConsoleScaler::OnUpdate() {
  // A square screen counts as wide. The shape starts at -1, which matches neither case, so the
  // first frame always sets the scaler.
  const int portrait = Screen::Height() > Screen::Width() ? 1 : 0;
  if (portrait == shape) return;
  shape = portrait;
  const Vec2 reference = portrait ? Vec2(shorterSide, longerSide) : Vec2(longerSide, shorterSide);
  // The scale follows the width when portrait and the height when wide, the shorter side either
  // way: 1080 by 1920 and 1920 by 1080 both give 2 pixels to a unit.
  GetComponent<CanvasScaler>()->Set(reference, portrait ? 0.f : 1.f);
}

void ConsoleSplit::OnUpdate() {
  const int portrait = Screen::Height() > Screen::Width() ? 1 : 0;
  if (portrait == shape) return;
  shape = portrait;
  // Each panel gives up half of the gap at the shared edge: a gap of 12 moves each back by 6.
  const float half = gap / 2;
  if (portrait) {
    // Anchors are fractions of the parent with y upwards, so the first panel gets the upper half
    // here and the left half on a wide screen.
    first->SetAnchors(Anchors{Vec2(0, 0.5f), Vec2(1, 1)});
    first->SetOffsets({0, half}, {0, 0});
    second->SetAnchors(Anchors{Vec2(0, 0), Vec2(1, 0.5f)});
    second->SetOffsets({0, 0}, {0, -half});
  } else {
    first->SetAnchors(Anchors{Vec2(0, 0), Vec2(0.5f, 1)});
    first->SetOffsets({0, 0}, {-half, 0});
    second->SetAnchors(Anchors{Vec2(0.5f, 0), Vec2(1, 1)});
    second->SetOffsets({half, 0}, {0, 0});
  }
}

}  // namespace Quobblix::Utils::Debug::Console
