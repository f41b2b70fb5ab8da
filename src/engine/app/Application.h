#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/platform/window/WindowSize.h"

struct ApplicationSettings {
  // Empty for the usual place.
  std::filesystem::path dataFolder;
  // Baked content on top of the game's own.
  std::vector<std::filesystem::path> extraContent;
  // Empty for the scene with index 0.
  std::string firstScene;
};

// The game from its start to its quit. The window and playtest both host it through this, so they cannot differ in
// how it starts, loses the focus or ends.
class Application {
 public:
  // No game code runs before the first frame. Throws, with one line for the player, if content is missing.
  explicit Application(const ApplicationSettings& settings);
  // Tells the game that it quits, and returns once all that it saved is on the disk.
  ~Application();

  // Throws if the first scene is too broken to open.
  void RunFrame(float seconds);

  // These tell the game only of changes. A `dpi` of 0 keeps the last.
  void SetScreen(WindowSize pixels, float dpi = 0);
  void SetFocus(bool value);
  void SetPaused(bool value);

 private:
  Engine engine;
  bool focused = true;
  bool paused = false;
};
