#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/building/Template.h"

class Button;
class RectTransform;
class ScrollView;
class Text;

struct View;

namespace Quobblix::Utils::Debug::Console {

class Console;

// One row of a text tab: its first line, cut short, until a tap shows all of it.
class LogEntry : public Component {
 public:
  static constexpr size_t SHORT_LENGTH = 100;
  static constexpr float COPIED_SECONDS = 3;

  // Every live row of every text tab, oldest first.
  static const std::vector<Ref<LogEntry>>& Instances();

  void Init(std::string full, bool debug_log);
  // Draws the row's text only while some of it lies inside the list's view, in pixels of the canvas that `canvas` sees:
  // the font's pages cost a call each.
  void DrawIfInside(const Rect& view, const View& canvas);
  void CopyToClipboard();
  void Toggle();

  const std::string& FullText() const { return full_text; }
  bool IsDebugLog() const { return is_debug_log; }

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Ref<Button> button;
  OptionalRef<Button> copy_button;
  OptionalRef<Text> copy_button_text;
  Ref<Text> text;
  std::string full_text;
  std::string short_text;
  bool is_debug_log = false;
  bool show_full = false;
  bool update_size = true;
  // The width that the height was fitted to: a narrower window wraps the text onto more lines.
  float fitted_width = 0;
  float coppy_button_timer = -1;
  DESIGNER_FIELDS(LogEntry, Component, button, copy_button, copy_button_text, text)
  SHOWN_STATE(show_full, coppy_button_timer)
};

// A tab of text rows: the engine's log, the versions, or the services' log.
class ContentText : public Component {
 public:
  static constexpr int NO_FILTER = -1;

  // Keeps at most rows_limit rows, shown or not, dropping the oldest.
  void AddLog(const std::string& text, int color, int filter = NO_FILTER);
  void ChangePauseState();
  void CopyLogs(bool debug_logs);
  void SaveLogs(bool debug_logs);
  static std::string GetDebugLogsText();
  std::string GetLogsText();

  int RowsLimit() const { return rows_limit; }
  bool IsSDKLogs() const { return isSDKLogs; }
  void SetWindow(Ref<Console> owner) { window = owner; }

  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  // After the layout and the scroll view have placed the rows.
  void OnLateUpdate() override;

 private:
  void DrainSDKQueue();
  void JumpToBottom();
  void RefreshPauseLabel();

  Ref<GameObject> transform_content_list;
  Asset<Template> row;
  Ref<ScrollView> scrollRect;
  Ref<RectTransform> rt;
  OptionalRef<Button> stop_button;
  OptionalRef<Text> stop_button_text;
  OptionalRef<Button> copy_button;
  OptionalRef<Button> save_button;
  std::vector<Color> log_colors;
  int rows_limit = 50;
  bool isSDKLogs = false;
  int shouldScrollDown = 0;
  Ref<Console> window;
  DESIGNER_FIELDS(ContentText, Component, transform_content_list, row, scrollRect, rt, stop_button, stop_button_text,
                  copy_button, save_button, log_colors, rows_limit, isSDKLogs)
  SHOWN_STATE(shouldScrollDown)
};

}  // namespace Quobblix::Utils::Debug::Console
