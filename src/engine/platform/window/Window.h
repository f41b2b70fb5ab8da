#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/platform/window/WindowSize.h"

struct WindowSettings {
  std::string title = "Derivozo";
  // In the desktop's points, which on a dense display are several pixels each.
  WindowSize size;
  bool fullscreen = false;
  // Draws into memory and needs no display: for tests and tools.
  bool offscreen = false;
};

// The game's window with an OpenGL ES 3 context (24 bits of depth, 8 of stencil), which is current for as long as the
// window lives. There is one at a time.
class Window {
 public:
  // Throws std::runtime_error, with one line for the player, if there is no display or no context to be had.
  explicit Window(const WindowSettings& settings);
  ~Window();

  // Hands fingers and keys to `Input` and brings the states below up to date.
  void PollEvents();
  // Sleeps until there is something for `PollEvents`.
  void WaitForEvents();
  // Shows what was drawn.
  void Present();

  WindowSize PixelSize() const;
  // Pixels to the inch, or 0 where the display does not say.
  float Dpi() const;
  // The display's frames a second if `Present` waits for them, else 0.
  int SyncRate() const;
  bool HasFocus() const;
  bool IsMinimized() const;
  // The close button was pressed, or the process got SIGTERM or SIGINT.
  bool CloseRequested() const;

  void Resize(WindowSize size);
  // Straight (not premultiplied) RGBA, top row first.
  void SetIcon(WindowSize size, std::span<const std::uint8_t> pixels);

 private:
  struct Native;
  std::unique_ptr<Native> native;
};
