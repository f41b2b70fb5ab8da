/*
 * Translates SDL's mouse, touch, key and text events into the game's own and pushes them to Input.
 * The left mouse button acts as one more finger with a number of its own, so mouse and touch end
 * in the same FingerEvent. Nothing is remembered between calls; the window's size comes with each
 * event.
 */
#include "engine/platform/window/SdlInput.h"

#include <SDL.h>

#include <limits>
#include <optional>

#include "engine/input/Input.h"

namespace {

using Action = FingerEvent::Action;

// No touch screen numbers a finger like this.
constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::min();

// SDL measures from the top left, the game from the bottom left.
Vec2 ToPixels(Vec2 fraction, const SdlWindowArea& area) { return Vec2(fraction.x, 1 - fraction.y) * area.pixels; }

// Mouse events come in points, so they are made a fraction of the window first. In a window of
// 800x600 points and 1600x1200 pixels, (200, 150) is (0.25, 0.25) from the top left and ends as
// pixel (400, 900) from the bottom left.
void PushMouse(Action action, Vec2 point, const SdlWindowArea& area) {
  Input::Push(FingerEvent{action, MOUSE_FINGER, ToPixels(point / area.points, area)});
}

void PushMouseButton(Action action, const SDL_MouseButtonEvent& event, const SdlWindowArea& area) {
  if (event.button == SDL_BUTTON_LEFT) PushMouse(action, Vec2(event.x, event.y), area);
}

void PushFinger(Action action, const SDL_TouchFingerEvent& event, const SdlWindowArea& area) {
  // A laptop's touch pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Touch positions are fractions of the window already and need no division.
  Input::Push(FingerEvent{action, event.fingerId, ToPixels({event.x, event.y}, area)});
}

// A key without a counterpart gives nothing, and PushKey then drops its event.
std::optional<KeyCode> ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    default: return std::nullopt;
  }
}

void PushKey(const SDL_KeyboardEvent& event) {
  const auto key = ToKeyCode(event.keysym.sym);
  // A held back key must not back out of one screen after another.
  if (!key || (event.repeat != 0 && key != KeyCode::Backspace)) return;
  // SDL marks only presses as repeats, so the release of a known key gets through.
  Input::Push(KeyEvent{*key, event.state == SDL_PRESSED});
}

}  // namespace

void PushSdlInput(const SDL_Event& event, const SdlWindowArea& area) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return PushMouseButton(Action::Down, event.button, area);
    case SDL_MOUSEBUTTONUP: return PushMouseButton(Action::Up, event.button, area);
    // Moves are passed on whether or not the button is held.
    case SDL_MOUSEMOTION: return PushMouse(Action::Move, Vec2(event.motion.x, event.motion.y), area);
    case SDL_FINGERDOWN: return PushFinger(Action::Down, event.tfinger, area);
    case SDL_FINGERMOTION: return PushFinger(Action::Move, event.tfinger, area);
    case SDL_FINGERUP: return PushFinger(Action::Up, event.tfinger, area);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PushKey(event.key);
    // Typed text arrives apart from the keys, as UTF-8.
    case SDL_TEXTINPUT: return Input::Push(TextEvent{event.text.text});
    default: return;
  }
}
