/*
 * Keeps the last text set in a string of the process and also hands it to the desktop once SDL's
 * video runs.
 */
#include "engine/platform/window/Clipboard.h"

#include <SDL.h>

#include <memory>

namespace Clipboard {
namespace {

std::string& Kept() {
  static std::string text;
  return text;
}

bool DesktopHasOne() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void SetText(const std::string& text) {
  Kept() = text;
  if (DesktopHasOne()) SDL_SetClipboardText(text.c_str());
}

std::string GetText() {
  if (!DesktopHasOne()) return Kept();
  // SDL's string is the caller's to free with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text && *text ? std::string(text.get()) : Kept();
}

}  // namespace Clipboard
