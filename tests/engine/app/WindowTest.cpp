#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/app/WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

// Writes down what reaches the game, and quits on the back key.
class WindowWitness : public Component {
 public:
  static inline std::vector<std::string> seen;

  void OnUpdate() override {
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved) continue;
      seen.push_back(fmt::format("{} {} at {:.0f},{:.0f} of {}x{}", touch.fingerId, EnumName(touch.phase),
                                 touch.position.x, touch.position.y, Screen::Width(), Screen::Height()));
    }
    wantsToQuit |= Input::KeyWentDown(KeyCode::Escape);
    if ((wantsToQuit && Input::TouchCount() == 0) || Time::UnscaledNow() > PATIENCE) Engine::RequestQuit();
  }
  void OnApplicationQuit() override { seen.emplace_back("quit"); }

 private:
  static constexpr double PATIENCE = 60;

  bool wantsToQuit = false;
  DESIGNER_FIELDS(WindowWitness, Component)
};

REGISTER(WindowWitness)

class WindowTest : public testing::Test {
 protected:
  // Bakes a content folder whose only scene has these objects.
  void Bake(const std::string& children, const fs::path& baked) {
    const fs::path source = folder.Path() / "source";
    fs::create_directories(source);
    FileSystem().Write(source / "scene.yaml",
                       "{type: SceneTemplate, name: Only, index: 0, children: [" + children + "]}");
    Process bake({Process::Built("bake"), source, baked});
    ASSERT_EQ(bake.Wait(), 0) << bake.Output();
  }

  // The game's program where `cmake --install` would put it, as yet without content.
  std::string InstallProgram() {
    fs::create_directories(folder.Path() / "bin");
    fs::copy(Process::Built("derivozo"), folder.Path() / "bin");
    return folder.Path() / "bin/derivozo";
  }
  void InstallContent() { Bake("{name: Camera, Camera: {}}", folder.Path() / "share/derivozo/content"); }

  static void ExpectOneLineFailure(const std::vector<std::string>& words, const std::string& reason) {
    Process game(words);
    EXPECT_EQ(game.Wait(), 1) << reason;
    EXPECT_THAT(game.Output(), testing::MatchesRegex("derivozo: [^\n]*" + reason + "[^\n]*\n"));
  }

  TemporaryFolder folder;
};

TEST_F(WindowTest, ARealWindowTakesAClickAResizeAndTheBackKey) {
  const VirtualDisplay display;
  Bake("{name: Witness, WindowWitness: {}}", folder.Path() / "baked");
  std::optional<Process> player;
  const Log::Listener listener([&](LogLevel, std::string_view message) {
    if (message != "The first frame is shown") return;
    player.emplace(std::vector<std::string>{"sh", "-c", R"(
      window=$(xdotool search --sync --name '^Derivozo$')
      xdotool windowsize --sync $window 800 600 mousemove --window $window 200 150 sleep 0.5 click 3 click 1
      xdotool windowfocus --sync $window key Escape)"});
  });

  WindowWitness::seen.clear();
  PlayInWindow({.dataFolder = folder.Path(), .extraContent = {folder.Path() / "baked"}, .firstScene = "Only"},
               {.size = {640, 360}});
  EXPECT_THAT(WindowWitness::seen,
              testing::ElementsAre("0 Began at 200,450 of 800x600", "0 Ended at 200,450 of 800x600", "quit"));
}

TEST_F(WindowTest, TheInstalledGameRunsAndQuitsInOrderOnSigterm) {
  const VirtualDisplay display;
  InstallContent();
  Process game({InstallProgram(), "--verbose", "--size", "640x360", "--data", folder.Path() / "data"});
  ASSERT_TRUE(game.WaitForOutput("The first frame is shown")) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST_F(WindowTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
  const std::string game = InstallProgram();
  ExpectOneLineFailure({game, "--loud"}, "unknown option '--loud'");
  ExpectOneLineFailure({game, "--size", "0x0"}, "WIDTHxHEIGHT");
  ExpectOneLineFailure({game, "--data", "--fullscreen"}, "--data needs a value");
  ExpectOneLineFailure({game}, "content");

  InstallContent();
  ExpectOneLineFailure({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", game}, "no display");
  ExpectOneLineFailure({"env", "SDL_VIDEODRIVER=dummy", game}, "OpenGL ES 3");
}

}  // namespace
