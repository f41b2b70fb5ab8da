/*
 * Looks up by name, in libraries already loaded, the GLX and Xlib functions that copy part of a
 * back buffer. For goes through the conditions in turn and gives an object only when all of them
 * hold, so Copy and Flush call the stored pointers without a check.
 */
#include "engine/platform/window/BoxCopy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>

namespace {

using Function = void (*)();

// From a library the process has loaded already, if it has.
void* Loaded(const char* library, const char* name) {
  // With RTLD_NOLOAD a success still adds a reference to the library, which dlclose gives back.
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  void* found = handle ? dlsym(handle, name) : nullptr;
  if (handle) dlclose(handle);
  return found;
}

// Finds whole words only, in a list parted by spaces: "GLX_a" within "GLX_a_b" is followed by "_",
// so the search goes on behind it. A null list holds no word.
bool HasWord(const char* list, const char* word) {
  const size_t length = std::strlen(word);
  for (const char* at = list ? std::strstr(list, word) : nullptr; at; at = std::strstr(at + 1, word)) {
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<BoxCopy> BoxCopy::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL refuses to fill in the structure unless it holds the version the program was built with.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;

  // SDL may have made the context with EGL instead, and then no GLX context is current.
  constexpr const char* GLX = "libGL.so.1";
  const auto current = reinterpret_cast<void* (*)()>(Loaded(GLX, "glXGetCurrentContext"));
  const auto extensions = reinterpret_cast<const char* (*)(Display*, int)>(Loaded(GLX, "glXQueryExtensionsString"));
  const auto address = reinterpret_cast<Function (*)(const unsigned char*)>(Loaded(GLX, "glXGetProcAddressARB"));
  const auto screen = reinterpret_cast<int (*)(Display*)>(Loaded("libX11.so.6", "XDefaultScreen"));
  if (!current || !extensions || !address || !screen || !current()) return nullptr;
  if (!HasWord(extensions(info.info.x11.display, screen(info.info.x11.display)), "GLX_MESA_copy_sub_buffer")) {
    return nullptr;
  }
  auto made = std::make_unique<BoxCopy>();
  // Both belong to SDL's window, so the object must not be used after that window is gone.
  made->display = info.info.x11.display;
  made->drawable = info.info.x11.window;
  // GLX may return an address even for a function it does not support, so the extension list has
  // to be asked first.
  made->copy = reinterpret_cast<CopyFunction>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  void* flush = dlsym(RTLD_DEFAULT, "XFlush");
  made->flush = reinterpret_cast<FlushFunction>(flush ? flush : Loaded("libX11.so.6", "XFlush"));
  if (!made->copy || !made->flush) return nullptr;
  return made;
}

void BoxCopy::Copy(int x, int y, int width, int height) const { copy(display, drawable, x, y, width, height); }

void BoxCopy::Flush() const { flush(display); }
