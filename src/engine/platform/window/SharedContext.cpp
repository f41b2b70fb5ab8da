/*
 * Makes a second context on a hidden window of its own, sharing with the current one, and then
 * makes the first current again. Another thread takes the new one with MakeCurrent and gives it up
 * with LetGo.
 */
#include "engine/platform/window/SharedContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

SharedContext::SharedContext() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_GLContext current = SDL_GL_GetCurrentContext();
  if (!window || !current) throw std::runtime_error("there is no context to share with");
  // The window's attributes are still set, so the new context is of the same kind.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  auto* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext made = hidden ? SDL_GL_CreateContext(hidden) : nullptr;
  // The attribute is global to SDL; left on, it would make later contexts share too.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // Copied before the next SDL call, which may replace the message.
  const std::string error = SDL_GetError();
  // Making a context makes it current.
  SDL_GL_MakeCurrent(window, current);
  if (!made) {
    if (hidden) SDL_DestroyWindow(hidden);
    throw std::runtime_error(fmt::format("the driver shares no context ({})", error));
  }
  surface = hidden;
  context = made;
}

SharedContext::~SharedContext() {
  // The context goes before the window it was made on.
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(static_cast<SDL_Window*>(surface));
}

void SharedContext::MakeCurrent() {
  if (SDL_GL_MakeCurrent(static_cast<SDL_Window*>(surface), context) != 0) {
    throw std::runtime_error(fmt::format("cannot use the shared context ({})", SDL_GetError()));
  }
}

void SharedContext::LetGo() { SDL_GL_MakeCurrent(nullptr, nullptr); }
