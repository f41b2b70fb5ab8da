#include "engine/platform/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/window/BoxCopy.h"
#include "engine/platform/window/SdlInput.h"

namespace {

constexpr WindowSize SMALLEST_WINDOW{320, 180};
constexpr int COLOR_BITS = 8;
constexpr int DEPTH_BITS = 24;
constexpr int STENCIL_BITS = 8;
constexpr int BYTES_PER_PIXEL = 4;

bool everOpened = false;

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// As it starts, SDL connects to the session's message bus. Where the session has none, the bus library runs a
// program to make one, which would then live on apart from the game. The game needs nothing of a bus (X keeps the
// screen awake), so where the library would find none, looking where it looks, it is given an address that leads
// nowhere, and gives up at once. A desktop's own bus is used as before.
void StartNoMessageBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat bus {};
    if (stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == getuid()) {
      return;
    }
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// SDL's video, for as long as this lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    everOpened = true;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      // Left to itself SDL falls back to drawing into memory, where the game would run for ever unseen. And Wayland
      // grumbles aloud when it is tried outside a user's login.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    }
    // SDL turns SIGTERM and SIGINT into a request to close. A tool has no one to ask and must stay killable.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    StartNoMessageBus();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  }
  ~Video() { SDL_Quit(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

WindowHandle Open(const WindowSettings& settings) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, COLOR_BITS);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowHandle window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.size.width, settings.size.height, flags),
                      SDL_DestroyWindow);
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  if (!settings.offscreen) SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
  return window;
}

ContextHandle MakeContext(SDL_Window* window) {
  ContextHandle context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  if (!context) Fail("the graphics driver gives no OpenGL ES 3 context");
  return context;
}

bool PaintedByProcessor() {
  constexpr unsigned RENDERER = 0x1F01;
  const auto name = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* renderer = name ? name(RENDERER) : nullptr;
  const std::string_view found = renderer ? renderer : "";
  return found.find("llvmpipe") != found.npos || found.find("softpipe") != found.npos;
}

}  // namespace

// The leak checker asks this at exit. Graphics drivers leak, and are unloaded by then, so they cannot be told from us.
extern "C" int __lsan_is_turned_off() { return everOpened; }

struct Window::Native {
  explicit Native(const WindowSettings& settings)
      : settings(settings), video(settings.offscreen), window(Open(settings)), context(MakeContext(window.get())) {}

  WindowSettings settings;
  Video video;
  WindowHandle window;
  ContextHandle context;
  bool synced = false;
  std::unique_ptr<BoxCopy> boxCopy;
  // Until the next picture is shown whole, with a swap: only a swap tells the driver to look at the window's size.
  bool lost = true;
  // After a swap, which may leave anything in the back buffer, until the next picture is painted whole.
  bool blank = true;
  // Without a window manager a window is never told that it has the focus, so it has it until told otherwise.
  bool focused = true;
  bool closeRequested = false;
};

Window::Window(const WindowSettings& settings) : native(std::make_unique<Native>(settings)) {
  if (!settings.offscreen && PaintedByProcessor()) native->boxCopy = BoxCopy::For(native->window.get());
  // Copying boxes waits for no display.
  native->synced = !settings.offscreen && !native->boxCopy && SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() = default;

void Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) native->closeRequested = true;
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) native->focused = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) native->focused = false;
      // The display keeps nothing of a window that was covered, hidden or resized.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
        native->lost = native->blank = true;
      }
    }
    WindowSize points;
    SDL_GetWindowSize(native->window.get(), &points.width, &points.height);
    const WindowSize pixels = PixelSize();
    PushSdlInput(event, {Vec2(points.width, points.height), Vec2(pixels.width, pixels.height)});
  }
}

void Window::WaitForEvents() {
  // A signal does not wake every video driver, so look up now and then.
  constexpr int LONGEST_SLEEP_MS = 250;
  SDL_WaitEventTimeout(nullptr, LONGEST_SLEEP_MS);
}

void Window::Present() { SDL_GL_SwapWindow(native->window.get()); }

bool Window::KeepsPicture() const { return native->boxCopy != nullptr; }

void Window::Present(const std::vector<Box>& boxes) {
  if (!native->boxCopy || std::exchange(native->lost, false)) {
    native->blank = true;
    return Present();
  }
  for (const Box& box : boxes) native->boxCopy->Copy(box.x, box.y, box.width, box.height);
  if (!boxes.empty()) native->boxCopy->Flush();
}

bool Window::TakeBlank() { return std::exchange(native->blank, false); }

WindowSize Window::PixelSize() const {
  WindowSize size;
  SDL_GL_GetDrawableSize(native->window.get(), &size.width, &size.height);
  return size;
}

float Window::Dpi() const {
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(native->window.get());
  return SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

int Window::SyncRate() const {
  SDL_DisplayMode mode{};
  if (!native->synced) return 0;
  return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native->window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

bool Window::HasFocus() const { return native->focused; }

bool Window::IsMinimized() const {
  return (SDL_GetWindowFlags(native->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::CloseRequested() const { return native->closeRequested; }

void Window::Resize(WindowSize size) {
  native->settings.size = size;
  if (!native->settings.offscreen) return SDL_SetWindowSize(native->window.get(), size.width, size.height);

  // An offscreen surface keeps the size it was made with, so the context moves to a new one.
  WindowHandle resized = Open(native->settings);
  if (SDL_GL_MakeCurrent(resized.get(), native->context.get()) != 0) Fail("cannot resize the offscreen window");
  native->window = std::move(resized);
}

void Window::SetIcon(WindowSize size, std::span<const std::uint8_t> pixels) {
  const int pitch = size.width * BYTES_PER_PIXEL;
  if (std::ssize(pixels) != std::ptrdiff_t{pitch} * size.height) throw std::invalid_argument("an icon of another size");
  // SDL copies the pixels and never writes to them.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.width,
                                                         size.height, 0, pitch, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(native->window.get(), icon);
  SDL_FreeSurface(icon);
}
