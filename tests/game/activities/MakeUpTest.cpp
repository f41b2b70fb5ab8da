/*
 * Plays the make-up scene with one simulated finger and checks its paint, tools and idle
 * animations. A painting test opens the scene, picks up a tool, which opens a paint area, and
 * strokes over it. Places are given in world units and turned into pixels by the main camera, so a
 * camera must exist before the finger moves. The time run after each step lets the scene's own
 * movements end before the next one begins.
 */
#include "engine/input/Input.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/activities/makeup/MakeUpAnimationController.h"
#include "game/activities/makeup/MakeUpController.h"
#include "game/activities/makeup/MakeUpPanelController.h"
#include "game/activities/makeup/tools/MakeUpPaintArea.h"
#include "game/activities/makeup/tools/MakeUpTool.h"
#include "game/core/data/TempDataManager.h"
#include "support/GraphicsTest.h"

namespace {

class MakeUpTest : public GraphicsTest {
 protected:
  // From the finger to the brush's tip, at most.
  static constexpr float TIP_REACH = 0.1f;

  MakeUpTest() {
    Screen::SetSize(1280, 720);
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
    TempDataManager::Instance().SelectedAnimalForActivity = AnimalTypes::PolarBear;
  }

  void Open(const char* scene = "MakeUp") {
    SceneManager::Instance().Load(scene);
    RunSeconds(2);
  }

  // Holds the type's first tool under the chin, and gives the area that has opened.
  Ref<MakeUpPaintArea> PickUp(MakeUpType type) {
    FindComponent<MakeUpPanelController>()->SelectMakeupType(type);
    RunSeconds(1);
    Finger(FingerEvent::Action::Down, FindObject("Tool1")->GetComponent<Collider2D>()->WorldBounds().Center());
    Finger(FingerEvent::Action::Move, {0, -2, 4.4f});
    RunSeconds(1);
    return FindComponent<MakeUpPaintArea>();
  }

  void GiveUp() {
    // Lets go under the chin, where PickUp held the tool, and then leaves by the Escape key, so
    // that the next PickUp can start afresh.
    Finger(FingerEvent::Action::Up, {0, -2, 4.4f});
    Input::Push(KeyEvent{KeyCode::Escape, true});
    Input::Push(KeyEvent{KeyCode::Escape, false});
    RunSeconds(3);
  }

  // Between two places that are measured from the area's middle.
  void Stroke(const MakeUpPaintArea& area, Vec2 from, Vec2 to, int frames = 20) {
    const Vec3 middle = area.Object().Position();
    // Both ends are included, so 20 frames make 21 moves. The number of frames sets the speed, as
    // each move takes a frame, and it must be at least 1.
    for (int i = 0; i <= frames; i++) {
      Finger(FingerEvent::Action::Move, middle + Vec3(Math::Lerp(from, to, float(i) / float(frames)), 0));
    }
  }

  void Finger(FingerEvent::Action action, Vec3 point) {
    Input::Push(FingerEvent{action, 0, Camera::Main()->WorldToScreen(point)});
    // The event is only queued by Push. Running a frame after each one lets the game see every
    // point of a stroke and not just the last.
    RunFrames();
  }

  static Color32 Seen(const Bitmap& screen, Vec3 point) {
    const Vec2i pixel = Vec2(Camera::Main()->WorldToScreen(point));
    return screen.At(pixel.x, pixel.y);
  }
};

// The mask is painted as the child sees it, though the left side's picture is mirrored, and the brush keeps its width.
TEST_F(MakeUpTest, PaintShowsWhereTheTipWentOnEitherSide) {
  Open();
  Ref<MakeUpPaintArea> lid = PickUp(MakeUpType::Eyelids);
  for (FaceDirection side : {FaceDirection::Left, FaceDirection::Right}) {
    ASSERT_EQ(lid->AreaSide(), side);
    Stroke(*lid, {-0.36f, -2}, {-0.36f, 2}, 40);
    RunSeconds(0.9f);  // The hint goes.

    const Bitmap screen = Graphics::Screenshot();
    const Vec3 middle = lid->Object().Position();
    const auto isViolet = [&](float x) { return Seen(screen, middle + Vec3(x, 0.1f, 0)).g < 210; };
    // The stroke ran at -0.36, so its paint must reach -0.25 but not the middle. Paint that is
    // mirrored by mistake would show at 0.25, and a brush that is too wide at 0.05.
    EXPECT_TRUE(isViolet(-0.25f)) << EnumName(side);
    EXPECT_FALSE(isViolet(0.05f)) << EnumName(side);
    EXPECT_FALSE(isViolet(0.25f)) << EnumName(side);

    lid->CompleteArea();
    RunSeconds(1.6f);
    // Completing the left side opens the right one, which the next round asserts. After the right
    // side this may find nothing, and nothing uses it any more.
    lid = FindComponent<MakeUpPaintArea>();
  }
}

// Else paint would land beside the brush, or a side could never be finished.
TEST_F(MakeUpTest, EveryToolsMaskHasItsAreasSize) {
  Open();
  const std::map<MakeUpType, Vec2i> sizes{{MakeUpType::Eyelids, {276, 240}},
                                          {MakeUpType::Eyelash, {252, 168}},
                                          {MakeUpType::Blush, {240, 180}},
                                          {MakeUpType::Eyebrows, {204, 120}},
                                          {MakeUpType::Facepaint, {792, 528}}};
  for (const auto& [type, size] : sizes) {
    FindComponent<MakeUpPanelController>()->SelectMakeupType(type);
    // Hidden tools are included, so a wrong mask is found even if its tool is not on show.
    for (const Ref<MakeUpTool>& tool : FindComponents<MakeUpTool>(Inactive::Include)) {
      const Vec2 pixels = tool->Data()->MakeUpSprite(MakeUpSlot::Main)->CutOut()->GetTexture()->Size();
      // Two pixels are allowed for both directions together: 275 by 239 is 1.4 away from 276 by
      // 240 and passes, 278 by 242 is 2.8 away and fails.
      EXPECT_LE(glm::distance(pixels, Vec2(size)), 2) << tool->Data()->Name();
    }
  }
}

TEST_F(MakeUpTest, LashesTakeOnlyStrokesThatGoUp) {
  struct Case {
    const char* name;
    Vec2 from;
    bool paints;
  };
  Open();
  // Each stroke goes through the middle to the opposite point. The askew one moves 0.8 aside while
  // it climbs 2.4 and still counts. The sideways one climbs too, but only 0.2 over a width of 2.8,
  // and that is not enough.
  for (const Case& stroke : {Case{"up", {0, -1.2f}, true}, Case{"up, a little askew", {0.4f, -1.2f}, true},
                             Case{"down", {0, 1.2f}, false}, Case{"sideways", {1.4f, -0.1f}, false}}) {
    const Ref<MakeUpPaintArea> lashes = PickUp(MakeUpType::Eyelash);
    Stroke(*lashes, stroke.from, -stroke.from);
    EXPECT_EQ(lashes->IsDrawn(), stroke.paints) << stroke.name;
    GiveUp();
  }
}

TEST_F(MakeUpTest, ANoseNeedsBriskRubbingOnItsMiddle) {
  Open();
  const Ref<MakeUpPaintArea> nose = PickUp(MakeUpType::Nose);
  const auto rub = [&](float y, int frames, int times) {
    // Every other stroke runs backwards, so each begins where the last one ended, as in rubbing.
    // The same 0.6 in 8 frames is brisk, in 60 it is slow.
    for (int i = 0; i < times; i++) Stroke(*nose, {i % 2 ? 0.3f : -0.3f, y}, {i % 2 ? -0.3f : 0.3f, y}, frames);
  };
  // Twelve brisk rubs too far below the middle and three slow ones on it must both count for too
  // little. The finger is held lower by the tip's reach, as the tip is what has to touch the
  // middle.
  rub(-0.6f, 8, 12);
  rub(-TIP_REACH, 60, 3);
  EXPECT_FALSE(nose->TryCompleteArea());
  // Three brisk rubs are still too few. With five more the nose is done.
  rub(-TIP_REACH, 8, 3);
  EXPECT_FALSE(nose->TryCompleteArea());
  rub(-TIP_REACH, 8, 5);
  EXPECT_TRUE(nose->TryCompleteArea());
}

TEST_F(MakeUpTest, SlotsWithoutAToolStayHiddenAndSpareToolsAreLeftOut) {
  // Together with the tools that Blush already has, these two are more than nine slots can hold.
  // The order puts First in front of all others and Last at the end, where tools are left out.
  AddContent("makeup/Blush/Spares", R"(
    type: MakeUpToolData
    makeUpType: Blush
    toolSprite: makeup/art/blush#rosyTool
    each: {Last: {order: 99}, First: {order: -1}})");
  AddContent("nine-slots", R"(
    type: SceneTemplate
    name: NineSlots
    index: 100
    template: makeup/screen/MakeUp
    override:
      Tools: {children: [{name: Tool9, template: makeup/screen/Tool}]}
      Screen: {MakeUpPanelController: {makeupTools: [Tool1, Tool2, Tool3, Tool4, Tool5, Tool6, Tool7, Tool8, Tool9]}})");
  Open("NineSlots");
  const Ref<MakeUpPanelController> panel = FindComponent<MakeUpPanelController>();
  const auto shownFor = [&](MakeUpType type) {
    panel->SelectMakeupType(type);
    panel->ShowTools(true);
    RunSeconds(1);
    // Finds active tools only, so its size is the number of slots that are shown.
    return FindComponents<MakeUpTool>();
  };
  // The nose has eight tools, so the ninth slot has nothing to hold and must be hidden.
  EXPECT_EQ(shownFor(MakeUpType::Nose).size(), 8u);
  const std::vector<Ref<MakeUpTool>> brushes = shownFor(MakeUpType::Blush);
  ASSERT_EQ(brushes.size(), 9u);
  EXPECT_EQ(brushes.front()->Data()->Name(), "First");
}

TEST_F(MakeUpTest, AnIdleIsFollowedByAnotherOrIfItIsAloneByItself) {
  // The list is put at the end of the YAML below, where *one stands for the animation marked &one.
  // So the first case has one idle and the second has two.
  for (const std::string idles : {"[*one]", "[*one, creatures/adult/Adult#makeUpIdleGiggle]"}) {
    const Ref<MakeUpAnimationController> controller = Spawn<MakeUpAnimationController>(R"(
      SkeletonAnimation: {skeletonData: creatures/adult/Adult}
      MakeUpAnimationController:
        animal: .
        animationsData:
          wipeMakeUpAnimation: &one creatures/adult/Adult#makeUpIdle
          wipeMakeUpFadeAnimation: *one
          idleAnimations: )" + idles);
    const Ref<SkeletonAnimation> animal = controller->GetComponent<SkeletonAnimation>();
    controller->PlayIdleAnimation();
    for (int i = 0; i < 5; i++) {
      const Ref<TrackEntry> before = animal->State().Current(0);
      const std::string name = animal->AnimationName();
      // Runs just past the end of the current animation, however long it is and however much of it
      // has been played.
      RunSeconds(before->Duration() - before->TrackTime() + 0.1f);
      // A lone idle keeps its name, so only a new track entry shows that it was started again.
      // With two idles the name has to change every time.
      ASSERT_NE(animal->State().Current(0), before);
      EXPECT_EQ(animal->AnimationName() == name, idles == "[*one]");
    }
  }
}

TEST_F(MakeUpTest, ToolsAreWholeOnEveryShapeOfScreen) {
  Open();
  for (int width : {900, 925, 960, 1117, 1152, 1245, 1280, 1680}) {
    Screen::SetSize(width, 720);
    RunSeconds(1.5f);
    for (const Ref<MakeUpTool>& tool : FindComponents<MakeUpTool>()) {
      // The collider's box stands for the tool. Its left and right edges must lie strictly between
      // 0 and 1, the sides of the view, and its height is not checked.
      const Bounds box = tool->GetComponent<Collider2D>()->WorldBounds();
      EXPECT_GT(Camera::Main()->WorldToViewport(box.min).x, 0) << width;
      EXPECT_LT(Camera::Main()->WorldToViewport(box.max).x, 1) << width;
    }
  }
}

}  // namespace
