/*
 * Plays the dress-up screen in its real scene and its animations on a creature spawned alone. The
 * scene tests go through Open, which adds the creature, selects it and only then loads the scene,
 * so that the screen finds it there. One follows a mask from the screen to the store, one measures
 * the column of cloth groups at several screen sizes. The last reads the order of animations by
 * name.
 */
#include "engine/render/Screen.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/widgets/Button.h"
#include "game/activities/dressup/DressUpAnimationsController.h"
#include "game/activities/dressup/DressUpControllerBase.h"
#include "game/activities/dressup/panel/ClothScrolls.h"
#include "game/core/data/TempDataManager.h"
#include "game/skins/AnimalsMasksManager.h"
#include "game/skins/cache/ClothSkinsCacheManager.h"
#include "support/HouseTest.h"

namespace {

using testing::ElementsAre;

class DressUpTest : public HouseTest {
 protected:
  static constexpr AnimalTypes KIND = AnimalTypes::Moon;

  void Open() {
    AddCreature(KIND);
    TempDataManager::Instance().SelectedAnimalForActivity = KIND;
    SceneManager::Instance().Load("DressUp");
    while (SceneManager::Instance().IsBusy()) RunFrames();
    RunSeconds(5);
  }
  static bool IsAnyMaskWarningShown() {
    return std::ranges::any_of(FindComponent<ClothTypeScroll>()->ClothTypeButtons(), [](const auto& button) {
      return button->Object().Find("Card/MaskWarning")->IsActiveSelf();
    });
  }
};

TEST_F(DressUpTest, GlassesCostTheMaskForGoodAndAHatDoesNot) {
  AnimalsMasksManager::Instance().SaveAnimalMaskTexture(KIND, Texture::Create(4, 4));
  Open();
  DressUpControllerBase& screen = *FindComponent<DressUpControllerBase>();
  const ClothSkinsCacheManager& clothes = ClothSkinsCacheManager::Instance();

  screen.ChangeCloth(*clothes.LoadItem(ClothType::Hat, "SunHat"));
  EXPECT_TRUE(screen.HasMask());
  EXPECT_TRUE(IsAnyMaskWarningShown());

  screen.ChangeCloth(*clothes.LoadItem(ClothType::Glasses, "RoundGlasses"));
  // Taking the glasses off again must not bring the mask back: the warnings are about losing a
  // mask, and they stay away.
  screen.RemoveAllClothes(true);
  EXPECT_FALSE(IsAnyMaskWarningShown());
  // The screen and the store differ until the player leaves. Only the click on Home below makes
  // the loss last, and it may take up to six seconds.
  EXPECT_TRUE(AnimalsMasksManager::Instance().AnimalHasMask(KIND)) << "nothing is stored before leaving";

  FindObject("Home")->GetComponent<Button>()->Click();
  EXPECT_TRUE(Within(6, [] { return !AnimalsMasksManager::Instance().AnimalHasMask(KIND); }));
}

// The column's mask cuts whatever reaches past a row, and the chosen group stands in the top row when the panel opens.
TEST_F(DressUpTest, TheChosenGroupsFrameIsWholeInItsColumn) {
  Open();
  const ClothTypeScroll& column = *FindComponent<ClothTypeScroll>();
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)}) {
    SCOPED_TRACE(size.x);
    Screen::SetSize(int(size.x), int(size.y));
    RunSeconds(1);
    const Rect view = RectTransform::Of(*column.Object().Find("Viewport")).ScreenRect();
    int chosen = 0;
    for (const Ref<ClothPanelButton>& button : column.Buttons()) {
      // The chosen group's button is the one that can't be pressed, so every other is passed over.
      // The count at the end makes sure that a frame was measured at all.
      if (button->IsInteractable()) continue;
      ++chosen;
      const Rect frame = RectTransform::Of(*button->Object().Find("Card/Chosen")).ScreenRect();
      // Half a pixel is allowed for rounding, at the lower and at the upper edge.
      EXPECT_GE(frame.y, view.y - 0.5f);
      EXPECT_LE(frame.y + frame.height, view.y + view.height + 0.5f);
    }
    EXPECT_EQ(chosen, 1);
  }
}

TEST_F(DressUpTest, IdlesAndPosesTakeTurnsAndALoneOneRepeats) {
  AddContent("test/moves", R"(
    type: DressUpAnimationsData
    idleAnimations: [[creatures/adult/Adult#lookAround, 1], [creatures/adult/Adult#checkShoes, 0]]
    idleRequiredFillAnimations: [&idle creatures/adult/Adult#idle]
    typeSpecificAnimations: {Neutral: [[creatures/adult/Adult#taDa, 0], [creatures/adult/Adult#hugSelf, 0.3]]}
    byeAnimation: *idle
    happy01: *idle
    happy02: *idle
    happy03: *idle
    happy04: *idle
  )");
  const auto moves = Spawn<DressUpAnimationsController>(R"(
    SkeletonAnimation: creatures/adult/Adult
    DressUpAnimationsController: {animationsData: test/moves, animal: ., approveSounds: [dressup/approval#Approve1]}
  )");
  const auto playing = [&] { return moves->GetComponent<SkeletonAnimation>()->AnimationName(); };
  const auto next = [&] {
    const std::string now = playing();
    // Gives up after 20 seconds and then returns the old name, so a stuck animation fails the
    // comparison instead of hanging the test.
    Within(20, [&] { return playing() != now; });
    return playing();
  };

  moves->StartPlayIdles();
  // The calls in a braced list run from left to right, so the names stand in the order in which
  // they were played.
  EXPECT_THAT((std::vector{playing(), next(), next(), next()}),
              ElementsAre("idle", "lookAround", "idle", "lookAround"));
  // Each pose cuts in at once, without waiting for the one before to end. Neutral has two poses,
  // and the same one twice running would fail.
  for (int i = 0; i < 8; ++i) {
    const std::string before = playing();
    moves->PlayClothAnimation(ClothStyleType::Neutral);
    EXPECT_NE(playing(), before);
  }
  EXPECT_THAT((std::vector{next(), next()}), ElementsAre("idle", "lookAround"));
}

}  // namespace
