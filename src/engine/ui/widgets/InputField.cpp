/*
 * Edits a UTF-8 string at a byte caret and draws it, with the caret bar, into a text component.
 * While focused, each update looks for a press elsewhere, then applies typed text, Backspace,
 * arrows and Enter in that order, and ends in Refresh. Moves and erasures go through Previous and
 * Next, which keep the caret off the middle of a character.
 */
#include "engine/ui/widgets/InputField.h"

#include <cmath>

#include "engine/base/routines/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

REGISTER(InputField)

namespace {

// In UTF-8, the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (const char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// In "aé", which is three bytes long, this goes from 3 to 1, and then to 0.
size_t Previous(const std::string& text, size_t at) {
  if (at == 0) return 0;
  do --at;
  while (at > 0 && IsContinuation(text[at]));
  return at;
}

size_t Next(const std::string& text, size_t at) {
  if (at >= text.size()) return text.size();
  do ++at;
  while (at < text.size() && IsContinuation(text[at]));
  return at;
}

}  // namespace

void InputField::SetText(std::string value) {
  text = std::move(value);
  caret = text.size();
  Refresh();
}

void InputField::Activate() {
  if (focused) return;
  focused = true;
  focusedFrame = Time::FrameCount();
  caret = text.size();
  Refresh();
}

void InputField::Deactivate() {
  if (!focused) return;
  // Cleared before the event, so that a listener may activate the field again.
  focused = false;
  Refresh();
  onEndEdit.Raise(text);
}

// Drops the focus without raising onEndEdit.
void InputField::OnDisable() {
  Control::OnDisable();
  focused = false;
  Refresh();
}

void InputField::OnUpdate() {
  if (!focused) return Refresh();
  if (::Input::PointerWentDown() && Time::FrameCount() != focusedFrame &&
      !RectTransform::Of(Object()).ContainsScreenPoint(::Input::PointerPosition()))
    return Deactivate();
  Type(::Input::TypedText());
  if (::Input::KeyWentDown(KeyCode::Backspace) && caret > 0) {
    const size_t from = Previous(text, caret);
    text.erase(from, caret - from);
    caret = from;
  }
  if (::Input::KeyWentDown(KeyCode::Left)) caret = Previous(text, caret);
  if (::Input::KeyWentDown(KeyCode::Right)) caret = Next(text, caret);
  if (::Input::KeyWentDown(KeyCode::Enter)) return Deactivate();
  Refresh();
}

void InputField::Type(const std::string& typed) {
  for (size_t at = 0; at < typed.size(); at = Next(typed, at)) {
    const std::string character = typed.substr(at, Next(typed, at) - at);
    // Control characters, such as a line break or a backspace, never enter the text.
    if (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F) continue;
    if (characterLimit > 0 && CharacterCount(text) >= static_cast<size_t>(characterLimit)) return;
    text.insert(caret, character);
    caret += character.size();
  }
}

void InputField::Refresh() {
  std::string shown;
  if (masked) {
    const size_t before = CharacterCount(text.substr(0, caret));
    // An asterisk is one byte, so the caret's offset here is a count of characters.
    shown = std::string(CharacterCount(text), '*');
    if (focused && std::fmod(Time::UnscaledNow(), 2 * BLINK_SECONDS) < BLINK_SECONDS) shown.insert(before, "|");
  } else {
    shown = text;
    if (focused && std::fmod(Time::UnscaledNow(), 2 * BLINK_SECONDS) < BLINK_SECONDS) shown.insert(caret, "|");
  }
  // This runs every frame, so the text is set only when it differs.
  if (textComponent->GetText() != shown) textComponent->SetText(shown);
  if (placeholder) placeholder->Object().SetActive(text.empty() && !focused);
}
