/*
 * Plays the whole game in a window on a virtual display and paints lashes with a real mouse
 * pointer. The log's line about the first frame is the signal to add a player object, whose
 * routine opens the make-up scene, picks the tool and brushes both sides. It leaves its result in
 * a static string and asks the game to quit, which lets PlayInWindow return and the test compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "engine/platform/network/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/activities/makeup/tools/MakeUpPaintArea.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/skins/editing/CustomizationItemsSkinManager.h"
#include "support/VirtualDisplay.h"

namespace {

// Brushes both eyes' lashes with the display's own mouse. It waits for the game after each move, so a slow machine
// sees the same strokes as a fast one.
class MousePlayer : public Component {
 public:
  // Static, so that the test can read it after the game and this component are gone.
  static inline std::string lashes;

  void OnStart() override {
    StartRoutine(Play());
    // If the routine gets stuck, the game still ends after a minute. The string is then empty and
    // the test fails instead of waiting forever.
    CallAfter(PATIENCE, [] { Engine::RequestQuit(); });
  }

 private:
  static constexpr float PATIENCE = 60;

  Routine Play() {
    TempDataManager::Instance().SelectedAnimalForActivity = AnimalTypes::FireFox;
    SceneManager::Instance().Load("MakeUp");
    co_await Until([] { return FindObject("EyelashButton") && !FindObject("Fade"); });
    co_await Until([] { return !SceneTransitionController::Instance().RaycastBlockActive(); });
    co_await Mouse(FindObject("EyelashButton")->GetComponent<RectTransform>()->ScreenRect().Center(), "click 1");
    co_await Seconds(0.7f);

    // The button goes down here and is not let go, so the tool stays in hand through all the
    // strokes on both sides.
    co_await Mouse(PixelOf(FindObject("Tool1")->GetComponent<Collider2D>()->WorldBounds().Center()), "mousedown 1");
    co_await Mouse({Screen::Width() / 2, 20});
    for (const char* side : {"EyelashLeft", "EyelashRight"}) {
      co_await Until([side] { return bool(FindObject(side)); });
      co_await Seconds(0.6f);
      co_await Brush(FindObject(side)->Position());
    }
    co_await Until([] { return !FindComponent<MakeUpPaintArea>(); });
    lashes = FindComponent<CustomizationItemsSkinManager>()->GetCurrentItems<MakeUpType>().GetOr(MakeUpType::Eyelash);
    Engine::RequestQuit();
  }

  // Two strokes upwards, wobbling by whole pixels as a hand on a mouse does.
  Routine Brush(Vec3 middle) {
    // Each stroke climbs 90 pixels in steps of 10, while x switches between 0 and 1 pixel aside.
    for (float x : {-0.22f, 0.22f}) {
      const Vec2 start = PixelOf(middle + Vec3(x, -0.6f, 0));
      for (int step = 0; step < 10; step++) co_await Mouse(start + Vec2(step % 2, step * 10));
    }
  }

  Routine Mouse(Vec2 pixel, std::string then = "") {
    // The game counts y from the bottom and the display from the top: with a height of 360, y 20
    // becomes 340. %1 is the first window found by the search, and the position is measured within
    // it.
    Process xdotool({"sh", "-c",
                     fmt::format("xdotool search --name '^Derivozo$' mousemove --window %1 {:.0f} {:.0f}; {}", pixel.x,
                                 float(Screen::Height()) - pixel.y, then.empty() ? "" : "xdotool " + then)});
    EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Output();
    co_await NextFrame();
    co_await NextFrame();
  }

  static Vec2 PixelOf(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

  DESIGNER_FIELDS(MousePlayer, Component)
};

REGISTER(MousePlayer)

TEST(MakeUpMouseTest, ARealMousePaintsBothEyesLashes) {
  const VirtualDisplay display;
  const TemporaryFolder folder;
  const Log::Listener listener([](LogLevel level, std::string_view message) {
    EXPECT_NE(level, LogLevel::Error) << message;
    if (message != "The first frame is shown") return;
    Http::Instance().GoOffline();
    const Ref<GameObject> player = GameObject::Create("Player");
    // The player is made in the first scene and loads another, which would otherwise remove it in
    // the middle of its routine.
    player->KeepAcrossScenes();
    player->AddComponent<MousePlayer>();
  });

  MousePlayer::lashes.clear();
  PlayInWindow({.dataFolder = folder.Path(), .firstScene = "IntroScene"}, {.size = {640, 360}});
  EXPECT_EQ(MousePlayer::lashes, "ClassicEyelash");
}

}  // namespace
