/*
 * Draws sprites through the stage's camera and compares the pixels that come out, then checks
 * bitmaps on their own. A typical test fills a Bitmap or bakes an SVG, shows it with a
 * SpriteRenderer and asks SeenAt, whose Screenshot draws the world at that moment. One world unit
 * is 10 screen pixels and row 0 is the lowest, so (-3, 3) is pixel (20, 80). Tests that need the
 * frames themselves to draw the screen call Graphics::SetDrawsScreen(true).
 */
#include <malloc.h>

#include <fstream>
#include <future>
#include <thread>

#include "StageTest.h"
#include "bake/Bakery.h"
#include "bake/yaml/Yaml.h"
#include "engine/assets/Content.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Workers.h"

namespace {

using TextureTest = StageTest;

constexpr Color32 FULL_RED{255, 0, 0, 255};
constexpr Color32 FULL_BLUE{0, 0, 255, 255};

TEST_F(TextureTest, StrokesAddUpInARenderTextureWhileTheScreenIsNotDrawn) {
  const auto canvas = RenderTexture::Create(100, 100);
  camera->SetTarget(canvas);
  // With clearing on, the second frame would wipe the red stroke before drawing the blue one.
  camera->SetClears(false);
  const Ref<GameObject> brush = Squares(R"({position: [-3, 3], SpriteRenderer: {color: "#FF0000"}})");
  RunFrames();
  brush->SetPosition({3, -3, 0});
  brush->GetComponent<SpriteRenderer>()->SetColor(BLUE.WithAlpha(0.5f));

  Bitmap beforeSecondStroke;
  camera->preRender.Add(camera.Get(), [&] { beforeSecondStroke = canvas->Pixels(); });
  RunFrames();
  canvas->Apply();  // must not bring back what was last read
  EXPECT_THAT(beforeSecondStroke.At(80, 20), LooksLike(Color::CLEAR));
  EXPECT_THAT(canvas->Pixels().At(20, 80), LooksLike(RED));
  EXPECT_THAT(canvas->Pixels().At(80, 20), LooksLike(BLUE.WithAlpha(0.5f)));
  EXPECT_THAT(canvas->Pixels().At(50, 50), LooksLike(Color::CLEAR));

  canvas->Clear(Color::WHITE);
  EXPECT_THAT(canvas->Pixels().At(20, 80), LooksLike(Color::WHITE));
}

// The 20 x 20 texture at 2 pixels a unit is 10 units wide and fills the screen. Paste shows at the
// next drawing without Apply, while SetPixels waits for it.
TEST_F(TextureTest, ChangedPixelsShowOnceAppliedOrPasted) {
  const auto texture = Texture::Create(20, 20, FULL_RED);
  Spawn<SpriteRenderer>("SpriteRenderer: {}")->SetSprite(Sprite::Create(texture, {.pixelsPerUnit = 2}));
  EXPECT_THAT(SeenAt(0, 0), LooksLike(RED));

  // The part outside the texture is cut off: of rows 17 to 21 only 17 to 19 exist, and world y 4.5
  // falls on row (4.5 + 5) * 2 = 19.
  texture->Paste(Bitmap(30, 5, FULL_BLUE), -5, 17);
  texture->Paste(Bitmap(5, 5, FULL_BLUE), 0, 0);
  EXPECT_THAT(SeenAt(0, 4.5f), LooksLike(BLUE));
  EXPECT_THAT(SeenAt(-4, -4), LooksLike(BLUE));

  texture->SetPixels(std::vector(400, GREEN));
  EXPECT_THAT(SeenAt(0, 0), LooksLike(RED));
  texture->Apply();
  EXPECT_THAT(SeenAt(0, 0), LooksLike(GREEN));
}

// 100 SVG units make one world unit and y is turned over, so world (1, 3) is SVG (100, -300),
// inside the red square, and (3, 1) is (300, -100), inside the half clear blue rectangle.
TEST_F(TextureTest, ABakedPictureLoadsWhenSeenAndComesBackAfterRelease) {
  const TemporaryFolder sources;
  const TemporaryFolder baked;
  std::ofstream(sources.Path() / "flag.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" data-scale="0.5">
    <g id="flag" data-rect="-400 -400 800 800">
      <rect y="-400" width="200" height="200" fill="#f00"/>
      <rect y="-200" width="400" height="200" fill="#00f" fill-opacity=".5"/>
    </g></svg>)";
  std::filesystem::create_directory(sources.Path() / "art");
  std::ofstream(sources.Path() / "art/_palette.svg") << "<svg/>";
  ASSERT_THAT(Bakery({sources.Path()}, baked.Path() / "content").Run(), testing::IsEmpty());
  Content::Instance().Mount(baked.Path() / "content");

  const auto renderer = Spawn<SpriteRenderer>("SpriteRenderer: flag#flag");
  const Asset<Texture> page = renderer->GetSprite()->GetTexture();
  RunFrames();
  // A frame that draws no screen leaves the page off the device; the Screenshot inside SeenAt
  // brings it there.
  EXPECT_FALSE(page->IsResident());
  EXPECT_THAT(SeenAt(1, 3), LooksLike(RED));
  EXPECT_THAT(SeenAt(3, 1), LooksLike({0, 0, 0.5f, 1}));
  EXPECT_THAT(SeenAt(-1, 1), LooksLike(Color::BLACK));

  RunFrames();
  const size_t bytesWithPage = Graphics::Stats().textureBytes;
  Resources::Unload(page);
  RunFrames();
  const size_t halfSizeBytes = 4 * (page->Width() / 2) * (page->Height() / 2);
  EXPECT_LE(Graphics::Stats().textureBytes + halfSizeBytes, bytesWithPage);
  EXPECT_THAT(SeenAt(1, 3), LooksLike(RED));
}

// Reading ahead is background work like any other, which a frame's end can wait for, and gives the very pixels that
// reading at once gives.
TEST_F(TextureTest, APageReadAheadIsReadOnTheWorkersAndGivesThePixelsOfOneReadAtOnce) {
  const TemporaryFolder sources;
  const TemporaryFolder baked;
  std::ofstream(sources.Path() / "flag.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">
    <g id="flag" data-rect="0 0 40 40"><rect width="40" height="20" fill="#00f" fill-opacity=".5"/></g></svg>)";
  std::filesystem::create_directory(sources.Path() / "art");
  std::ofstream(sources.Path() / "art/_palette.svg") << "<svg/>";
  ASSERT_THAT(Bakery({sources.Path()}, baked.Path() / "content").Run(), testing::IsEmpty());
  Content::Instance().Mount(baked.Path() / "content");
  const Asset<Texture> page = Resources::Load<Sprite>("flag#flag")->GetTexture();
  const Bitmap atOnce = page->Pixels();
  // Straight, not premultiplied as baked.
  const auto halfBlue = [](Color32 pixel) { return pixel.b > 250 && pixel.a > 120 && pixel.a < 135; };
  // Without this, two equally blank bitmaps would pass the comparison at the end. Half opacity is
  // an alpha of about 128.
  EXPECT_TRUE(std::ranges::any_of(atOnce.Pixels(), halfBlue));
  // Drops the pixels just read; otherwise IsRead would hold before any worker had run.
  page->Release();

  // Every worker waits at a gate meanwhile.
  std::promise<void> release;
  const std::shared_future<void> gate = release.get_future().share();
  // The check below counts on these eight tasks filling the pool, since a free worker could read
  // the page at once.
  for (int i = 0; i < 8; ++i) Workers::Instance().Run("", [gate] { gate.wait(); });
  page->ReadAhead();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(page->IsRead());
  // Must come before WaitUntilIdle, which would otherwise wait on tasks that wait on the gate.
  release.set_value();
  Workers::Instance().WaitUntilIdle();
  EXPECT_TRUE(page->IsRead());
  EXPECT_EQ(page->Pixels(), atOnce);
}

// Sent ahead, pictures and targets are made on the loader's thread and are on the device before any frame draws them;
// they show as if the frame had sent them, smaller copies and clears included, and so does what changed in them after
// the sending.
TEST_F(TextureTest, WhatIsSentAheadIsOnTheDeviceBeforeItIsDrawnAndShowsTheSame) {
  Graphics::SetDrawsScreen(true);
  Bitmap pattern(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) pattern.At(x, y) = Color32(x * 4, y * 4, (x ^ y) * 4, 255 - (x + y));
  }
  const auto shown = [&](bool ahead) {
    const Asset<Texture> picture = Texture::Create(pattern);
    const Asset<Texture> shrunk = Texture::Create(pattern);
    const Asset<RenderTexture> paper = RenderTexture::Create(32, 32);
    const Asset<RenderTexture> cleared = RenderTexture::Create(32, 32);
    paper->Clear({0.2f, 0.4f, 0.6f, 0.8f});
    const std::vector<const Texture*> all{picture.Get(), shrunk.Get(), paper.Get(), cleared.Get()};
    if (ahead) {
      for (const Texture* texture : all) texture->SendAhead();
      EXPECT_TRUE(std::ranges::all_of(all, &Texture::IsOnItsWay));
      RunFrames(1);
      EXPECT_TRUE(std::ranges::all_of(all, &Texture::IsResident));
      EXPECT_TRUE(std::ranges::none_of(all, &Texture::IsOnItsWay));
    }
    // Once on the device, a change sends its rows alone and remakes the smaller copies there: the first is shown
    // only at its full size.
    picture->Paste(Bitmap(8, 8, FULL_BLUE), 0, 0);
    cleared->Clear(Color::WHITE);
    std::vector<Ref<SpriteRenderer>> shown;
    const auto show = [&](const Asset<Texture>& texture, Vec2 place, float pixelsPerUnit) {
      shown.push_back(
          Spawn<SpriteRenderer>(fmt::format("{{position: [{}, {}], SpriteRenderer: {{}}}}", place.x, place.y)));
      shown.back()->SetSprite(Sprite::Create(texture, {.pixelsPerUnit = pixelsPerUnit}));
    };
    // 64 pixels at 12 a unit cover about 53 of the screen, nearly full size; at 40 a unit they
    // cover 16, so the second picture needs its smaller copies.
    show(picture, {-2, 0}, 12);
    show(shrunk, {3, -3}, 40);
    show(paper, {3, 3}, 10);
    show(cleared, {-3, -4}, 10);
    RunFrames(1);
    const Bitmap seen = Graphics::Screenshot();
    // Destroy takes effect in the next frame, so one more is run to leave an empty stage for the
    // second call.
    for (const Ref<SpriteRenderer>& renderer : shown) renderer->Object().Destroy();
    RunFrames(1);
    return seen;
  };
  const Bitmap sentByTheFrame = shown(false);
  EXPECT_EQ(shown(true), sentByTheFrame);
}

// One row in four is red, and each screen pixel covers four rows, hence a quarter of red. Taking
// single texels would give full red or black.
TEST_F(TextureTest, FineDetailShownSmallIsAveraged) {
  Bitmap lines(400, 400, {0, 0, 0, 255});
  for (int y = 0; y < 400; y += 4) lines.Paste(Bitmap(400, 1, FULL_RED), 0, y);
  Spawn<SpriteRenderer>("SpriteRenderer: {}")->SetSprite(Sprite::Create(Texture::Create(lines), {.pixelsPerUnit = 40}));
  EXPECT_THAT(SeenAt(0, 0), LooksLike({0.25f, 0, 0, 1}));
}

TEST_F(TextureTest, ACutOutIsThePictureAloneAndUntrimmed) {
  const auto sprite = ReadAs<Asset<Sprite>>(ParseYaml(R"(
    texture: {width: 8, height: 8}
    region: [2, 1, 4, 2]
    ink: [0, 1, 2, 1]
    rect: [-2, -2, 4, 4])",
                                                      "test.yaml"));
  Bitmap page(8, 8, FULL_BLUE);
  // The region counts its rows from the top: y 1 and height 2 in a page 8 high is row 8 - 1 - 2 =
  // 5 of a Bitmap. The blue around it must not get into the cut-out.
  page.Paste(Bitmap(4, 2, FULL_RED), 2, 5);
  sprite->GetTexture()->SetBitmap(page);

  Bitmap expected(8, 8);
  // The ink counts upwards in the units of rect, here 2 pixels each: x (0 + 2) * 2 = 4 and y (1 +
  // 2) * 2 = 6.
  expected.Paste(Bitmap(4, 2, FULL_RED), 4, 6);
  EXPECT_EQ(sprite->CutOut()->GetTexture()->Pixels(), expected);
  EXPECT_EQ(sprite->CutOut()->PixelRect(), sprite->PixelRect());
}

TEST_F(TextureTest, SlicingKeepsTheBorderAndTilingRepeatsTheMiddle) {
  Bitmap stripes(40, 10, FULL_RED);  // a unit each of border, blue, green and border
  stripes.Paste(Bitmap(10, 10, FULL_BLUE), 10, 0);
  stripes.Paste(Bitmap(10, 10, Color32(GREEN)), 20, 0);
  const auto renderer = Spawn<SpriteRenderer>("SpriteRenderer: {size: [9, 1]}");
  renderer->SetSprite(Sprite::Create(Texture::Create(stripes), {.pixelsPerUnit = 10, .border = {10, 0, 10, 0}}));
  const auto row = [&] {
    const Bitmap shot = Graphics::Screenshot();
    std::string letters;
    // The sprite covers pixels 5 to 95, and each sample lies 0.3 into one of its nine units.
    for (int x = 8; x < 95; x += 10) {
      const Color32 seen = shot.At(x, 50);
      letters += seen.r > 127 ? 'R' : seen.b > 127 ? 'B' : 'G';
    }
    return letters;
  };

  renderer->SetDrawMode(SpriteDrawMode::Sliced);
  // The middle two units stretch over seven, so blue ends at 4.5: the samples at 1.3 to 4.3 see
  // blue, those at 5.3 to 7.3 green.
  EXPECT_EQ(row(), "RBBBBGGGR");
  renderer->SetFlipX(true);
  EXPECT_EQ(row(), "RGGGGBBBR");
  renderer->SetFlipX(false);
  renderer->SetDrawMode(SpriteDrawMode::Tiled);
  // The two-unit middle goes into seven units three and a half times, and the last copy is cut
  // after its blue.
  EXPECT_EQ(row(), "RBGBGBGBR");
}

// With the game's heap, a texture's storage is a block of its own.
size_t LargeBlockBytes() { return mallinfo2().hblkhd; }

// Each copy is a pass into a target of its own, so that the driver has many at work at once, and each frame after them
// draws.
TEST_F(TextureTest, APictureDrawnIntoTargetsLeavesNoMemoryBehindOnceDeleted) {
  TuneHeap();
  std::vector<Asset<RenderTexture>> targets;
  for (int i = 0; i < 16; ++i) targets.push_back(RenderTexture::Create(4, 4));
  const Ref<GameObject> square = Squares("SpriteRenderer: {}");
  Graphics::SetDrawsScreen(true);
  RunFrames();
  const size_t before = LargeBlockBytes();
  constexpr int SIDE = 2048;
  {
    const auto picture = Texture::Create(SIDE, SIDE, FULL_RED);
    for (const auto& target : targets) target->CopyFrom(*picture);
    ASSERT_EQ(targets.back()->Pixels().At(1, 1), FULL_RED);
  }
  // The picture took 21 MiB on the device, and is let go of within a few frames.
  for (int i = 1; i <= 10 && LargeBlockBytes() >= before + SIDE * SIDE; ++i) {
    square->SetPosition({i * 0.05f, 0, 0});
    RunFrames(1);
  }
  // The limit is 4 MiB, a quarter of the picture's full-size pixels alone, so small leftovers of
  // other work pass and a kept picture does not.
  EXPECT_LT(LargeBlockBytes(), before + SIDE * SIDE);
}

TEST(BitmapTest, SurvivesPngAndRefusesABrokenOne) {
  Bitmap bitmap(3, 2, FULL_RED);
  bitmap.At(2, 0) = {10, 200, 30, 77};
  std::vector<uint8_t> png = bitmap.ToPng();
  EXPECT_EQ(Bitmap::FromPng(png), bitmap);
  png.resize(png.size() - 20);
  EXPECT_FALSE(Bitmap::FromPng(png));
  EXPECT_FALSE(Bitmap::FromPng({}));
}

// The left column is opaque red, the right one green with alpha 0. Weighing colours by alpha gives
// pure red at half opacity; a plain mean would give (0.5, 0.5, 0).
TEST(BitmapTest, ShrinkingTakesNoColourFromTransparentPixels) {
  Bitmap bitmap(2, 2, {0, 255, 0, 0});
  bitmap.Paste(Bitmap(1, 2, FULL_RED), 0, 0);
  EXPECT_THAT(bitmap.Scaled(1, 1).At(0, 0), LooksLike({1, 0, 0, 0.5f}));
}

}  // namespace
