#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "StageTest.h"
#include "bake/Bakery.h"
#include "engine/assets/Content.h"
#include "engine/platform/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlLoader.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/pages/PageKeeper.h"
#include "engine/render/pages/PoolGrid.h"
#include "engine/ui/ForeseenPages.h"
#include "engine/ui/Image.h"

namespace {

class PageKeeperTest : public StageTest {
 protected:
  // Bakes a sheet of these groups, named `sheet`.
  void Bake(const std::string& groups) {
    std::ofstream(sources.Path() / "sheet.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << groups << "</svg>";
    std::filesystem::create_directory(sources.Path() / "art");
    std::ofstream(sources.Path() / "art/_palette.svg") << "<svg/>";
    ASSERT_THAT(Bakery({sources.Path()}, baked.Path() / "content").Run(), testing::IsEmpty());
    Content::Instance().Mount(baked.Path() / "content");
  }

  // A square about its pivot, on a page of its own, with a white top left quarter.
  static std::string Square(std::string_view name, std::string_view color, int side, float scale) {
    return fmt::format(R"(<g id="{0}" data-page="of-{0}" data-scale="{4}">
                          <rect x="-{3}" y="-{3}" width="{2}" height="{2}" fill="{1}"/>
                          <rect x="-{3}" y="-{3}" width="{3}" height="{3}" fill="#fff"/></g>)",
                       name, color, side, side / 2, scale);
  }

  const Texture& Show(std::string_view name, float x) {
    const auto yaml = fmt::format("{{position: [{}, 0], SpriteRenderer: sheet#{}}}", x, name);
    return *Spawn<SpriteRenderer>(yaml)->GetSprite()->GetTexture();
  }

  // Frames go by until the background's work shows.
  bool SoonHolds(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 3000 && !condition(); ++tries) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
  }

  // Keeps the workers busy while it lives, so that a decoding begun meanwhile waits.
  class HeldWorkers {
   public:
    HeldWorkers() {
      for (int i = 0; i < 8; ++i) Workers::Instance().Run("", [gate = gate] { gate.wait(); });
    }
    ~HeldWorkers() {
      release.set_value();
      Workers::Instance().WaitUntilIdle();
    }

   private:
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
  };

  TemporaryFolder sources;
  TemporaryFolder baked;
};

class PooledPagesTest : public PageKeeperTest, public testing::WithParamInterface<bool> {};

// With the parameter, the pool is made on another thread before the scene asks for it.
TEST_P(PooledPagesTest, AreOneDrawCallAndLookAsTheyDidApart) {
  Bake(Square("red", "#f00", 400, 0.25f) + Square("green", "#0f0", 400, 0.1f) + Square("blue", "#00f", 400, 0.3f));
  std::vector<const Texture*> pages{&Show("red", -2), &Show("green", 0), &Show("blue", 2), &Show("red", 4)};
  Graphics::SetDrawsScreen(true);
  RunFrames();
  EXPECT_EQ(Graphics::Stats().drawCalls, 4);
  const Bitmap apart = Graphics::Screenshot();

  for (const Texture* page : pages) Resources::Unload(Resources::Load<Texture>(page->ResourcePath()));
  if (GetParam()) Graphics::PreparePool();
  Graphics::PoolPages();
  RunFrames();
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
  const Bitmap pooled = Graphics::Screenshot();
  for (int y = 2; y < 100; y += 5) {
    for (int x = 2; x < 100; x += 5) ASSERT_THAT(pooled.At(x, y), LooksLike(apart.At(x, y).ToColor())) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(PageKeeperTest, PooledPagesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Prepared" : "MadeAtOnce"; });

// A pool opened for a taller screen would hold its memory for good once the window is made smaller.
TEST_F(PageKeeperTest, ThePoolOfATallerScreenIsMadeAnewForASmallerOneAndItsPagesComeBack) {
  Bake(Square("red", "#f00", 400, 0.25f) + Square("green", "#0f0", 400, 0.1f) + Square("blue", "#00f", 400, 0.3f));
  Screen::SetSize(100, 400);
  Graphics::PoolPages();
  Graphics::SetDrawsScreen(true);
  std::vector<const Texture*> pages{&Show("red", -2), &Show("green", 0), &Show("blue", 2)};
  RunFrames();
  Screen::SetSize(100, 100);
  RunFrames();
  ASSERT_EQ(Graphics::Stats().drawCalls, 1);
  const size_t tallBytes = Graphics::Stats().textureBytes;
  const Bitmap before = Graphics::Screenshot();

  Graphics::PreparePool();
  ASSERT_TRUE(
      SoonHolds([&] { return std::ranges::all_of(pages, [](const Texture* page) { return page->IsResident(); }); }));
  RunFrames();
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
  EXPECT_LT(Graphics::Stats().textureBytes, tallBytes / 2);
  const Bitmap after = Graphics::Screenshot();
  for (int y = 2; y < 100; y += 5) {
    for (int x = 2; x < 100; x += 5) ASSERT_THAT(after.At(x, y), LooksLike(before.At(x, y).ToColor())) << x << "," << y;
  }
  // A taller screen again keeps the pool it has.
  Screen::SetSize(100, 400);
  const size_t smallBytes = Graphics::Stats().textureBytes;
  Graphics::PreparePool();
  RunFrames();
  EXPECT_LE(Graphics::Stats().textureBytes, smallBytes + smallBytes / 10);
}

// Whichever way their textures happen to lie in memory, so that one script always gives the same pictures.
TEST_F(PageKeeperTest, OfPagesWantedTogetherTheFirstWantedMakesRoomInThePoolFirst) {
  std::string groups;
  for (int i = 0; i < 10; ++i) groups += Square(fmt::format("p{}", i), "#f00", 400, 0.3f);
  Bake(groups);
  Graphics::PoolPages();
  Graphics::SetDrawsScreen(true);
  // At half their size, nine fill the pool.
  std::vector<const Texture*> crowd;
  for (int i = 0; i < 9; ++i) crowd.push_back(&Show(fmt::format("p{}", i), 0));
  RunFrames();
  std::vector<Vec2i> corners;
  for (const Texture* page : crowd) {
    const GpuTexture* gpu = GlTextures::Find(*page);
    ASSERT_TRUE(gpu && gpu->poolCorner);
    corners.push_back(*gpu->poolCorner);
  }

  // Out of sight long enough to be spare, all of them since the same frame.
  camera->Object().SetPosition({1000, 0, -10});
  RunFrames(40);
  const Texture& newcomer = Show("p9", 1000);
  RunFrames();
  const GpuTexture* gpu = GlTextures::Find(newcomer);
  ASSERT_TRUE(gpu && gpu->poolCorner);
  EXPECT_EQ(*gpu->poolCorner, corners.front());
  EXPECT_FALSE(crowd.front()->IsResident());
  for (size_t i = 1; i < crowd.size(); ++i) EXPECT_TRUE(crowd[i]->IsResident()) << i;
}

// Two are decoded ahead at a time, one is taken in a frame, and it is in place by the next; whichever way the textures
// lie in memory, the order is the order they were wanted in.
TEST_F(PageKeeperTest, OfPagesAwaitedTogetherTheFirstWantedIsDecodedAndTakenInFirst) {
  Bake(Square("p0", "#f00", 400, 0.3f) + Square("p1", "#0f0", 400, 0.3f) + Square("p2", "#00f", 400, 0.3f));
  const std::vector<const Texture*> pages{&Show("p0", 1000), &Show("p1", 1000), &Show("p2", 1000)};
  Graphics::SetDrawsScreen(true);
  std::optional<HeldWorkers> held(std::in_place);
  for (const Texture* page : pages) page->Prefetch();
  RunFrames(2);
  // The two begun are decoded side by side, and the last one's decoding is begun but cannot end.
  held.reset();
  held.emplace();
  RunFrames(2);
  EXPECT_TRUE(pages[0]->IsResident());
  EXPECT_FALSE(pages[1]->IsResident());
  RunFrames(3);
  EXPECT_TRUE(pages[1]->IsResident());
  EXPECT_FALSE(pages[2]->IsResident());
}

// Each is over a third of what may lie spare, and no more than half of it, so that once all three are in one must go.
TEST_F(PageKeeperTest, OfEquallyLargeSparePagesTheFirstWantedIsGivenBackFirst) {
  Bake(Square("p0", "#f00", 400, 3) + Square("p1", "#0f0", 400, 3) + Square("p2", "#00f", 400, 3));
  const std::vector<const Texture*> pages{&Show("p0", 1000), &Show("p1", 1000), &Show("p2", 1000)};
  Graphics::SetDrawsScreen(true);
  for (const Texture* page : pages) page->Prefetch(true);
  ASSERT_TRUE(SoonHolds([&] { return pages[1]->IsResident() && pages[2]->IsResident(); }))
      << "one of the later two went";
  RunFrames(5);
  const size_t bytes = GlTextures::Find(*pages[1])->Bytes();
  ASSERT_EQ(GlTextures::Find(*pages[2])->Bytes(), bytes);
  ASSERT_TRUE(3 * bytes > size_t{16 << 20} && 2 * bytes <= size_t{16 << 20}) << bytes;
  EXPECT_FALSE(pages[0]->IsResident());
  EXPECT_TRUE(pages[1]->IsResident() && pages[2]->IsResident());
}

TEST_F(PageKeeperTest, APageShownSmallIsKeptAtHalfItsSizeUntilTheCameraClosesIn) {
  Bake(R"(<g id="stripe"><rect x="-200" y="-200" width="400" height="400"/>
          <rect y="-200" width="1" height="400" fill="#fff"/></g>)");
  const Texture& page = Show("stripe", 0);
  const size_t wholeBytes = 4 * page.Width() * page.Height();
  Graphics::SetDrawsScreen(true);
  RunFrames();
  EXPECT_LT(Graphics::Stats().textureBytes, wholeBytes / 2);

  camera->SetOrthographicSize(0.5f);
  EXPECT_TRUE(SoonHolds([&] { return Graphics::Stats().textureBytes > wholeBytes; }));
  EXPECT_THAT(Graphics::Screenshot().At(50, 50), LooksLike(Color::WHITE));
}

TEST_F(PageKeeperTest, PagesComeAheadOfTheCameraAndGoBehindIt) {
  Bake(Square("huge", "#f00", 20, 105) + Square("far", "#00f", 200, 1));
  const Texture& huge = Show("huge", 0);
  const Texture& far = Show("far", 40);
  Graphics::SetDrawsScreen(true);
  camera->SetOrthographicSize(0.005f);
  RunFrames(20);
  EXPECT_TRUE(huge.IsResident());

  camera->SetOrthographicSize(5);
  RunFrames(20);
  EXPECT_FALSE(far.IsResident());
  camera->Object().SetPosition({30, 0, -10});
  EXPECT_TRUE(SoonHolds([&] { return far.IsResident() && !huge.IsResident(); }));
}

// Most of what lies beside the view is never looked at: it waits there at half its size, is whole while it is shown,
// and goes back to half once it has been out of sight for a while, never leaving the device meanwhile.
TEST_F(PageKeeperTest, APageBesideTheViewWaitsAtHalfItsSizeAndIsWholeOnlyWhileShown) {
  Bake(Square("beside", "#00f", 100, 1.5f));
  const Texture& page = Show("beside", 1.2f);
  const auto halvings = [&] { return page.IsResident() ? GlTextures::Find(page)->halvings : -1; };
  Graphics::SetDrawsScreen(true);
  camera->SetOrthographicSize(0.5f);
  ASSERT_TRUE(SoonHolds([&] { return page.IsResident(); }));
  RunFrames(40);
  EXPECT_EQ(halvings(), 1);

  camera->Object().SetPosition({1.2f, 0, -10});
  EXPECT_TRUE(SoonHolds([&] { return halvings() == 0; }));
  EXPECT_THAT(SeenAt(1.4f, -0.2f), LooksLike(BLUE));

  camera->Object().SetPosition({0, 0, -10});
  bool stayed = true;
  EXPECT_TRUE(SoonHolds([&] {
    stayed &= page.IsResident();
    return halvings() == 1;
  }));
  EXPECT_TRUE(stayed);
}

// A list that scrolls draws all that it holds, and what lies beyond its view is cut away: that is only near.
TEST_F(PageKeeperTest, APictureThatItsListCutsAwayWaitsAtHalfItsSize) {
  Bake(Square("shown", "#f00", 50, 1.5f) + Square("cut", "#00f", 50, 1.5f));
  Spawn(R"(
    Canvas:
    children:
      - RectTransform: 50
        RectMask:
        children:
          - {RectTransform: 50, Image: {sprite: sheet#shown}}
          - {position: [60, 0], RectTransform: 50, Image: {sprite: sheet#cut}})");
  const auto halvings = [](std::string_view name) {
    const Texture& page = *Resources::Load<Sprite>(fmt::format("sheet#{}", name))->GetTexture();
    return page.IsResident() ? GlTextures::Find(page)->halvings : -1;
  };
  Graphics::SetDrawsScreen(true);
  ASSERT_TRUE(SoonHolds([&] { return halvings("shown") == 0 && halvings("cut") >= 0; }));
  RunFrames(40);
  EXPECT_EQ(halvings("shown"), 0);
  EXPECT_EQ(halvings("cut"), 1);
}

// As the splash's logo is: it shows only once it can be drawn at its full size without a frame waiting.
TEST_F(PageKeeperTest, APageFetchedWholeIsReadyToDrawAtFullSizeBeforeItIsShown) {
  Bake(Square("logo", "#f00", 400, 1));
  const Texture& logo = Show("logo", 1000);
  EXPECT_TRUE(logo.IsReadyToDraw());
  Graphics::SetDrawsScreen(true);
  EXPECT_FALSE(logo.IsReadyToDraw());

  logo.Prefetch(true);
  EXPECT_TRUE(SoonHolds([&] { return logo.IsReadyToDraw(); }));
  EXPECT_GT(Graphics::Stats().textureBytes, size_t{4} * logo.Width() * logo.Height());
}

// On a busy machine the loader's thread may take frames to make a page. In a window a frame that does not draw it
// does not wait for it; a play's frames do, so that they go the same way every time.
TEST_F(PageKeeperTest, APageTheLoaderIsStillMakingHoldsUpAFrameOnlyWhenFramesWaitForIt) {
  Bake(Square("logo", "#f00", 400, 1));
  const Texture& logo = Show("logo", 100000);
  // Once the stage's context is made, its own keeper leaves the page alone.
  Graphics::SetDrawsScreen(true);
  RunFrames();
  Graphics::SetDrawsScreen(false);
  for (const bool waits : {false, true}) {
    GlDevice device;
    PageKeeper keeper(device);
    keeper.SetWaitsForLoader(waits);
    GlLoader* loader = device.Textures().Loader();
    ASSERT_TRUE(loader);
    std::promise<void> release;
    std::future<unsigned> held = loader->Make([gate = release.get_future().share()] {
      gate.wait();
      return 0u;
    });
    keeper.Expect(logo, true);
    for (int tries = 0; tries < 3000 && !device.Textures().IsComing(logo); ++tries) {
      keeper.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(device.Textures().IsComing(logo)) << waits;

    std::thread releaser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      release.set_value();
    });
    const auto start = std::chrono::steady_clock::now();
    keeper.Update();
    const auto waited = std::chrono::steady_clock::now() - start;
    releaser.join();
    held.get();
    if (waits) {
      EXPECT_GE(waited, std::chrono::milliseconds(250));
      EXPECT_TRUE(logo.IsResident());
    } else {
      EXPECT_LT(waited, std::chrono::milliseconds(150));
      EXPECT_FALSE(logo.IsResident());
      EXPECT_TRUE(SoonHolds([&] {
        keeper.Update();
        return logo.IsResident();
      }));
    }
    EXPECT_FALSE(device.Textures().IsComing(logo)) << waits;
    GlTextures::GiveBack(logo);
  }
}

TEST_F(PageKeeperTest, APageKeptAtHandShrinksOutOfSightInsteadOfGoing) {
  Bake(Square("kept", "#f00", 20, 105) + Square("other", "#00f", 20, 105));
  const Texture& kept = Show("kept", 0);
  const Texture& other = Show("other", 0.2f);
  Graphics::SetDrawsScreen(true);
  kept.KeepAtHand();
  camera->SetOrthographicSize(0.005f);
  camera->Object().SetPosition({0.1f, 0, -10});
  RunFrames(20);
  ASSERT_TRUE(kept.IsResident() && other.IsResident());
  const size_t bothWhole = Graphics::Stats().textureBytes;

  camera->Object().SetPosition({1000, 0, -10});
  const auto keptAtHalfSize = [&] {
    return !other.IsResident() && kept.IsResident() && Graphics::Stats().textureBytes < bothWhole / 4;
  };
  EXPECT_TRUE(SoonHolds(keptAtHalfSize));
  RunFrames(60);
  EXPECT_TRUE(keptAtHalfSize());
}

// As a popup's picture: it is next seen as the popup grows in from small, so out of sight a quarter of it is enough,
// and that quarter is shown while the larger copy is decoded.
TEST_F(PageKeeperTest, APageKeptAtHandLiesAtAQuarterOfItsSizeOutOfSightAndGrowsWhenShown) {
  Bake(Square("kept", "#f00", 20, 105));
  const Texture& kept = Show("kept", 0);
  const size_t wholeBytes = size_t{4} * kept.Width() * kept.Height();
  const auto atAQuarter = [&] { return kept.IsResident() && Graphics::Stats().textureBytes <= wholeBytes / 16; };
  camera->Object().SetPosition({1000, 0, -10});
  Graphics::SetDrawsScreen(true);
  kept.KeepAtHand();
  ASSERT_TRUE(SoonHolds([&] { return kept.IsResident(); }));
  RunFrames(5);
  EXPECT_TRUE(atAQuarter()) << Graphics::Stats().textureBytes << " of " << wholeBytes;

  // Close up, it must be whole.
  camera->SetOrthographicSize(0.005f);
  camera->Object().SetPosition({0.05f, 0, -10});
  RunFrames();
  EXPECT_TRUE(kept.IsResident()) << "the frame drew what it had";
  EXPECT_TRUE(SoonHolds([&] { return Graphics::Stats().textureBytes > wholeBytes; }));
  EXPECT_THAT(Graphics::Screenshot().At(50, 50), LooksLike(RED));

  // Shown small, it needs only half; out of sight again, it goes back to a quarter after the next change of scene.
  camera->SetOrthographicSize(5);
  camera->Object().SetPosition({0, 0, -10});
  Graphics::MeasurePagesAnew();
  RunFrames();
  Graphics::GiveBackUnneededPages();
  ASSERT_TRUE(SoonHolds([&] {
    return kept.IsResident() && Graphics::Stats().textureBytes > wholeBytes / 16 &&
           Graphics::Stats().textureBytes < wholeBytes / 2;
  }));
  camera->Object().SetPosition({1000, 0, -10});
  RunFrames(40);
  Graphics::MeasurePagesAnew();
  RunFrames();
  Graphics::GiveBackUnneededPages();
  EXPECT_TRUE(SoonHolds(atAQuarter));
}

// As after a change of scene that kept the last scene's pictures: what the menu showed large, the room shows small, and
// what only the menu showed the room never draws.
TEST_F(PageKeeperTest, AfterAChangeOfScenePagesGoOrShrinkAsTheNewSceneShowsThem) {
  Bake(Square("shared", "#f00", 20, 60) + Square("left", "#00f", 20, 60));
  const Texture& shared = Show("shared", 0);
  const Ref<SpriteRenderer> left = Spawn<SpriteRenderer>("{position: [0.2, 0], SpriteRenderer: sheet#left}");
  Graphics::SetDrawsScreen(true);
  camera->SetOrthographicSize(0.005f);
  camera->Object().SetPosition({0.1f, 0, -10});
  RunFrames(20);
  const Texture& leftPage = *left->GetSprite()->GetTexture();
  ASSERT_TRUE(shared.IsResident() && leftPage.IsResident());
  const size_t bothWhole = Graphics::Stats().textureBytes;

  left->Object().SetActive(false);
  camera->SetOrthographicSize(5);
  RunFrames(40);
  // Left to themselves, the one stays whole and the other stays on the device as a spare.
  ASSERT_EQ(Graphics::Stats().textureBytes, bothWhole);

  Graphics::MeasurePagesAnew();
  RunFrames();
  Graphics::GiveBackUnneededPages();
  EXPECT_TRUE(SoonHolds([&] { return shared.IsResident() && Graphics::Stats().textureBytes < bothWhole / 4; }));
  EXPECT_FALSE(leftPage.IsResident());
}

// As a popup's, which the loading screen waits for before anything can be touched.
TEST_F(PageKeeperTest, APageKeptAtHandIsAwaitedUntilItIsOnTheDevice) {
  Bake(Square("kept", "#f00", 20, 105));
  const Texture& kept = Show("kept", 1000);
  kept.KeepAtHand();
  EXPECT_TRUE(Graphics::KeptPagesAreIn()) << "nothing is drawn, so nothing is kept";
  Graphics::SetDrawsScreen(true);
  kept.KeepAtHand();
  EXPECT_FALSE(Graphics::KeptPagesAreIn());
  EXPECT_TRUE(SoonHolds([] { return Graphics::KeptPagesAreIn(); }));
  EXPECT_TRUE(kept.IsResident());
}

// As a room's popups are when a play enters it undrawn: once it is drawn, their pages are at hand as in the game.
TEST_F(PageKeeperTest, APageKeptAtHandWhileNothingIsDrawnIsKeptOnceDrawingBegins) {
  Bake(Square("kept", "#f00", 20, 105) + Square("other", "#00f", 20, 105));
  const Texture& kept = Show("kept", 1000);
  const Texture& other = Show("other", 1000);
  kept.KeepAtHand();
  RunFrames(5);
  ASSERT_FALSE(kept.IsResident());
  Graphics::SetDrawsScreen(true);
  EXPECT_TRUE(SoonHolds([&] { return kept.IsResident(); }));
  EXPECT_FALSE(other.IsResident()) << "only being kept at hand brings a page so far out of sight";
}

// As the start menu is while the splash still shows: built, and not yet alive.
TEST_F(PageKeeperTest, ATreeNotYetShownHasItsPagesInPlaceAtTheSizesItWillShowThem) {
  Bake(Square("near", "#f00", 20, 105) + Square("far", "#0f0", 20, 105) + Square("image", "#00f", 400, 1) +
       Square("inside", "#ff0", 40, 1));
  const Ref<GameObject> tree = Spawn(R"(
    active: false
    children:
      - {position: [0, 0, -10], Camera: {size: 0.005}}
      - {SpriteRenderer: sheet#near}
      - {position: [40, 0], SpriteRenderer: sheet#far}
      - Canvas:
        children:
          - {RectTransform: 50, Image: {sprite: sheet#image}}
          - {scale: 100, InCanvas: , SpriteRenderer: sheet#inside}
          - {active: false, RectTransform: 50, Image: {sprite: sheet#far}})");
  const auto page = [&](std::string_view name) -> const Texture& {
    return *Resources::Load<Sprite>(fmt::format("sheet#{}", name))->GetTexture();
  };
  Graphics::SetDrawsScreen(true);
  ForeseenPages foreseen(*tree);
  EXPECT_FALSE(foreseen.AreReady());

  // Asked each frame, the pages stay although the largest alone is more than may lie spare, and none is made twice.
  std::map<std::string, const GpuTexture*> made;
  const auto madeOnce = [&] {
    for (const char* name : {"near", "image", "inside"}) {
      const GpuTexture* gpu = GlTextures::Find(page(name));
      if (gpu && made.emplace(name, gpu).first->second != gpu) return false;
    }
    return true;
  };
  EXPECT_TRUE(SoonHolds([&] { return !madeOnce() || foreseen.AreReady(); }));
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    ASSERT_TRUE(foreseen.AreReady()) << frame;
    ASSERT_TRUE(madeOnce()) << frame;
  }
  EXPECT_TRUE(page("near").IsResident() && page("image").IsResident() && page("inside").IsResident());
  EXPECT_FALSE(page("far").IsResident());
  // The one that fills the camera is whole; the image, four texels to a pixel, at half its size.
  const size_t near = size_t{4} * page("near").Width() * page("near").Height();
  const size_t image = size_t{4} * page("image").Width() * page("image").Height();
  EXPECT_GT(Graphics::Stats().textureBytes, near);
  EXPECT_LT(Graphics::Stats().textureBytes, near * 3 / 2 + image / 2);
}

TEST(PoolGridTest, NeverGivesAPlaceTwiceAndReusesWhatIsGivenBack) {
  constexpr int CELL = PoolGrid::CELL;
  PoolGrid grid(3 * CELL);
  EXPECT_EQ(grid.Take({CELL + 1, 2 * CELL}), Vec2i(0, 0));
  EXPECT_EQ(grid.Take({2 * CELL, 1}), Vec2i(0, 2 * CELL));
  EXPECT_EQ(grid.Take({2 * CELL, 1}), std::nullopt);
  EXPECT_EQ(grid.Take({CELL, 3 * CELL}), Vec2i(2 * CELL, 0));
  grid.GiveBack({0, 0}, {CELL + 1, 2 * CELL});
  EXPECT_EQ(grid.Take({2 * CELL, 2 * CELL}), Vec2i(0, 0));
}

// What a foreseen part of the scene draws with is compiled away from the game's thread and rehearsed before it shows:
// then it is drawn as it should be, with nothing compiled again; a broken shader is told of once and drawn plainly.
TEST_F(PageKeeperTest, AForeseenShaderIsCompiledAheadAndDrawnWithOnceShown) {
  Graphics::SetDrawsScreen(true);
  RunFrames(2);
  const struct {
    std::string text;
    Color seen;
    size_t errors;
  } cases[] = {
      {"vec4 Shade() { return vec4(0.25, 0.5, 0.75, 1.0); }", Color(0.25f, 0.5f, 0.75f, 1), 0},
      {"vec4 Shade() { return nonsense; }", Color::WHITE, 1},
  };
  for (const auto& [text, seen, errors] : cases) {
    SCOPED_TRACE(text);
    const auto quad = Spawn<MeshRenderer>("{scale: 10, MeshRenderer: {}}");
    quad->SetMaterial(Material::Create(Shader::Create(text)));
    quad->Object().SetActive(false);
    ForeseenPages foreseen(quad->Object(), Camera::All());
    EXPECT_FALSE(foreseen.AreReady()) << "compiled on the game's thread";
    EXPECT_TRUE(SoonHolds([&] { return foreseen.AreReady(); }));
    const int programs = Graphics::Stats().programs;
    quad->Object().SetActive(true);
    EXPECT_THAT(SeenAt(0, 0), LooksLike(seen));
    RunFrames(1);
    EXPECT_EQ(Graphics::Stats().programs, programs);
    EXPECT_EQ(TakeErrors().size(), errors);
    quad->Object().DestroyNow();
  }
}

}  // namespace
