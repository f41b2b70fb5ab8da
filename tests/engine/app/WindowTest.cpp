#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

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

// Writes down, frame by frame, when it came by the clock and by the process's work, and how long the game was told
// that it lasted. Quits a second after the frames have stopped for a while and come back.
class PauseWitness : public Component {
 public:
  struct Frame {
    double wall = 0;  // seconds
    double worked = 0;
    float told = 0;
  };
  static inline std::vector<Frame> frames;

  static double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }

  void OnUpdate() override {
    frames.push_back({Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_PROCESS_CPUTIME_ID), Time::UnscaledDelta()});
    const auto gap = std::adjacent_find(frames.begin(), frames.end(),
                                        [](const Frame& a, const Frame& b) { return b.wall - a.wall > LONG_GAP; });
    if ((gap != frames.end() && frames.back().wall - gap[1].wall > 1) || Time::UnscaledNow() > PATIENCE) {
      Engine::RequestQuit();
    }
  }

  static constexpr double LONG_GAP = 1.5;

 private:
  static constexpr double PATIENCE = 60;

  DESIGNER_FIELDS(PauseWitness, Component)
};

REGISTER(PauseWitness)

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

TEST_F(WindowTest, AHiddenWindowIsNotDrawnAndTheGameSleepsUntilItComesBack) {
  const VirtualDisplay display;
  Bake("{name: Witness, PauseWitness: {}}", folder.Path() / "baked");
  std::optional<Process> hider;
  const Log::Listener listener([&](LogLevel, std::string_view message) {
    if (message != "The first frame is shown") return;
    hider.emplace(std::vector<std::string>{"sh", "-c", R"(
      window=$(xdotool search --sync --name '^Derivozo$')
      sleep 0.5
      xdotool windowunmap --sync $window sleep 3 windowmap --sync $window)"});
  });

  PauseWitness::frames.clear();
  PlayInWindow({.dataFolder = folder.Path(), .extraContent = {folder.Path() / "baked"}, .firstScene = "Only"},
               {.size = {640, 360}});
  ASSERT_TRUE(hider);
  EXPECT_EQ(hider->Wait(), 0) << hider->Output();
  const std::vector<PauseWitness::Frame>& frames = PauseWitness::frames;
  const auto gap = std::adjacent_find(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
    return b.wall - a.wall > PauseWitness::LONG_GAP;
  });
  ASSERT_NE(gap, frames.end()) << "frames went on while the window was hidden";
  const double slept = gap[1].wall - gap[0].wall;
  EXPECT_GT(slept, 2.5);
  EXPECT_LT((gap[1].worked - gap[0].worked) / slept, 0.05) << "of a core, over " << slept << " s";
  EXPECT_LE(gap[1].told, 1.f / 30) << "the game's time jumped";
  EXPECT_GT(frames.end() - gap, 10) << "the game did not take up again";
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
