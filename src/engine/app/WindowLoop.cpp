#include "engine/app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/routines/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/clock/ThreadClock.h"
#include "engine/platform/window/FramePacer.h"
#include "engine/render/Graphics.h"
#include "engine/render/sprites/Sprite.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* ICON = "app/icon#icon";
// The length of a frame that has none before it.
constexpr float USUAL_FRAME_SECONDS = 1.f / 60;
// A frame that begins this long after the one before is logged: a child sees the picture stop (bench/long-frames).
constexpr float LONG_FRAME_MILLISECONDS = 34;

void ShowIcon(Window& window, const Sprite& icon) {
  const Bitmap& picture = icon.GetTexture()->Pixels();
  std::vector<std::uint8_t> bytes;
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Color32 pixel = picture.At(x, y);
      bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
  }
  window.SetIcon({picture.Width(), picture.Height()}, bytes);
}

class WindowLoop {
 public:
  WindowLoop(Application& application, Window& window) : application(application), window(window) {}

  void Run() {
    for (window.PollEvents(); !window.CloseRequested() && !Engine::IsQuitRequested(); window.PollEvents()) {
      // Before its first frame the game has nobody to tell.
      if (Time::FrameCount() > 0) {
        application.SetFocus(window.HasFocus() && !window.IsMinimized());
        application.SetPaused(window.IsMinimized());
      }
      window.IsMinimized() ? Idle() : ShowFrame();
    }
  }

 private:
  void Idle() {
    window.WaitForEvents();
    lastFrameStart.reset();
    lastBegun.reset();
  }

  void ShowFrame() {
    const Clock::time_point start = Clock::now();
    const std::chrono::duration<float> passed = start - lastFrameStart.value_or(start);
    const float seconds = lastFrameStart ? passed.count() : USUAL_FRAME_SECONDS;
    lastFrameStart = start;
    const double threadStart = ThreadMilliseconds();
    const double waitStart = ThreadWaitForCoreMilliseconds();
    // Also after the first frame, whose clock starts anew once the sound card is open.
    if (lastBegun) {
      const std::chrono::duration<float, std::milli> gap = start - *lastBegun;
      if (gap.count() > LONG_FRAME_MILLISECONDS) {
        // What a frame's work spent neither working nor waiting for a core, it slept: on the driver's painters, on
        // the loader or on the display. A slow frame on a busy machine waits mostly for a core.
        const float asleep = std::max(0.f, lastWorkMilliseconds - float(lastThreadMilliseconds + lastWorkWait));
        Log::Debug(
            "Frame {} began {:.1f} ms after the one before, whose own work took {:.1f} ms ({:.1f} ms of the "
            "game thread's, {:.1f} waiting for a core, {:.1f} asleep), and the pause after it {:.1f} ms ({:.1f} "
            "waiting for a core)",
            Time::FrameCount() + 1, gap.count(), lastWorkMilliseconds, lastThreadMilliseconds, lastWorkWait, asleep,
            gap.count() - lastWorkMilliseconds, waitStart - lastBegunWait - lastWorkWait);
      }
    }
    lastBegun = start;
    lastBegunWait = waitStart;

    if (window.TakeBlank() && window.KeepsPicture()) Graphics::RepaintWhole();
    application.SetScreen(window.PixelSize(), window.Dpi());
    application.RunFrame(seconds);
    Present();
    lastWorkMilliseconds = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
    lastThreadMilliseconds = ThreadMilliseconds() - threadStart;
    lastWorkWait = ThreadWaitForCoreMilliseconds() - waitStart;
    if (Time::FrameCount() == 1) {
      Log::Debug("The first frame took {:.1f} ms ({:.1f} ms of the game thread's, {:.1f} waiting for a core)",
                 lastWorkMilliseconds, lastThreadMilliseconds, lastWorkWait);
      FinishStarting();
    }
    // Read on a worker, so that no frame waits for it.
    if (icon && icon->GetTexture()->IsRead()) ShowIcon(window, *std::exchange(icon, {}));

    std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), Time::TargetFrameRate(), window.SyncRate()));
  }

  void Present() {
    if (!window.KeepsPicture()) return window.Present();
    std::vector<Window::Box> boxes;
    for (const glm::ivec4& box : Graphics::TakeChangedBoxes())
      boxes.push_back({box.x, box.y, box.z - box.x, box.w - box.y});
    window.Present(boxes);
  }

  // What the first picture need not wait for.
  void FinishStarting() {
    Log::Info("The first frame is shown");
    icon = Resources::Load<Sprite>(ICON);
    icon ? icon->GetTexture()->ReadAhead() : Log::Warning("The window's icon {} is missing", ICON);
    AudioSystem::Instance().OpenSoundCard();
    lastFrameStart.reset();
  }

  Application& application;
  Window& window;
  FramePacer pacer;
  std::optional<Clock::time_point> lastFrameStart;
  std::optional<Clock::time_point> lastBegun;
  double lastBegunWait = 0;
  Asset<Sprite> icon;  // until it is shown
  float lastWorkMilliseconds = 0;
  double lastThreadMilliseconds = 0;
  double lastWorkWait = 0;  // for a core
};

}  // namespace

void PlayInWindow(const ApplicationSettings& settings, const WindowSettings& windowSettings) {
  // The context has to outlast the game's textures, yet no window should flash up for a game that cannot start.
  std::optional<Window> window;
  Application application(settings);
  window.emplace(windowSettings);

  Device::Instance().graphicsDevice = Graphics::DeviceName();
  Graphics::AttachContext();
  Graphics::SetDrawsScreen(true);
  Graphics::SetWindowKeepsPicture(window->KeepsPicture());
  Graphics::SetWaitsForLoader(false);
  if (window->KeepsPicture()) Log::Info("The window keeps its picture: only what changes is painted and shown");
  WindowLoop(application, *window).Run();
}
