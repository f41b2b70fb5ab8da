/*
 * Starts the game in the constructor, hands the host's frames, screen, focus and pauses on to the
 * engine, and announces the quit in the destructor. The start keeps a fixed order: heap, data
 * folder, content, first scene. `focused` and `paused` hold what the game was last told, so a
 * repeated value goes no further.
 */
#include "engine/app/Application.h"

#include "engine/app/Installation.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Heap.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int FIRST_SCENE = 0;

}  // namespace

Application::Application(const ApplicationSettings& settings) {
  TuneHeap();
  if (!settings.dataFolder.empty()) DataFolder::SetPath(settings.dataFolder);
  Content::Instance().Mount(Installation::ContentFolder());
  // Mounted after the game's own content, so an extra asset replaces one of the same path, and the
  // last folder wins.
  for (const std::filesystem::path& folder : settings.extraContent) Content::Instance().Mount(folder);

  SceneManager& scenes = SceneManager::Instance();
  settings.firstScene.empty() ? scenes.Load(FIRST_SCENE) : scenes.Load(settings.firstScene);
}

// This body runs before the member `engine` is destroyed, so the components hear of the quit while
// their scenes still exist.
Application::~Application() { engine.NotifyQuit(); }

void Application::RunFrame(float seconds) {
  // Asked before the frame runs, as the count is already 1 when the first frame returns.
  const bool isFirst = Time::FrameCount() == 0;
  engine.RunFrame(seconds);
  if (isFirst && SceneManager::Instance().ActiveScene().Name().empty()) {
    throw std::runtime_error("the first scene cannot be opened");
  }
}

void Application::SetScreen(WindowSize pixels, float dpi) {
  ScreenMetrics metrics = Screen::Metrics();
  metrics.width = Device::Instance().screenWidth = pixels.width;
  metrics.height = Device::Instance().screenHeight = pixels.height;
  if (dpi > 0) metrics.dpi = dpi;
  Screen::SetMetrics(std::move(metrics));
}

void Application::SetFocus(bool value) {
  if (std::exchange(focused, value) == value) return;
  // The lift of a finger that is down now may never be reported.
  if (!focused) Input::CancelAll();
  engine.NotifyFocus(focused);
}

void Application::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  engine.NotifyPause(paused);
  AudioSystem::Instance().SetPaused(paused);
  // A game that is out of sight may be ended without a warning.
  if (paused) Preferences::Instance().Flush();
}
