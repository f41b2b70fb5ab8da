#include "game/core/scenes/SceneTransitionController.h"

#include <future>

#include "engine/platform/Workers.h"
#include "engine/render/sprites/Sprite.h"
#include "game/core/audio/SoundController.h"
#include "support/EngineTest.h"
#include "support/GraphicsTest.h"

namespace {

// Goes on to another scene as soon as it has started, as a scene with nothing to do may.
class MovesOn : public Component {
  void OnStart() override { SceneTransitionController::Instance().StartSceneLoad(Scenes::SwipeAndShootGame); }
  DESIGNER_FIELDS(MovesOn, Component)
};
REGISTER(MovesOn)

}  // namespace

class SceneTransitionTest : public EngineTest {
 protected:
  SceneTransitionTest() {
    Spawn("template: audio/players");
    switcher = Spawn<SceneTransitionController>("template: startup/loading/LoadingScreen");
  }

  void Show() {
    switcher->ShowLoadingScreen({switcher, [this] { ++shown; }});
  }

  Ref<SceneTransitionController> switcher;
  int shown = 0;
};

TEST_F(SceneTransitionTest, AShowIsRefusedUntilTheHideHasFinishedAndAHideCutsOneShort) {
  Show();
  Show();
  RunSeconds(1.1f);
  EXPECT_EQ(shown, 1);

  switcher->HideLoadingScreen({}, 0.5f);
  RunSeconds(1.4f);
  Show();
  EXPECT_TRUE(switcher->RaycastBlockActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(switcher->RaycastBlockActive());

  Show();
  RunSeconds(0.5f);
  switcher->HideLoadingScreen();
  RunSeconds(2);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(switcher->FadeActive());
}

// What plays under the screen is refused; what the new scene plays as the screen has gone is heard whole.
TEST_F(SceneTransitionTest, ASoundPlayedAsTheScreenHasGoneIsHeard) {
  Show();
  RunSeconds(1.1f);
  Ref<AudioSource> underTheScreen, onArrival;
  switcher->HideLoadingScreen({switcher, [&] { onArrival = SoundController::Instance().PlayUISound(UISounds::Pop); }});
  RunSeconds(0.5f);
  underTheScreen = SoundController::Instance().PlayUISound(UISounds::Pop);
  RunSeconds(0.6f);
  EXPECT_FALSE(underTheScreen);
  ASSERT_TRUE(onArrival);
  EXPECT_EQ(onArrival->HeardVolume(), 1);
}

TEST_F(SceneTransitionTest, TheFirstSwitcherOutlivesTheMenusSecond) {
  Instantiate(Resources::Load<Template>("startup/loading/LoadingScreen"));
  RunFrames();
  EXPECT_THAT(FindComponents<SceneTransitionController>(Inactive::Include), testing::ElementsAre(switcher));
}

// The scenes of these tests lie where they are found before the game's own of the same names.
TEST_F(SceneTransitionTest, WhatTwoScenesShareIsReadOnceAndWhatOnlyTheOneLeftUsedGoesWithIt) {
  AddContent("a-test/drawing", R"(
    {type: SceneTemplate, name: Drawing, children: [
      {name: Shared, SpriteRenderer: toys/ball/pictures#ball}, {name: Own, SpriteRenderer: toys/ball/pictures#light}]})");
  AddContent("a-test/basketball", R"(
    {type: SceneTemplate, name: Basketball, children: [{name: Shared, SpriteRenderer: toys/ball/pictures#ball}]})");
  SceneManager& scenes = SceneManager::Instance();
  scenes.Load("Drawing");
  while (scenes.IsBusy()) RunFrames();
  const std::weak_ptr<Sprite> shared = Resources::Load<Sprite>("toys/ball/pictures#ball").Shared();
  const std::weak_ptr<Sprite> own = Resources::Load<Sprite>("toys/ball/pictures#light").Shared();

  switcher->StartSceneLoad(Scenes::Basketball);
  while (!scenes.IsLoaded("Basketball")) RunFrames();
  // By the end of the frame that the new scene opened in.
  EXPECT_EQ(Resources::Load<Sprite>("toys/ball/pictures#ball").Shared(), shared.lock());
  EXPECT_TRUE(own.expired());
}

TEST_F(SceneTransitionTest, AChangeThatBeginsAsTheLastOneEndsKeepsItsOwnHold) {
  AddContent("a-test/drawing", "{type: SceneTemplate, name: Drawing}");
  AddContent("a-test/basketball", R"(
    {type: SceneTemplate, name: Basketball, children: [
      {name: Shared, SpriteRenderer: toys/ball/pictures#ball}, {name: Next, MovesOn: {}}]})");
  AddContent("a-test/swipe", R"(
    {type: SceneTemplate, name: SwipeAndShootGame, children: [{name: Shared, SpriteRenderer: toys/ball/pictures#ball}]})");
  SceneManager& scenes = SceneManager::Instance();
  scenes.Load("Drawing");
  while (scenes.IsBusy()) RunFrames();

  switcher->StartSceneLoad(Scenes::Basketball);
  while (!scenes.IsLoaded("Basketball")) RunFrames();
  const std::weak_ptr<Sprite> shared = Resources::Load<Sprite>("toys/ball/pictures#ball").Shared();
  while (!scenes.IsLoaded("SwipeAndShootGame")) RunFrames();
  EXPECT_EQ(Resources::Load<Sprite>("toys/ball/pictures#ball").Shared(), shared.lock());
}

// In a window, where a popup's pictures are decoded in the background while the screen opens.
class DrawnSceneTransitionTest : public GraphicsTest {
 protected:
  DrawnSceneTransitionTest() {
    Spawn("template: audio/players");
    switcher = Spawn<SceneTransitionController>("template: startup/loading/LoadingScreen");
    Graphics::SetDrawsScreen(true);
    switcher->ShowLoadingScreen({switcher, [] {}});
    RunSeconds(1.1f);
  }

  // Keeps the workers busy until `Release`, so that a picture asked for meanwhile is not decoded.
  void HoldWorkers() {
    for (int i = 0; i < 8; ++i) Workers::Instance().Run("", [gate = gate] { gate.wait(); });
  }
  void Release() {
    release.set_value();
    Workers::Instance().WaitUntilIdle();
  }

  const Texture& Kept() {
    const Texture& page = *Resources::Load<Sprite>("toys/ball/pictures#ball")->GetTexture();
    page.KeepAtHand();
    return page;
  }

  Ref<SceneTransitionController> switcher;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
};

// Nothing waits for what is still being decoded: the first touch and the action come with the mask's last frame.
TEST_F(DrawnSceneTransitionTest, LetsTouchesThroughAndActsAsSoonAsTheMaskHasGone) {
  HoldWorkers();
  const Texture& page = Kept();
  int hidden = 0;
  switcher->HideLoadingScreen({switcher, [&] { ++hidden; }});
  RunSeconds(0.95f);
  EXPECT_TRUE(switcher->RaycastBlockActive());
  EXPECT_EQ(hidden, 0);
  RunSeconds(0.1f);
  EXPECT_FALSE(page.IsResident());
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(switcher->RaycastBlockActive());
  EXPECT_FALSE(switcher->FadeActive());
  Release();
}
