/*
 * Checks the colouring activity from its paint up to its palette. The first tests put brush shapes
 * from the pool before a camera that draws into a region's texture, then read single pixels back.
 * That camera is disabled and does not clear, so paint appears only on RenderNow and stays from
 * one call to the next. The later tests need no pixels: they load picture lists that must be
 * refused, and fill a palette that has more pots than paints.
 */
#include "engine/render/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/widgets/Button.h"
#include "game/activities/ColoringShapesPool.h"
#include "game/activities/coloring/ColoringBackground.h"
#include "game/activities/coloring/ColoringData.h"
#include "game/activities/coloring/ColoringPart.h"
#include "game/activities/coloring/ColoringUIController.h"
#include "support/GraphicsTest.h"

namespace {

using ColoringTest = GraphicsTest;

TEST_F(ColoringTest, DabsStayOnARegionAfterTheirShapesWereUsedAgain) {
  const Ref<ColoringPart> part = Spawn<ColoringPart>("{MeshRenderer: , ColoringPart: {rend: .}}");
  part->SetSprite(Sprite::Create(Texture::Create(Bitmap(400, 100))));
  // A size of 0.5 is half the view's height, so the camera sees one unit by four once it has the
  // 400 by 100 texture as its target. That is just the region's own scale, and 100 pixels make a
  // unit.
  const Ref<Camera> camera =
      Spawn<Camera>("{position: [0, 0, -10], Camera: {enabled: false, clears: false, size: 0.5, layers: [Brush]}}");
  const Ref<ColoringShapesPool> pool = Spawn<ColoringShapesPool>(
      "ColoringShapesPool: {prefabDrawCircle: makeup/screen/BrushCircle, prefabDrawRect: makeup/screen/BrushSquare}");
  pool->Init();
  RunFrames();
  EXPECT_EQ(part->Object().LocalScale(), Vec3(4, 1, 1));

  camera->SetTarget(part->RenderTexture());
  std::vector<Ref<ColoringShape>> dabs;
  for (int i = 0; i < 6; i++) {
    ColoringShape& dab = *dabs.emplace_back(pool->GetCircleShape());
    dab.SpriteRenderer().SetColor(Color::BLACK);
    dab.Object().SetLocalScale(0.2f);
    // The dabs go from -1.5 to 1 in steps of 0.5, which are the pixels 50, 100 and so on to 300 in
    // the texture.
    dab.Object().SetPosition({-1.5f + 0.5f * float(i), 0, 0});
    camera->RenderNow();
  }
  // The sixth request gives the first shape again, which has thus been moved from pixel 50 to 300.
  // The paint still found at 50 can only be what the texture kept.
  EXPECT_EQ(dabs[5], dabs[0]);
  const Bitmap& pixels = part->RenderTexture()->Pixels();
  for (int x = 50; x <= 300; x += 50) EXPECT_THAT(pixels.At(x, 50), LooksLike(Color::BLACK)) << x;
  // Midway between two dabs nothing was painted. Without this a texture that is black all over
  // would pass.
  EXPECT_THAT(pixels.At(75, 50), LooksLike(Color::WHITE));
}

// A region is drawn on the whole canvas but inked only in a corner of it: its texture covers that corner alone, and a
// dab lands where the finger was.
TEST_F(ColoringTest, ARegionTakesPaintOverItsInkAloneAndWhereItWasPut) {
  const Ref<ColoringPart> part =
      Spawn<ColoringPart>("{MeshRenderer: , ColoringPart: {rend: ., sprite: drawing/fish#starfish}}");
  const Ref<Camera> camera = Spawn<Camera>("{Camera: {enabled: false, clears: false, layers: [Brush]}}");
  const Ref<ColoringShapesPool> pool = Spawn<ColoringShapesPool>(
      "ColoringShapesPool: {prefabDrawCircle: makeup/screen/BrushCircle, prefabDrawRect: makeup/screen/BrushSquare}");
  pool->Init();
  RunFrames();
  const Vec2i canvas = part->BakedSize();
  const Asset<RenderTexture>& paint = part->RenderTexture();
  // Less than a quarter of the canvas each way, so the texture can't be one of the whole picture.
  EXPECT_LT(paint->Width() * 4, canvas.x);
  EXPECT_LT(paint->Height() * 4, canvas.y);

  // The starfish lies low on the left of the fish's picture.
  part->AimCamera(*camera, 10);
  const Vec2 star = part->PaintedRect().Center();
  EXPECT_LT(star.x, -1);
  EXPECT_LT(star.y, -1);
  ColoringShape& dab = pool->GetCircleShape();
  dab.SpriteRenderer().SetColor(Color::BLACK);
  dab.Object().SetLocalScale(0.1f);
  // A quarter of the height above the middle is three quarters of the way up the texture. The dab
  // is off the middle on purpose: in the middle, a texture that is upside down would look the
  // same.
  dab.Object().SetPosition({star + Vec2(0, part->PaintedRect().height / 4), 0});
  camera->RenderNow();
  const Bitmap& pixels = paint->Pixels();
  EXPECT_THAT(pixels.At(pixels.Width() / 2, pixels.Height() * 3 / 4), LooksLike(Color::BLACK));
  EXPECT_THAT(pixels.At(pixels.Width() / 2, pixels.Height() / 4), LooksLike(Color::WHITE));
  EXPECT_THAT(pixels.At(pixels.Width() / 2, pixels.Height() / 2), LooksLike(Color::WHITE));
}

TEST_F(ColoringTest, TheBackgroundFillsTheViewWithUnstretchedStripesAndFadesThem) {
  const Ref<ColoringBackground> background = Spawn<ColoringBackground>(R"(
    Camera: {size: 5}
    children:
      - MeshRenderer: {material: {properties: {floats: {_ScaleY: 3, _Alpha: 1}}}}
        ColoringBackground: {coloringTexture: makeup/screen/brush#circle, backgroundRenderer: ., gameCam: ..})");
  // The material is the renderer's own and is taken once, so the checks below read the same object
  // that the background changes.
  const Material& material = background->GetComponent<MeshRenderer>()->OwnMaterial();
  const float aspect = Camera::Main()->Aspect();
  background->UpdateSize();
  EXPECT_EQ(background->Object().LocalScale(), Vec3(10 * aspect, 10, 1));
  // The view is wider than high by the aspect, so the stripes must repeat that much more often
  // across than the 3 set for the height, or they would look stretched.
  EXPECT_FLOAT_EQ(material.GetFloat("_ScaleX"), 3 * aspect);

  background->PlayBackgroundStripesFadeOutAnim();
  RunSeconds(0.5f);
  // The fade starts from 0.315, not from the 1 that the material was given above, and half a
  // second is half of its way. By 1.1 seconds it has ended at exactly 0.
  EXPECT_NEAR(material.GetFloat("_Alpha"), 0.315f / 2, 0.02f);
  RunSeconds(0.6f);
  EXPECT_EQ(material.GetFloat("_Alpha"), 0);
}

}  // namespace

namespace {

using ColoringContentTest = EngineTest;

// A picture's number is also its button's place in the row, and the frame it hangs in.
TEST_F(ColoringContentTest, PicturesAreRefusedWithAGapTheSecondRoomFirstOrNoRegions) {
  // This picture has a frame, a drawing area and a canvas with paper, so that the regions are all
  // it can be refused for.
  AddContent("drawing/Blank", R"(
    children: [{name: Frame}, {name: DrawArea}, {name: Canvas, children: [{name: Paper}]}])");
  // Numbers have to start at 0 and run on without a hole, which is why a single picture with
  // number 1 is refused too. A picture that names no place counts as one of the first room.
  const std::pair<std::string, std::string> cases[] = {
      {"[{prefabName: Fish, paintingIndex: 0}, {prefabName: Cake, paintingIndex: 2}]", "without a gap"},
      {"[{prefabName: Fish, paintingIndex: 1}]", "without a gap"},
      {"[{prefabName: Fish, paintingIndex: 0, drawingPlace: Second}, {prefabName: Cake, paintingIndex: 1}]",
       "second room's pictures must come last"},
      {"[{prefabName: Fish, paintingIndex: 0}, {prefabName: Blank, paintingIndex: 1}]", "has no regions"},
      {"[{prefabName: Whale, paintingIndex: 0}]", "there is no picture Whale"},
  };
  int number = 0;
  for (const auto& [drawings, fault] : cases) {
    // Each list gets a path of its own, so no case can meet the content of the one before it.
    const std::string path = "pictures" + std::to_string(number++);
    AddContent(path, "{type: ColoringDrawingsData, drawings: " + drawings + "}");
    EXPECT_THAT([&] { Resources::Load<ColoringDrawingsData>(path); },
                testing::ThrowsMessage<BadContent>(testing::HasSubstr(fault)))
        << drawings;
  }
  // The order in the list is free. Cake stands first here but has number 1, and asking for 1 must
  // give Cake and not Fish, which is second in the list.
  AddContent("fine", R"({type: ColoringDrawingsData, drawings: [{prefabName: Cake, paintingIndex: 1},
    {prefabName: Fish, paintingIndex: 0}, {prefabName: Boat, paintingIndex: 2, drawingPlace: Second}]})");
  EXPECT_EQ(Resources::Load<ColoringDrawingsData>("fine")->GetPaintingDataByIndex(1)->prefabName, "Cake");
}

}  // namespace

namespace {

using ColoringPaletteTest = EngineTest;

// With more pots than paints the rest would keep no paint and do nothing: they are hidden.
TEST_F(ColoringPaletteTest, PotsBeyondThePaintsAreHiddenAndTheOthersPaint) {
  // The controller needs all its references filled, so those that play no part here share a few
  // objects: Any for the buttons, Mark for the marks and Row for the scrolling parts. Only the
  // pots and patterns are separate objects.
  const Ref<ColoringUIController> ui = Spawn<ColoringUIController>(R"(
    template: ui/Canvas
    ColoringUIController:
      homeButton: Any
      paletteColors: [Pot1, Pot2, Pot3]
      paletteEffects: [Pattern1, Pattern2]
      uiGame: .
      drawingButtonPrefab: drawing/PictureButton
      scrollBackButton: Any
      scrollForwardButton: Any
      drawingsContent: Row
      scrollRect: Row
      scrollBar: Row
      btnDone: Any
      btnPencil: Any
      btnBrush: Any
      btnBucket: Any
      colorsTabButton: Any
      effectsTabButton: Any
      pencilMark: Mark
      brushMark: Mark
      bucketMark: Mark
      paletteMark: Mark
      colorsPaletteLayoutGroup: Colors
      effectsPaletteLayoutGroup: Effects
      colorParent: Colors
      effectsParent: Effects
      picturePosition: Row
    children:
      - {name: Any, RectTransform: 100, TouchArea:, Button:, HoldButton:}
      - {name: Mark, RectTransform: 100}
      - {name: Row, RectTransform: 100, ScrollView: {content: .}}
      - name: Colors
        GridLayout:
        children:
          - {name: Pot1, template: drawing/PaletteColor}
          - {name: Pot2, template: drawing/PaletteColor}
          - {name: Pot3, template: drawing/PaletteColor}
      - name: Effects
        GridLayout:
        children:
          - {name: Pattern1, template: drawing/PaletteEffect}
          - {name: Pattern2, template: drawing/PaletteEffect})");
  RunFrames();
  std::vector<Color> chosen;
  ui->OnPaletteColorButtonClick.Add(ui.Get(), [&](Color color) { chosen.push_back(color); });
  ui->SetUpPaletteColorButtons({{Color(1, 0, 0, 1)}, {Color(0, 0, 1, 1)}}, 1.78f);
  ui->SetUpPaletteEffectsButtons(Resources::Load<ColoringPaletteData>("drawing/Palette")->DrawingEffects(), 1.78f);
  RunFrames();

  // Inactive ones are included, else the hidden third pot would be missing and could not be
  // checked.
  const auto pots = ui->Object().GetComponentsInChildren<PaletteColor>(Inactive::Include);
  const auto patterns = ui->Object().GetComponentsInChildren<PaletteEffect>(Inactive::Include);
  ASSERT_EQ(pots.size(), 3u);
  ASSERT_EQ(patterns.size(), 2u);
  EXPECT_TRUE(pots[0]->Object().IsActiveSelf() && pots[1]->Object().IsActiveSelf());
  EXPECT_FALSE(pots[2]->Object().IsActiveSelf());
  EXPECT_TRUE(patterns[0]->IsFilled() && patterns[1]->IsFilled());
  // The second pot must give the second paint. Comparing the whole list also shows that one click
  // reports one colour.
  pots[1]->GetComponent<Button>()->Click();
  EXPECT_EQ(chosen, std::vector<Color>{Color(0, 0, 1, 1)});
}

}  // namespace
