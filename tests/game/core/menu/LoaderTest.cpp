#include "game/core/menu/Loader.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/platform/Workers.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "support/GraphicsTest.h"

namespace {

using LoaderTest = GraphicsTest;

// On a busy machine the bar's pictures may still be decoding when the logo's first state ends. The frame that showed
// the bar then would wait for them: the bar waits instead, a second at most, while the logo plays on.
TEST_F(LoaderTest, TheBarShowsOnceItsPicturesAreIn) {
  Screen::SetSize(1280, 720);
  Graphics::SetDrawsScreen(true);
  SceneManager::Instance().Load("QuobblixIntro");
  const auto logoShown = [&] {
    const Ref<GameObject> logo = FindObject("Logo", Inactive::Include);
    return logo && logo->IsActiveSelf();
  };
  for (int tries = 0; tries < 500 && !logoShown(); ++tries) {
    RunFrames();
    Workers::Instance().WaitUntilIdle();
  }
  ASSERT_TRUE(logoShown());

  // Every worker is kept busy for a while, so that the bar's pictures, asked for in the logo's next frames, are not
  // decoded meanwhile.
  std::promise<void> release;
  const std::shared_future<void> gate = release.get_future().share();
  for (unsigned i = 0; i < 2 * std::thread::hardware_concurrency(); ++i) {
    Workers::Instance().Run("", [gate] { gate.wait(); });
  }
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    release.set_value();
  });
  using Clock = std::chrono::steady_clock;
  Clock::duration longest{};
  for (int frame = 0; frame < 30; ++frame) {
    const Clock::time_point start = Clock::now();
    RunFrames();
    longest = std::max(longest, Clock::now() - start);
  }
  const Ref<GameObject> bar = FindObject("ProgressBar", Inactive::Include);
  ASSERT_TRUE(bar);
  EXPECT_NE(FindObject("Logo")->GetComponent<Animator>()->StateName(), "owl_full_4");
  EXPECT_FALSE(bar->IsActiveSelf());
  EXPECT_LT(longest, std::chrono::milliseconds(1000));
  releaser.join();

  for (int frames = 0; frames < 30 && !bar->IsActiveSelf(); ++frames) {
    Workers::Instance().WaitUntilIdle();
    RunFrames();
  }
  EXPECT_TRUE(bar->IsActiveSelf());
}

}  // namespace
