/*
 * Draws small canvases, takes a screenshot and compares single pixels with the expected colours.
 * Content is spawned from YAML text, and the fixture runs frames before it reads the picture. The
 * last two tests also ask the pointer system what lies at the same pixel, so that what is seen and
 * what is hit are checked together. The expected pixels assume a screen of 400 by 300, with (200,
 * 150) in the middle and y growing upwards.
 */
#include <functional>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "support/UiTest.h"

namespace {

constexpr Color RED{1, 0, 0, 1};

class CanvasDrawingTest : public UiTest {
 protected:
  CanvasDrawingTest() { Spawn("{position: [0, 0, -10], Camera: }"); }

  // Frames run before the screenshot, so a change made just before the call is in the picture.
  Bitmap Picture() {
    RunFrames();
    return Graphics::Screenshot();
  }
  // The four quarters round the middle, clockwise from the top right: '#' where it is lit.
  std::string Quarters(int distance) {
    const Bitmap picture = Picture();
    std::string lit;
    for (const Vec2i& side : {Vec2i(1, 1), Vec2i(1, -1), Vec2i(-1, -1), Vec2i(-1, 1)}) {
      // The distance goes along both axes, so 45 gives (245, 195), some 64 pixels from the middle.
      // Just the red channel is compared: white and red both count as lit.
      lit += picture.At(200 + side.x * distance, 150 + side.y * distance).r > 128 ? '#' : '.';
    }
    return lit;
  }
};

}  // namespace

TEST_F(CanvasDrawingTest, AnImageIsFilledAndKeepsItsAspect) {
  // The image spans 150 to 250 across. A fill of 0.5 with no side given starts at the left and
  // ends at x 200, so the two left samples are lit. The round fills start at the top: a quarter
  // clockwise lights the top right, a quarter anticlockwise the top left.
  const std::pair<const char*, const char*> cases[] = {
      {"fill: 0.5", "..##"},
      {"fill: 0.5, fillFrom: Top", "#..#"},
      {"fill: 0.25, fillFrom: Clockwise", "#..."},
      {"fill: 0.75, fillFrom: Clockwise", "###."},
      {"fill: 0.25, fillFrom: Anticlockwise", "...#"},
      {"fill: 0.5, fillFrom: Right, mode: Sliced", "##.."},
      {"keepAspect: true", "...."},
  };
  for (const auto& [fields, lit] : cases) {
    const Ref<GameObject> canvas = SpawnCanvas(std::string("- {name: A, RectTransform: 100, Image: {") + fields + "}}");
    EXPECT_EQ(Quarters(5), "....") << "an image with no picture showed";
    // The sprite is twice as wide as high. With keepAspect it shrinks to 100 by 50, from y 125 to
    // 175, and the samples at 120 and 180 miss it.
    Named<Image>("A").SetSprite(SolidSprite(Color::WHITE, {2, 1}));
    EXPECT_EQ(Quarters(30), lit) << fields;
    canvas->DestroyNow();
  }
}

TEST_F(CanvasDrawingTest, MasksCutTheirChildrenOnly) {
  // The 400 pixel child covers the screen, so what stays dark was cut by the mask. Samples at 20
  // lie inside the disc, those at 45 outside its radius of 50 but within the 100 pixel square, and
  // those at 70 outside both.
  const struct {
    const char* mask;
    const char* inside;
    const char* corners;
    const char* outside;
  } cases[] = {
      {"Image: ui/frames#disc, Mask: ", "####", "....", "...."},
      {"Image: ui/frames#disc, Mask: {inverted: true}", "....", "####", "####"},
      {"RectMask: ", "####", "####", "...."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.mask);
    const Ref<GameObject> canvas =
        SpawnCanvas(std::string("- {RectTransform: 100, children: [{RectTransform: 400, Image: {mode: Solid}}], ") +
                    one.mask + "}\n- {position: [-180, 0], RectTransform: 20, Image: {mode: Solid, color: '#FF0000'}}");
    EXPECT_EQ(Quarters(20), one.inside);
    EXPECT_EQ(Quarters(45), one.corners);
    EXPECT_EQ(Quarters(70), one.outside);
    // The red square is a sibling that comes after the masked object. It would vanish here if a
    // mask that is not inverted went on cutting past its own children.
    EXPECT_THAT(Picture().At(20, 150), LooksLike(RED));
    canvas->DestroyNow();
  }
}

TEST_F(CanvasDrawingTest, AGroupFadesAndAControlTintsWhatIsBelow) {
  SpawnCanvas(R"(
    - name: Group
      CanvasGroup:
      Button: {colors: {pressed: "#FF0000"}}
      children: [{RectTransform: 50, Image: {mode: Solid}}])");
  Tween::Alpha(Named("Group"), 0.5f, 0);
  EXPECT_THAT(Picture().At(200, 150), LooksLike({0.5f, 0.5f, 0.5f, 1}));
  // The press lands on the image and reaches the button on the group above it. The pressed red
  // multiplies the white image and the group's 0.5 still applies, which gives (0.5, 0, 0). The
  // finger is not lifted, so the tint is still there for the picture.
  Press({200, 150});
  EXPECT_THAT(Picture().At(200, 150), LooksLike({0.5f, 0, 0, 1}));
}

TEST_F(CanvasDrawingTest, ASpriteIsDrawnAmongTheImages) {
  SpawnCanvas(R"(
    - {RectTransform: 200, Image: {mode: Solid}}
    - {name: Guest, scale: 100, SpriteRenderer: , InCanvas: }
    - {RectTransform: 20, Image: {mode: Solid, color: "#000000"}})");
  // The sprite reaches past 30 pixels from the middle but not as far as 70. Drawn before the whole
  // canvas it would be hidden at 230; drawn after it, it would cover the black square.
  Named<SpriteRenderer>("Guest").SetSprite(SolidSprite(RED));
  const Bitmap picture = Picture();
  EXPECT_THAT(picture.At(200, 150), LooksLike(Color::BLACK));
  EXPECT_THAT(picture.At(230, 150), LooksLike(RED));
  EXPECT_THAT(picture.At(270, 150), LooksLike(Color::WHITE));
}

// A control takes its disabled tint from a canvas group that is switched on and not interactable, at its own object,
// above it, or above a canvas of its own.
TEST_F(CanvasDrawingTest, AControlIsTintedAsDisabledByTheGroupsAroundIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"on its own object", "{CanvasGroup: {interactable: false}, children: [{name: Control, Button: $}]}"},
      {"above it", "{CanvasGroup: {interactable: false}, children: [{children: [{name: Control, Button: $}]}]}"},
      {"above its canvas", "{CanvasGroup: {interactable: false}, children: [{Canvas: , children: [{Button: $}]}]}"},
      {"switched off", "{CanvasGroup: {interactable: false, enabled: false}, children: [{Button: $, name: White}]}"},
      {"interactable", "{CanvasGroup: , children: [{children: [{Button: $, name: White}]}]}"},
  };
  for (const auto& [where, yaml] : cases) {
    SCOPED_TRACE(where);
    std::string tree = yaml;
    // The braces in the inserted text close the button's own fields, so RectTransform and Image
    // become keys of the object that holds the button.
    tree.replace(tree.find('$'), 1, R"({colors: {disabled: "#FF0000"}}, RectTransform: 50, Image: {mode: Solid})");
    const Ref<GameObject> canvas = SpawnCanvas("- " + tree);
    // The name White marks the cases whose control must keep its own colour.
    const bool white = tree.find("White") != std::string::npos;
    EXPECT_THAT(Picture().At(200, 150), LooksLike(white ? Color::WHITE : RED));
    canvas->Destroy();
  }
}

// A canvas keeps what it found below it between frames: each change to the objects there must show, and move what a
// finger hits with it.
TEST_F(CanvasDrawingTest, WhatIsDrawnAndHitFollowsEveryChangeBelowTheCanvas) {
  const auto image = [](std::string_view name) -> Image& { return Named<Image>(name); };
  // The changes look objects up by name when they run, because the table is built before the first
  // canvas exists and each case spawns new objects.
  const struct {
    const char* change;
    std::function<void()> make;
    Vec2 pixel;
    Color seen;
    const char* hit;
  } cases[] = {
      {"an object switched on", [] { Named("Off").SetActive(true); }, {50, 150}, Color::WHITE, "Off"},
      {"an object switched off", [] { Named("Front").SetActive(false); }, {200, 150}, Color::WHITE, "Back"},
      {"a graphic switched on", [&] { image("Hidden").SetEnabled(true); }, {50, 150}, Color::WHITE, "Hidden"},
      {"a graphic switched off", [&] { image("Front").SetEnabled(false); }, {200, 150}, Color::WHITE, "Back"},
      {"a graphic added",
       [] { Named("Holder").AddComponent<Image>()->SetMode(ImageMode::Solid); },
       {350, 150},
       Color::WHITE,
       "Holder"},
      {"a graphic removed", [&] { image("Front").DestroyComponentNow(); }, {200, 150}, Color::WHITE, "Back"},
      {"an object destroyed", [] { Named("Front").DestroyNow(); }, {200, 150}, Color::WHITE, "Back"},
      {"an object moved to another parent",
       [] { Named("Front").SetParent(Named("Holder"), Keep::LocalPose); },
       {350, 150},
       RED,
       "Front"},
      {"an object moved in from outside the canvas",
       [] { Named("Outside").SetParent(Named("Holder"), Keep::LocalPose); },
       {350, 150},
       RED,
       "Outside"},
      {"siblings put in another order", [] { Named("Front").SetSiblingIndex(0); }, {200, 150}, Color::WHITE, "Back"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.change);
    // Waits outside the canvas for the case that moves it under Holder. Keeping its local pose of
    // zero puts it on Holder's middle, (350, 150), as happens to Front.
    const Ref<GameObject> outside = Spawn("{name: Outside, RectTransform: 40, Image: {mode: Solid, color: '#FF0000'}}");
    const Ref<GameObject> canvas = SpawnCanvas(R"(
      - {name: Back, RectTransform: 100, Image: {mode: Solid}}
      - {name: Front, RectTransform: 40, Image: {mode: Solid, color: "#FF0000"}}
      - {name: Off, active: false, position: [-150, 0], RectTransform: 40, Image: {mode: Solid}}
      - {name: Hidden, position: [-150, 0], RectTransform: 40, Image: {mode: Solid, enabled: false}}
      - {name: Holder, position: [150, 0], RectTransform: 40})");
    // This picture lets the canvas gather its objects before the change. Without it, the change
    // would be part of the first gathering and the case would prove nothing.
    EXPECT_THAT(Picture().At(200, 150), LooksLike(RED));
    EXPECT_EQ(PointerSystem::Instance().HitAt({200, 150})->Name(), "Front");
    const auto hitName = [&] {
      const Ref<GameObject> hit = PointerSystem::Instance().HitAt(one.pixel);
      return hit ? hit->Name() : "";
    };
    // Catches a case that would pass without its change: at first Front covers the middle, and
    // there is nothing to hit at x 50 or 350.
    EXPECT_NE(hitName(), one.hit) << "before the change";
    one.make();
    EXPECT_THAT(Picture().At(static_cast<int>(one.pixel.x), static_cast<int>(one.pixel.y)), LooksLike(one.seen));
    EXPECT_EQ(hitName(), one.hit);
    canvas->DestroyNow();
    // The case that moves Outside under Holder destroys it with the canvas, which leaves this
    // reference empty.
    if (outside) outside->DestroyNow();
  }
}

// What it keeps of the objects above it too.
TEST_F(CanvasDrawingTest, WhatIsDrawnAndHitFollowsTheGroupsAboveTheCanvas) {
  // Declared ahead of the table because two changes capture it by reference; the loop assigns the
  // new canvas before they run.
  Ref<GameObject> canvas;
  const struct {
    const char* change;
    const char* under;
    std::function<void()> make;
    Color seen;
    const char* hit;
  } cases[] = {
      {"a group above switched off", "Faded", [] { Named<CanvasGroup>("Faded").SetEnabled(false); }, Color::WHITE,
       "Back"},
      {"a group above removed", "Faded", [] { Named<CanvasGroup>("Faded").DestroyComponentNow(); }, Color::WHITE,
       "Back"},
      {"a group added above", "Plain",
       [] {
         const Ref<CanvasGroup> group = Named("Plain").AddComponent<CanvasGroup>();
         group->SetAlpha(0);
         group->SetBlocksRaycasts(false);
       },
       Color::BLACK, ""},
      {"the canvas moved from under a group", "Faded", [&] { canvas->SetParent(Named("Plain")); }, Color::WHITE,
       "Back"},
      {"the canvas moved under a group", "Plain", [&] { canvas->SetParent(Named("Faded")); }, Color::BLACK, ""},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.change);
    // Below Faded the canvas is neither seen nor hit, below Plain it is both, so one move or group
    // change turns both results.
    const Ref<GameObject> faded = Spawn("{name: Faded, CanvasGroup: {alpha: 0, blocksRaycasts: false}}");
    const Ref<GameObject> plain = Spawn("{name: Plain}");
    canvas = SpawnCanvas("- {name: Back, RectTransform: 100, Image: {mode: Solid}}");
    canvas->SetParent(Named(one.under));
    const auto hitName = [] {
      const Ref<GameObject> hit = PointerSystem::Instance().HitAt({200, 150});
      return hit ? hit->Name() : "";
    };
    Picture();
    EXPECT_NE(hitName(), one.hit) << "before the change";
    one.make();
    EXPECT_THAT(Picture().At(200, 150), LooksLike(one.seen));
    EXPECT_EQ(hitName(), one.hit);
    // The canvas ends the case below one of these two and is destroyed with its parent.
    faded->DestroyNow();
    plain->DestroyNow();
  }
}
