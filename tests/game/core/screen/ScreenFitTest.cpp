/*
 * Changes the screen's size, safe area, cutouts or orientation, or the rectangles around a
 * component, lets frames run, and reads back the positions and sizes that follow. Most cases go
 * through spawned components, which act when frames run, so a check made right after a change
 * would still see the old layout. The fill helpers for images and sprites are called directly and
 * checked at once. Several tests also go back to the first situation, because a fit must not pile
 * up on the one before it.
 */
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/screen/CanvasHelper.h"
#include "game/core/screen/DeviceOrientationChange.h"
#include "game/core/screen/ImageExtension.h"
#include "game/core/screen/ImageLoader.h"
#include "game/core/screen/NarrowScreenFit.h"
#include "game/core/screen/SpriteRendererExtension.h"
#include "support/UiTest.h"

using ScreenFitTest = UiTest;

// The 140 pixels cut from the top of a screen 2340 high leave a safe area that ends at 2200. After
// the turn the same 140 pixels lie on the left, so the area begins at x 140 and takes the full
// height. Both canvases must agree.
TEST_F(ScreenFitTest, EveryCanvasFollowsTheSafeAreaOfAPhone) {
  ScreenMetrics phone{.width = 1080, .height = 2340, .safeInsets = {0, 0, 0, 140}, .handheld = true};
  phone.orientation = ScreenOrientation::Portrait;
  Screen::SetMetrics(phone);
  const Ref<GameObject> canvases[] = {Spawn("template: ui/Canvas"), Spawn("template: ui/Canvas")};
  // Runs the frames itself, so a call may directly follow a change of the metrics.
  const auto expectSafeAreas = [&](Vec2 min, Vec2 max) {
    RunFrames();
    for (const auto& canvas : canvases) EXPECT_THAT(RectTransform::Of(canvas->Child(0)).ScreenRect(), Spans(min, max));
  };
  int turns = 0;
  CanvasHelper::OnOrientationChange().Add(canvases[0].Get(), [&] { ++turns; });
  expectSafeAreas({0, 0}, {1080, 2200});

  Screen::SetMetrics({.width = 2340, .height = 1080, .safeInsets = {140, 0, 0, 0}, .handheld = true});
  expectSafeAreas({140, 0}, {2340, 1080});
  // The two canvases follow the same turn, yet the shared event must have been raised once in all,
  // not once for each canvas.
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(CanvasHelper::IsLandscape());
}

// The canvas is drawn at half scale here: Home's 200 units cover 100 pixels. Without a cutout it
// would span x 0 to 100 and lie under the notch, which reaches x 80. It therefore moves 80 pixels
// to the right, which is 160 units, and the pinned Badge moves as far, from 300 to 460.
TEST_F(ScreenFitTest, ACornerButtonStepsOutOfTheNotchAndBackAfterATurn) {
  ScreenMetrics phone{.width = 1600, .height = 768, .cutouts = {{0, 600, 80, 168}}};
  Screen::SetMetrics(phone);
  Spawn(R"(
    template: ui/Canvas
    children:
      - name: Home
        position: [100, -100]
        RectTransform: {anchor: TopLeft, size: 200}
        CutoutDetectionUI: {pinnedTransforms: [Badge]}
      - {name: Badge, position: [300, 7], RectTransform: 20})");
  RunFrames(3);
  EXPECT_THAT(Named<RectTransform>("Home").ScreenRect(), Spans({80, 668}, {180, 768}));
  EXPECT_THAT(Named<RectTransform>("Badge").AnchoredPosition(), IsNear({460, 7}));

  int turns = 0;
  const auto watcher = FindComponent<DeviceOrientationChange>();
  watcher->OnOrientationChange.Add(watcher.Get(), [&] { ++turns; });
  // With scaled time standing still, the step back must come from something that does not wait for
  // game time.
  Time::SetScale(0);
  // The notch is now at the right end of the screen and at the bottom, away from the button, so
  // both positions must return exactly to those they were spawned with.
  phone.cutouts = {{1520, 0, 80, 168}};
  // A phone lying face up says nothing about which way its screen is turned. Of these two poses
  // one may count as a turn, while the layout has to be right after both.
  for (const auto held : {DeviceOrientation::FaceUp, DeviceOrientation::LandscapeRight}) {
    phone.deviceOrientation = held;
    Screen::SetMetrics(phone);
    RunSeconds(0.6f);
    EXPECT_THAT(Named<RectTransform>("Home").AnchoredPosition(), IsNear({100, -100}));
    EXPECT_THAT(Named<RectTransform>("Badge").AnchoredPosition(), IsNear({300, 7}));
  }
  EXPECT_EQ(turns, 1);
}

// Both helpers get the original size with every call and work from that, not from the present
// size, which is what lets a backdrop shrink again.
TEST_F(ScreenFitTest, BackdropsWidenToTheScreenAndReturn) {
  const auto image = Spawn<Image>("{RectTransform: [2400, 1536], Image: }");
  image->SetSprite(SolidSprite(Color::WHITE, {2, 1}));
  // The sprite is twice as wide as high. A width of 3200 exceeds the original 2400, so the height
  // becomes 3200 / 2 = 1600. At 2048 the original is wide enough and comes back unchanged.
  const std::pair<float, Vec2> imageCases[] = {{2400, {2400, 1536}}, {3200, {3200, 1600}}, {2048, {2400, 1536}}};
  for (const auto& [width, size] : imageCases) {
    // The rectangle is in pixels, two image units to the pixel, hence the halved width and 768 for
    // a height of 1536.
    ImageExtension::TryFillCameraWidth(*image, {0, 0, width / 2, 768}, {2400, 1536});
    EXPECT_THAT(image->Rectangle().Size(), IsNear(size)) << width;
  }

  const auto camera = Spawn<Camera>("{position: [0, 0, -10], Camera: {size: 1.5}}");
  const auto sprite = Spawn<SpriteRenderer>("SpriteRenderer:");
  sprite->SetSprite(SolidSprite(Color::WHITE, {5, 3}));
  // Taken before the first fill, since the world bounds grow with the scale that the fill sets.
  const Bounds original = sprite->WorldBounds();
  // A camera of size 1.5 sees 3 units of height, so 300 pixels make 100 pixels a unit. At 1000
  // pixels the view is 10 units wide and the sprite of 5 needs scale 2; at 400 it is 4 wide and
  // scale 1 is enough. At 750 the scale is 1.5, given to x alone when the height is to be kept.
  const std::tuple<int, bool, Vec2> spriteCases[] = {
      {1000, false, {2, 2}}, {400, false, {1, 1}}, {750, true, {1.5f, 1}}};
  for (const auto& [width, keepHeight, scale] : spriteCases) {
    Screen::SetSize(width, 300);
    SpriteRendererExtension::TryFillCameraWidth(*sprite, *camera, Vec3(1), original, keepHeight);
    EXPECT_THAT(Vec2(sprite->Object().LocalScale()), IsNear(scale)) << width;
  }
}

TEST_F(ScreenFitTest, PanelsTakeTheirSizeFromOthers) {
  SpawnCanvas(R"(
    - {name: A, position: [0, 30], RectTransform: [100, 40]}
    - {name: B, position: [0, -50], active: false, RectTransform: [80, 25]}
    - {name: Stack, RectTransform: 10, ContainerResize: {rTransform: ., rtList: [A, B], padding: 5}}
    - name: Shaped
      RectTransform: [200, 100]
      ContainerResize: {rTransform: ., aspectRatio: true, aspectTarget: A, aspectTarget2: B, aspectPadding: 30}
    - {name: Spread, RectTransform: 10, CanvasContainerResize: {contentTransform: ..}}
    - {name: Model, RectTransform: [30, 12], MatchSizeDelta: {transformToMatch: Copy, sizeMultiplier: 2}}
    - {name: Copy, RectTransform: 10})");
  RunFrames();
  // Stack is A's height of 40 plus the padding of 5; the inactive B adds nothing. Shaped keeps its
  // ratio of 2 to 1. Model's doubled size goes to Copy, so the component writes to the transform
  // it names and leaves its own alone.
  const std::pair<const char*, Vec2> sizes[] = {
      {"Stack", {10, 45}}, {"Shaped", {150, 75}}, {"Spread", {10, 80}}, {"Model", {30, 12}}, {"Copy", {60, 24}}};
  for (const auto& [name, size] : sizes) EXPECT_THAT(Named<RectTransform>(name).Size(), IsNear(size)) << name;
}

TEST_F(ScreenFitTest, TheMenusPicturesFollowTheSeason) {
  // Points the picture names at icons that differ, so that a sprite's name tells which entry was
  // picked.
  AddContent("test-names", R"(
    type: ResourceNames
    names:
      Intro/Derivozo_IntroScreen: ui/icons#home
      Intro/Derivozo_IntroScreen_Christmas: ui/icons#star-on
      Intro/gifts_: ui/icons#coin
      Intro/snowman_: ui/icons#star-off)");
  const auto loader = Spawn<ImageLoader>(R"(
    ImageLoader: {background: Back, reduzu: Pet, gifts: Gifts, snowman: Snowman}
    children: [{name: Back, Image: }, {name: Pet, Image: }, {name: Gifts, Image: }, {name: Snowman, Image: }])");
  loader->LoadImages(false);
  EXPECT_EQ(Named<Image>("Back").GetSprite()->Name(), "home");
  // Gifts and snowman belong to the season alone and stay empty outside it, though their names can
  // be resolved.
  EXPECT_FALSE(Named<Image>("Gifts").GetSprite() || Named<Image>("Snowman").GetSprite());
  loader->LoadImages(true);
  EXPECT_EQ(Named<Image>("Back").GetSprite()->Name(), "star-on");
  EXPECT_TRUE(Named<Image>("Gifts").GetSprite() && Named<Image>("Snowman").GetSprite());
  loader->UnloadImage();
  EXPECT_FALSE(Named<Image>("Back").GetSprite() || Named<Image>("Gifts").GetSprite() ||
               Named<Image>("Snowman").GetSprite());
}

// Wide has a ratio of about 1.78 and Square one of 1.33, which counts as narrow. The scale must
// follow the new parent after a move, not stay as it was first worked out.
TEST_F(ScreenFitTest, AThingOnANarrowPanelShrinksAndFollowsItsPanel) {
  SpawnCanvas(R"(
    - name: Wide
      RectTransform: [1600, 900]
      children: [{name: Badge, RectTransform: 10, NarrowScreenFit: {narrowScale: 0.5, narrowDrop: 0}}]
    - {name: Square, RectTransform: [400, 300]})");
  GameObject& badge = Named<RectTransform>("Badge").Object();
  RunFrames();
  EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);
  badge.SetParent(Named<RectTransform>("Square").Object());
  RunFrames();
  EXPECT_FLOAT_EQ(badge.LocalScale().x, 0.5f);
}
