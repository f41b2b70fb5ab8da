#include "support/WindowPixels.h"

// Apart from the engine's headers: the X library's names would clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::vector<uint32_t> WindowPixels(unsigned long window, int width, int height) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  XImage* shown = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  std::vector<uint32_t> pixels;
  for (int y = 0; shown && y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(static_cast<uint32_t>(XGetPixel(shown, x, y) & 0xffffff));
  }
  if (shown) XDestroyImage(shown);
  XCloseDisplay(display);
  return pixels;
}
