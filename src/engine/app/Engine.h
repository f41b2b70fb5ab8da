#pragma once

// One run of the game. Whoever hosts it (the window, playtest, a test) mounts the content, loads a scene and calls
// RunFrame. There is one at a time; its end destroys every object and singleton, so the next starts from nothing.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Draws as far as the host has asked Graphics to.
  void RunFrame(float seconds);

  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool paused);
  void NotifyQuit();

  // Asks the host to close the game after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();
};
