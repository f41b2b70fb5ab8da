#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/Control.h"

class Button;
class Text;

// A button that shows its chosen option and, when tapped, a list of them all. The list holds one switched-off item
// with a button and a text: each option gets a copy of it. Picking one closes the list and raises onValueChanged.
class Dropdown : public Control, public PointerClickHandler {
 public:
  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> value);
  int Value() const { return value; }
  // Raises onValueChanged when it changes; clamped to the options.
  void SetValue(int index);
  bool IsOpen() const { return list->IsActiveSelf(); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent&) override { IsOpen() ? Hide() : Show(); }
  void OnLoaded() override;

  DesignerEvent<int> onValueChanged;

 private:
  void Refresh();

  Ref<Text> caption;
  Ref<GameObject> list;
  Ref<GameObject> item;
  std::vector<std::string> options;
  int value = 0;
  std::vector<Ref<GameObject>> items;
  DESIGNER_FIELDS(Dropdown, Control, caption, list, item, options, value, onValueChanged)
  SHOWN_STATE(value)
};
