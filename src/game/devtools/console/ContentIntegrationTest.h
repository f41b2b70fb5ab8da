#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/building/Template.h"
#include "game/devtools/integration/IntegrationTest.h"

class Button;
class RectTransform;
class ScrollView;
class Text;

namespace Quobblix::Utils::Debug::Console {

// One self-test's lines: its header until tapped, then all of them.
class IntegrationTestEntry : public Component {
 public:
  void Init();
  // The test's header, without its colour.
  const std::string& Header() const { return header; }
  void SetHeader(std::string value) { header = std::move(value); }
  void Toggle();

  void OnUpdate() override;

 private:
  Ref<Button> button;
  Ref<Text> text;
  std::string full_text;
  std::string short_text;
  std::string header;
  bool show_full = false;
  bool update_size = true;
  DESIGNER_FIELDS(IntegrationTestEntry, Component, button, text)
  SHOWN_STATE(header, show_full)
};

// The "Integration tests" tab: a row for each self-test, found again by its header, and the time to the next round.
class ContentIntegrationTest : public Component {
 public:
  // "<color=#RRGGBBAA>text</color>" and a line break for each result.
  static std::string Markup(const IntegrationTest::Results& results);

  void UpdateTimer(float timer);
  void UpdateTestResult(const IntegrationTest::Results& results);
  const std::vector<Ref<IntegrationTestEntry>>& Entries() const { return integration_test_entries; }

  void OnEnable() override;

 private:
  Ref<GameObject> transform_content_list;
  Asset<Template> prefab_log_entry;
  Ref<ScrollView> scrollRect;
  Ref<RectTransform> rt;
  Ref<Text> status;
  std::vector<Ref<IntegrationTestEntry>> integration_test_entries;
  DESIGNER_FIELDS(ContentIntegrationTest, Component, transform_content_list, prefab_log_entry, scrollRect, rt, status)
};

}  // namespace Quobblix::Utils::Debug::Console
