/*
 * Keeps a chosen index within the options, shows its text in the caption, and builds the list
 * afresh at each opening. A pick runs through SetValue, so it raises the event only when the index
 * differs.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/scene/building/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

REGISTER(Dropdown)

void Dropdown::OnLoaded() {
  item->SetActive(false);
  list->SetActive(false);
  // With no options the upper bound is 0, so the value becomes 0 and Refresh must test for
  // emptiness before indexing.
  value = std::clamp(value, 0, std::max(0, int(options.size()) - 1));
  Refresh();
}

void Dropdown::SetOptions(std::vector<std::string> names) {
  options = std::move(names);
  value = std::clamp(value, 0, std::max(0, int(options.size()) - 1));
  Hide();
  Refresh();
}

void Dropdown::SetValue(int index) {
  index = std::clamp(index, 0, std::max(0, int(options.size()) - 1));
  if (index == value) return;
  value = index;
  Refresh();
  onValueChanged.Raise(value);
}

void Dropdown::Show() {
  for (const Ref<GameObject>& made : items) made->Destroy();
  items.clear();
  for (int i = 0; i < int(options.size()); ++i) {
    const Ref<GameObject> made = Instantiate(*item, {.parent = item->Parent()});
    made->SetActive(true);
    if (const auto label = made->GetComponentInChildren<Text>()) label->SetText(options[size_t(i)]);
    if (const auto button = made->GetComponentInChildren<Button>()) {
      button->onClick.Add(this, [this, i] {
        // The list closes first, so a listener of onValueChanged finds it closed.
        Hide();
        SetValue(i);
      });
    }
    items.push_back(made);
  }
  list->SetActive(true);
}

void Dropdown::Hide() { list->SetActive(false); }

void Dropdown::Refresh() { caption->SetText(options.empty() ? "" : options[size_t(value)]); }
