#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
  // In pixels, from the window's bottom left.
  struct Box {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // Whether the window's own buffer keeps what was drawn into it from frame to frame, so that only the boxes that
  // changed need be drawn again and shown (`Present(boxes)`). So only where the pixels are painted by the processor,
  // which has no display to wait for.
  bool KeepsPicture() const;
  // Shows these boxes of what was drawn, or all of it where the display lost what the window showed, as when it was
  // covered, hidden or resized. For a window that keeps its picture.
  void Present(const std::vector<Box>& boxes);
  // Whether the window's buffer may hold anything since this was last asked, so that the next picture has to be drawn
  // whole.
  bool TakeBlank();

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
