#pragma once

#include <memory>

struct SDL_Window;

// Copies boxes of a window's back buffer onto the window and leaves the back buffer as it was, where the window is an
// X11 one whose context GLX offers that for (GLX_MESA_copy_sub_buffer). Only what changed then need be painted and
// sent to the display.
class BoxCopy {
 public:
  // None where the window or its context cannot.
  static std::unique_ptr<BoxCopy> For(SDL_Window* window);

  // In pixels, from the window's bottom left.
  void Copy(int x, int y, int width, int height) const;
  // Sends what was copied to the display now, not when the window next looks for events.
  void Flush() const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using FlushFunction = int (*)(void* display);

  void* display = nullptr;
  unsigned long drawable = 0;
  CopyFunction copy = nullptr;
  FlushFunction flush = nullptr;
};
