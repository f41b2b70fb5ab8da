/*
 * Lists self-test results as coloured rows that fold to their first line, with a line of text for
 * the countdown. Each batch of results replaces the text of the row with the same header, or makes
 * a new row, and then Init makes the row read its text again.
 */
#include "game/devtools/console/ContentIntegrationTest.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(IntegrationTestEntry)
REGISTER(ContentIntegrationTest)

using Result = IntegrationTestResult::Result;

namespace {

const char* ColorOf(Result result) {
  switch (result) {
    case Result::Failed: return "FF0000FF";
    case Result::Succeeded: return "00FF00FF";
    default: return "FFEB04FF";
  }
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

void IntegrationTestEntry::Init() {
  // Runs again on every new result, so show_full is kept and an opened row stays open. The old
  // listeners go first, or one tap would toggle twice and change nothing.
  update_size = true;
  full_text = text->GetText();
  short_text = FirstLine(full_text);
  text->SetText(show_full ? full_text : short_text);
  button->onClick.RemoveAll();
  button->onClick.Add(this, &IntegrationTestEntry::Toggle);
}

void IntegrationTestEntry::Toggle() {
  show_full = !show_full;
  text->SetText(show_full ? full_text : short_text);
  update_size = true;
}

void IntegrationTestEntry::OnUpdate() {
  if (!update_size) return;
  update_size = false;
  RectTransform::Of(Object()).SetHeight(text->PreferredHeight() + 8);
}

std::string ContentIntegrationTest::Markup(const IntegrationTest::Results& results) {
  std::string text;
  for (const IntegrationTestResult& line : results) {
    // The colour tag closes before the line break, so the first line alone is still complete
    // markup when a row is folded.
    text += fmt::format("<color=#{}>{}</color>\n", ColorOf(line.result), line.text);
  }
  return text;
}

void ContentIntegrationTest::OnEnable() { scrollRect->SetNormalizedPosition({0, 0}); }

void ContentIntegrationTest::UpdateTimer(float timer) {
  // Only -1 or less means that all passed; -0.5 still shows as a countdown of "-0.50".
  status->SetText(timer <= -1 ? "All integration tests passed" : fmt::format("Time till next attempt: {:.2f}", timer));
}

void ContentIntegrationTest::UpdateTestResult(const IntegrationTest::Results& results) {
  if (results.empty()) return;
  // A row is found by its whole header line: one header inside another's is another row.
  Ref<IntegrationTestEntry> row;
  for (const Ref<IntegrationTestEntry>& entry : integration_test_entries) {
    if (entry->Header() == results[0].text) row = entry;
    if (row) break;
  }
  if (!row) {
    row = Instantiate(prefab_log_entry, {.parent = transform_content_list})->GetComponent<IntegrationTestEntry>();
    row->SetHeader(results[0].text);
    integration_test_entries.push_back(row);
  }
  row->Object().GetComponentInChildren<Text>()->SetText(Markup(results));
  row->Init();
  // Follows new text only when the view is already near position 0: at a height of 400 the limit
  // is 0.1, so a reader further away isn't moved. The lower bound of 1 keeps a zero height from
  // dividing.
  if (scrollRect->NormalizedPosition().y <= 40 / std::max(1.f, rt->Height())) scrollRect->SetNormalizedY(0);
}

}  // namespace Quobblix::Utils::Debug::Console
