#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/building/Template.h"

class GridLayout;
class RectTransform;

namespace Quobblix::Utils::Debug::Console {

class ContentAds;
class ContentIntegrationTest;
class ContentSavedData;
class ContentSDKDebugging;
class ContentStats;
class ContentText;

// The console's window: a bar of tab buttons over the one tab that shows, and the capture of the engine's log.
class Console : public Component {
 public:
  static constexpr float CELL_HEIGHT = 40;
  static constexpr float BUTTON_GAP = 8.6f;
  static constexpr float TABS_TOP = 96;
  static constexpr float ROW_STEP = 48.6f;
  static constexpr float TABS_BOTTOM = 50;
  // The colours of the "Logs" tab, by the kind of line.
  enum LogType { LOG_ERROR = 0, LOG_ASSERT = 1, LOG_WARNING = 2, LOG_MESSAGE = 3, LOG_EXCEPTION = 4 };

  Ref<GameObject> AddTab(const std::string& _name, const Asset<Template>& tab);
  void RemoveTab(const std::string& _name);
  void ShowHideButtons();
  void ShowCustomTab(Ref<GameObject> tab);
  void HideAllTabs();
  void LogVersion(const std::string& text);
  // Takes a line of the engine's log into the "Logs" tab, unless capture is paused.
  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);

  bool LogsActive() const { return logsActive; }
  void SetLogsActive(bool value) { logsActive = value; }
  bool ButtonsEnabled() const { return buttons_enabled; }
  const std::vector<Ref<GameObject>>& Tabs() const { return custom_tabs; }

  OptionalRef<ContentAds> content_ads;
  OptionalRef<ContentStats> content_stats;
  OptionalRef<ContentSavedData> content_saved_data;
  OptionalRef<ContentIntegrationTest> content_integration_tests;
  Ref<ContentText> content_versions;
  Ref<ContentText> content_logs;
  Ref<ContentSDKDebugging> content_sdk_debugging;
  Ref<ContentText> content_sdk_debugging_logs;

  // The console's controller runs capture from its creation, open or closed, and brings the lines in each frame.
  void StartCapture();
  void StopCapture() { listener.reset(); }
  void TakeLines();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };
  struct Capture {
    std::mutex lock;
    std::vector<Line> lines;
  };

  void UpdateSizes(bool _after_destroying);

  Ref<GridLayout> navigation_menu_layout;
  Ref<RectTransform> parent_canvas;
  Ref<RectTransform> navigation_menu;
  Asset<Template> button;
  OptionalRef<GameObject> tabs_toggle;
  std::vector<Ref<GameObject>> custom_tabs;
  std::vector<Ref<GameObject>> custom_tabs_buttons;
  bool logsActive = true;
  bool buttons_enabled = false;
  float laidOutWidth = 0;

  // The log reaches its listeners on the thread that logged: lines wait here for the main thread.
  std::shared_ptr<Capture> capture = std::make_shared<Capture>();
  std::shared_ptr<::Log::Listener> listener;
  DESIGNER_FIELDS(Console, Component, navigation_menu_layout, parent_canvas, navigation_menu, button, tabs_toggle)
  SHOWN_STATE(buttons_enabled)
};

// Keeps the console's shorter side the same number of units, so that its buttons read alike on a screen taller than
// wide and on a wide one.
class ConsoleScaler : public Component {
 public:
  void OnUpdate() override;

 private:
  float shorterSide = 540;
  float longerSide = 960;
  int shape = -1;
  DESIGNER_FIELDS(ConsoleScaler, Component, shorterSide, longerSide)
};

// Two panels of a tab: side by side on a wide window, one above the other on a window taller than wide.
class ConsoleSplit : public Component {
 public:
  void OnUpdate() override;

 private:
  Ref<RectTransform> first;
  Ref<RectTransform> second;
  float gap = 12;
  int shape = -1;
  DESIGNER_FIELDS(ConsoleSplit, Component, first, second, gap)
};

}  // namespace Quobblix::Utils::Debug::Console
