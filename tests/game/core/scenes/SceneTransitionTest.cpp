#include "game/core/scenes/SceneTransitionController.h"
#include "support/EngineTest.h"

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

TEST_F(SceneTransitionTest, TheFirstSwitcherOutlivesTheMenusSecond) {
  Instantiate(Resources::Load<Template>("startup/loading/LoadingScreen"));
  RunFrames();
  EXPECT_THAT(FindComponents<SceneTransitionController>(Inactive::Include), testing::ElementsAre(switcher));
}
