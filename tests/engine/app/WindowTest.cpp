/*
 * Plays the game in windows on a virtual display and, in the last tests, runs the installed
 * program as a process of its own. The window tests bake a scene holding a witness component, then
 * call PlayInWindow, which blocks until the witness asks to quit. Meanwhile xdotool acts as the
 * user, started by a log listener at the first frame or by the witness itself. Witnesses record
 * into static lists, which are still there once the game has ended, so each test clears its list
 * before playing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

#include "engine/app/WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "support/VirtualDisplay.h"
#include "support/WindowPixels.h"

namespace {

namespace fs = std::filesystem;

// Writes down what reaches the game, and quits on the back key.
class WindowWitness : public Component {
 public:
  static inline std::vector<std::string> seen;

  void OnUpdate() override {
    for (const Touch& touch : Input::Touches()) {
      // A finger held or moved would add a varying number of entries, one for each frame, so just
      // the other phases are noted.
      if (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved) continue;
      seen.push_back(fmt::format("{} {} at {:.0f},{:.0f} of {}x{}", touch.fingerId, EnumName(touch.phase),
                                 touch.position.x, touch.position.y, Screen::Width(), Screen::Height()));
    }
    // The key counts as going down for a moment, so the wish to quit is remembered until the
    // touches have ended. Otherwise the end of a touch could go unrecorded.
    wantsToQuit |= Input::KeyWentDown(KeyCode::Escape);
    if ((wantsToQuit && Input::TouchCount() == 0) || Time::UnscaledNow() > PATIENCE) Engine::RequestQuit();
  }
  void OnApplicationQuit() override { seen.emplace_back("quit"); }

 private:
  // Ends the run by force when the expected input never comes, so a broken test fails instead of
  // hanging.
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
    // Processor time of the whole process; set against wall time it shows whether the game slept
    // or spun.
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
    // Finds the earlier frame of the first pair that lies far apart, so gap[1] is the frame that
    // came after the pause and exists whenever a gap is found.
    const auto gap = std::adjacent_find(frames.begin(), frames.end(),
                                        [](const Frame& a, const Frame& b) { return b.wall - a.wall > LONG_GAP; });
    if ((gap != frames.end() && frames.back().wall - gap[1].wall > 1) || Time::UnscaledNow() > PATIENCE) {
      Engine::RequestQuit();
    }
  }

  // Well above an ordinary frame and well below the 3 s for which the test hides the window. The
  // test searches with the same limit.
  static constexpr double LONG_GAP = 1.5;

 private:
  static constexpr double PATIENCE = 60;

  DESIGNER_FIELDS(PauseWitness, Component)
};

REGISTER(PauseWitness)

// Moves a square to and fro over others, then holds still and writes down how many pixels of what the window shows
// differ from the whole frame painted anew; then once more after the window was hidden and shown again.
class PictureWitness : public Component {
 public:
  static inline std::vector<int> differing;

  void OnStart() override {
    // 20 pixels at 10 to the unit make a square 2 units wide. It is white, so that the colour
    // given to each renderer decides what is seen.
    const Asset<Sprite> square = Sprite::Create(Texture::Create(20, 20, Color32(Color::WHITE)), {.pixelsPerUnit = 10});
    for (const auto& renderer : Object().GetComponentsInChildren<SpriteRenderer>()) renderer->SetSprite(square);
    mover = Object().Find("Mover");
  }

  void OnUpdate() override {
    ++frame;
    if (frame <= MOVING)
      mover->SetPosition({0.1f * static_cast<float>(frame % 9), 0.05f * static_cast<float>(frame % 4), 0});
    // Twenty frames of rest after the last move let the final picture reach the display before it
    // is compared.
    if (frame == MOVING + 20) {
      differing.push_back(Differing());
      Process hider({"sh", "-c", R"(window=$(xdotool search --name '^Derivozo$' | head -1)
        xdotool windowunmap --sync $window sleep 0.3 windowmap --sync $window)"});
      // Waiting here holds up the game's own frame until the window is back. The next comparison
      // comes 20 frames later, time enough to paint what was lost.
      hider.Wait();
    }
    if (frame == MOVING + 40) {
      differing.push_back(Differing());
      Engine::RequestQuit();
    }
    if (Time::UnscaledNow() > PATIENCE) Engine::RequestQuit();
  }

 private:
  static constexpr int MOVING = 40;
  static constexpr double PATIENCE = 60;

  // Of the window as the display holds it, against a whole repaint.
  static int Differing() {
    const Bitmap whole = Graphics::Screenshot();
    Process search({"xdotool", "search", "--name", "^Derivozo$"});
    search.Wait();
    const std::vector<uint32_t> shown = WindowPixels(std::stoul(search.Output()), whole.Width(), whole.Height());
    // No pixels could be read. -1 can't pass for a count, so the test fails instead of taking it
    // for a match.
    if (shown.empty()) return -1;
    int count = 0;
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) {
        const uint32_t pixel = shown[static_cast<size_t>(y * whole.Width() + x)];
        // The display counts rows from the top and the bitmap from the bottom: in a height of 240,
        // row 0 is compared with row 239.
        const Color32 wanted = whole.At(x, whole.Height() - 1 - y);
        // The comparison adds 1 for a pixel in which any of the three colours differs, however
        // slightly.
        count += ((pixel >> 16) & 0xff) != wanted.r || ((pixel >> 8) & 0xff) != wanted.g || (pixel & 0xff) != wanted.b;
      }
    }
    return count;
  }

  Ref<GameObject> mover;
  int frame = 0;
  DESIGNER_FIELDS(PictureWitness, Component)
};

REGISTER(PictureWitness)

class WindowTest : public testing::Test {
 protected:
  // Bakes a content folder whose only scene has these objects.
  void Bake(const std::string& children, const fs::path& baked) {
    const fs::path source = folder.Path() / "source";
    fs::create_directories(source);
    FileSystem().Write(source / "scene.yaml",
                       "{type: SceneTemplate, name: Only, index: 0, children: [" + children + "]}");
    Process bake({Process::Built("bake"), source, baked});
    // ASSERT_EQ leaves this helper alone, not the test that called it, and it needs the helper to
    // return void.
    ASSERT_EQ(bake.Wait(), 0) << bake.Output();
  }

  // The game's program where `cmake --install` would put it, as yet without content.
  std::string InstallProgram() {
    // The folder must exist first: copying a file to an existing folder puts it inside under its
    // own name.
    fs::create_directories(folder.Path() / "bin");
    fs::copy(Process::Built("derivozo"), folder.Path() / "bin");
    return folder.Path() / "bin/derivozo";
  }
  // The program finds its content by this place relative to bin, so the two folders have to stay
  // side by side.
  void InstallContent() { Bake("{name: Camera, Camera: {}}", folder.Path() / "share/derivozo/content"); }

  static void ExpectOneLineFailure(const std::vector<std::string>& words, const std::string& reason) {
    Process game(words);
    EXPECT_EQ(game.Wait(), 1) << reason;
    // The pattern must match the whole output, and its parts exclude line breaks, so a second line
    // fails. The reason is itself part of the pattern, so special characters in it would count as
    // such.
    EXPECT_THAT(game.Output(), testing::MatchesRegex("derivozo: [^\n]*" + reason + "[^\n]*\n"));
  }

  TemporaryFolder folder;
};

TEST_F(WindowTest, ARealWindowTakesAClickAResizeAndTheBackKey) {
  const VirtualDisplay display;
  Bake("{name: Witness, WindowWitness: {}}", folder.Path() / "baked");
  std::optional<Process> player;
  // PlayInWindow does not return while the game runs, so the clicks have to start from inside it.
  // The message must match word for word: if it is reworded, nobody clicks and the witness waits
  // out its patience.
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
  // Clicked 150 from the top of a window 600 high, which the game counts from the bottom as 450.
  // The right click before it must leave no trace, and the size shows that the resize arrived
  // first.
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
  // Without the first-frame message there is no process to wait for, so the test stops here.
  ASSERT_TRUE(hider);
  EXPECT_EQ(hider->Wait(), 0) << hider->Output();
  const std::vector<PauseWitness::Frame>& frames = PauseWitness::frames;
  const auto gap = std::adjacent_find(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
    return b.wall - a.wall > PauseWitness::LONG_GAP;
  });
  ASSERT_NE(gap, frames.end()) << "frames went on while the window was hidden";
  const double slept = gap[1].wall - gap[0].wall;
  // Hidden for 3 s, of which half a second is allowed for noticing and waking.
  EXPECT_GT(slept, 2.5);
  // For a sleep of 3 s this allows less than 0.15 s of processor time, which a loop that keeps
  // polling would exceed.
  EXPECT_LT((gap[1].worked - gap[0].worked) / slept, 0.05) << "of a core, over " << slept << " s";
  // The first frame after the pause may be told of at most 1/30 s, or animations and timers would
  // leap ahead by the whole pause.
  EXPECT_LE(gap[1].told, 1.f / 30) << "the game's time jumped";
  EXPECT_GT(frames.end() - gap, 10) << "the game did not take up again";
}

// On a software rasteriser the window keeps what was painted into it, and only the boxes that changed are painted
// again and shown; what the display shows must be the whole frame all the same, also once it had lost the picture.
TEST_F(WindowTest, AWindowThatKeepsItsPictureShowsTheWholeFrame) {
  const VirtualDisplay display;
  // The moving square lies between one behind and one in front, and both it and the front one
  // carry an alpha. A box repainted without its neighbours, or blended twice, would therefore show
  // in the colours.
  Bake(R"({name: Camera, position: [0, 0, -10], Camera: {size: 5, background: "#336699"}},
          {name: Witness, PictureWitness: {}, children: [
            {name: Back, scale: 2, SpriteRenderer: {order: -1, color: "#FF8800"}},
            {name: Mover, SpriteRenderer: {color: "#FF000099"}},
            {name: Front, position: [1, 1], SpriteRenderer: {order: 1, color: "#00FF0080"}}]})",
       folder.Path() / "baked");
  bool keeps = false;
  const Log::Listener listener(
      [&](LogLevel, std::string_view message) { keeps |= message.starts_with("The window keeps its picture"); });
  PictureWitness::differing.clear();
  PlayInWindow({.dataFolder = folder.Path(), .extraContent = {folder.Path() / "baked"}, .firstScene = "Only"},
               {.size = {320, 240}});
  // If the window never kept its picture, the comparison below would pass without having tested
  // partial painting.
  EXPECT_TRUE(keeps) << "the window was given every picture whole, so this tells nothing";
  // One entry from before the window was hidden and one from after; a missing entry fails as well.
  EXPECT_THAT(PictureWitness::differing, testing::ElementsAre(0, 0)) << "pixels shown otherwise than painted whole";
}

TEST_F(WindowTest, TheInstalledGameRunsAndQuitsInOrderOnSigterm) {
  const VirtualDisplay display;
  InstallContent();
  // Without --verbose just warnings and errors are printed, and the message awaited below might
  // not appear.
  Process game({InstallProgram(), "--verbose", "--size", "640x360", "--data", folder.Path() / "data"});
  ASSERT_TRUE(game.WaitForOutput("The first frame is shown")) << game.Output();
  game.Signal(SIGTERM);
  // Code 0 means the program left through its normal end; death by the signal would not give that.
  EXPECT_EQ(game.Wait(), 0) << game.Output();
}

// The first group runs without content, which shows that faulty options are reported before the
// missing content is. Content is then installed so that the later runs get as far as the display.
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
