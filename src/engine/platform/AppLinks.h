#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

// The links that open the game: the one that launched it, and each that arrives while it runs, on the main thread.
// A desktop game registers no link handler with the desktop, which could start a second game on the same data.
class AppLinks : public Singleton<AppLinks> {
 public:
  // Empty when the game was not opened by a link. Lasts through the engine's restarts.
  static const std::string& LaunchLink() { return launchLink(); }
  static void SetLaunchLink(std::string link) { launchLink() = std::move(link); }

  // A link for the running game.
  void Open(const std::string& link) { linkActivated.Raise(link); }

  Event<std::string> linkActivated;

 private:
  static std::string& launchLink() {
    static std::string link;
    return link;
  }
};
