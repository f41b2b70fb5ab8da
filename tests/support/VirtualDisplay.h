#pragma once

#include <cstdlib>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "support/Process.h"

// A screen with a mouse and keys that xdotool can work. While it lasts, every window opens on it.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (!server.WaitForOutput("\n")) throw std::runtime_error("Xvfb did not start");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", (":" + std::string(Strings::Trim(server.Output()))).c_str(), 1);
  }
  ~VirtualDisplay() { unsetenv("DISPLAY"); }

 private:
  // It prints the number of the free display that it found, and grumbles about each one that was taken.
  Process server{{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x800x24 -noreset 2>/dev/null"}};
};
