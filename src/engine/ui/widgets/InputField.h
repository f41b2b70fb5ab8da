#pragma once

#include <string>

#include "engine/ui/widgets/Control.h"

class Text;

// One line that the keyboard types into, with a blinking caret that the arrow keys move. A tap on it, or Activate,
// gives it the keyboard; Enter, a press elsewhere or Deactivate ends the edit and raises onEndEdit with the text.
class InputField : public Control, public PointerClickHandler {
 public:
  static constexpr float BLINK_SECONDS = 0.5f;

  const std::string& GetText() const { return text; }
  // Puts the caret at the end; raises nothing.
  void SetText(std::string value);
  // The caret as a byte offset into the text, always at the start of a character.
  size_t Caret() const { return caret; }
  bool IsFocused() const { return focused; }

  void Activate();
  void Deactivate();

  void OnPointerClick(const PointerEvent&) override { Activate(); }
  void OnUpdate() override;
  void OnDisable() override;

  DesignerEvent<std::string> onEndEdit;

 private:
  void Type(const std::string& typed);
  void Refresh();

  Ref<Text> textComponent;
  // Shown while the field is empty and not focused.
  OptionalRef<Text> placeholder;
  // Shows a dot for each character, as a password field does.
  bool masked = false;
  // In characters; 0 for none.
  int characterLimit = 0;
  std::string text;
  size_t caret = 0;
  bool focused = false;
  // Presses that came down in the frame of the activation belong to it.
  int64_t focusedFrame = -1;
  DESIGNER_FIELDS(InputField, Control, textComponent, placeholder, masked, characterLimit, onEndEdit)
  SHOWN_STATE(text, caret, focused)
};
