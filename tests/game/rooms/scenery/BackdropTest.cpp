#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/rooms/scenery/CommandBufferBlurRefraction.h"
#include "game/rooms/scenery/RoomBackgroundLoader.h"
#include "game/rooms/scenery/RoomBackgroundPart.h"
#include "support/GraphicsTest.h"

// Needs no room around it.
class LoaderOfEverything : public RoomBackgroundLoader {
 public:
  void CheckForLoad() override {
    for (const auto& part : backgroundsToLoad) {
      if (!part->IsLoaded()) part->LoadSprite(IsSnowBackgroundUnlocked());
    }
  }
  DESIGNER_FIELDS(LoaderOfEverything, RoomBackgroundLoader)
};
REGISTER(LoaderOfEverything)

namespace {

class BackdropTest : public EngineTest {
 protected:
  BackdropTest() { Spawn("{template: audio/players}"); }

  Ref<RoomBackgroundLoader> SpawnBackdrop(const std::string& room) {
    return Spawn<RoomBackgroundLoader>("{template: rooms/scenery/" + room + "/Backdrop, LoaderOfEverything: {}}");
  }
};

TEST_F(BackdropTest, TilesCoverBothRoomsInBothSeasonsAndLoadBeforeTheyAreSeen) {
  constexpr float NARROWEST_ROOM = 32;
  for (const auto& [room, edges] : {std::pair("main", Vec2(-96, 77)), std::pair("second", Vec2(-71, 60))}) {
    for (const bool winter : {false, true}) {
      float paintedUpTo = edges.x;
      for (const auto& part : SpawnBackdrop(room)->Object().GetComponentsInChildren<RoomBackgroundPart>()) {
        SCOPED_TRACE(part->Object().Name());
        part->LoadSprite(winter);
        const Bounds seen = part->SpriteRend().WorldBounds();
        EXPECT_LE(part->Bounds().x, seen.min.x);
        EXPECT_GE(part->Bounds().y, seen.max.x);
        EXPECT_LT(part->Bounds().y - part->Bounds().x, NARROWEST_ROOM);
        if (!part->SpriteRend().GetSprite()->IsOpaque()) continue;
        EXPECT_LT(seen.min.x, paintedUpTo);
        EXPECT_LT(seen.min.y, -2.4f);
        EXPECT_GT(seen.max.y, 6.6f);
        paintedUpTo = seen.max.x;
      }
      EXPECT_GT(paintedUpTo, edges.y) << room;
    }
  }
}

TEST_F(BackdropTest, SnowChangesThePartsThatHaveAWinterTwinAndWhatLivesBeforeThem) {
  const auto loader = SpawnBackdrop("main");
  const GameObject& backdrop = loader->Object();
  const auto picture = [&](const char* name) {
    return backdrop.Find(name)->GetComponent<SpriteRenderer>()->GetSprite();
  };
  EXPECT_FALSE(backdrop.Find("Seasons/Summer")->IsActiveSelf());
  loader->CheckForLoad();
  EXPECT_TRUE(backdrop.Find("Seasons/Summer")->IsActiveSelf());
  const auto lawn = picture("GardenLeft");
  const auto spotlight = picture("Spotlight");

  loader->LoadSnowBackground();
  EXPECT_EQ(picture("GardenLeft"), Resources::Load<Sprite>("rooms/scenery/main/winter/garden#left"));
  EXPECT_NE(picture("GardenLeft"), lawn);
  EXPECT_EQ(picture("Spotlight"), spotlight);
  EXPECT_FALSE(backdrop.Find("Seasons/Summer")->IsActiveSelf());
  EXPECT_TRUE(backdrop.Find("Seasons/Winter")->IsActiveSelf());
}

TEST_F(BackdropTest, OnlyTheFirstUnloadingCounts) {
  const auto loader = SpawnBackdrop("main");
  const auto part = loader->Object().GetComponentInChildren<RoomBackgroundPart>();
  loader->CheckForLoad();
  loader->UnloadAllBackgrounds();
  EXPECT_FALSE(part->IsLoaded());

  loader->CheckForLoad();
  loader->UnloadAllBackgrounds();
  EXPECT_TRUE(part->IsLoaded());
  EXPECT_TRUE(loader->AssetsUnloaded());
}

using RefractionTest = GraphicsTest;

TEST_F(RefractionTest, WaterTintsWhatIsBehindItWhileItIsEnabled) {
  Spawn("{position: [0, 0, -10], Camera: {size: 1, background: '#FF0000'}}");
  const auto water = Spawn("{scale: 4, MeshRenderer: {}, CommandBufferBlurRefraction: .}");
  RunFrames();
  const Color32 wet = Graphics::Screenshot().At(8, 8);
  EXPECT_GT(wet.r, 150);
  EXPECT_GT(wet.b, 80);
  EXPECT_LT(wet.b, 150);

  water->GetComponent<CommandBufferBlurRefraction>()->SetEnabled(false);
  RunFrames();
  EXPECT_THAT(Graphics::Screenshot().At(8, 8), LooksLike(Color(1, 0, 0)));
}

using WallArtTest = GraphicsTest;

// Every few pixels are enough to see a picture or a shelf's things, and keep the tests quick.
constexpr int STRIDE = 6;
// Antialiased edges, a lamp's glow and the bubbles' thin rims stay within this of the wall.
constexpr int PAINT_SLACK = 64;

// Painted snow falls all over a winter sky, in white dots and flakes that lie differently on each tile's page: where
// either sky shows one, that row tells nothing.
constexpr int SNOW_WHITE = 232;
bool IsSnow(Color32 paint) { return std::min({paint.r, paint.g, paint.b}) >= SNOW_WHITE; }

// Whether a column of the band looks like some column of the bare wall: a patterned paper matches itself a little
// further along. Only the rows below `below` count (a bitmap's rows count from the bottom).
bool LooksBare(const Bitmap& seen, int column, const std::vector<Bitmap>& bare, int below, int slack = PAINT_SLACK,
               bool snowing = false) {
  for (const Bitmap& wall : bare) {
    for (int other = 0; other < wall.Width(); other += STRIDE / 2) {
      bool alike = true;
      for (int row = 0; row < below && alike; row += STRIDE) {
        const Color32 paint = wall.At(other, row);
        const Color32 here = seen.At(column, row);
        alike = (snowing && (IsSnow(here) || IsSnow(paint))) ||
                std::max({std::abs(here.r - paint.r), std::abs(here.g - paint.g), std::abs(here.b - paint.b)}) <= slack;
      }
      if (alike) return true;
    }
  }
  return false;
}

// The buttons at the top reach about 1.64 down from the top of the view, wherever a room is scrolled, so the walls
// show only their own paint there, and outdoors the sky only its own blue: nothing that a child would look for, as a
// teapot, a clock, a fish, a palm's leaves or the sun once did. Only what reaches far below may rise into it: windows,
// the pillars and end walls that part the stretches, and the garlands that run along the top as a border. Clouds and
// snow drift through the sky everywhere, and are left out.
struct WallStretch {
  const char* room;
  Vec2 wall;
  float bare;                     // where the band shows the wall's paint alone, one view wide
  std::vector<Vec2> rising = {};  // what may rise into the band
  float garland = 0;              // how far down from the top a garland runs all along it, as a border
  float bareWidth = 0;            // wider than a view where the paint has a pattern as wide
  bool outdoors = false;          // under the sky, where the winter paints snow falling
};

TEST_F(WallArtTest, TheWallsAndTheSkyAreBareWhereTheButtonsAtTheTopLie) {
  constexpr float VIEW_TOP = 6.6f;
  constexpr float BUTTONS_REACH = 1.64f;
  // A summer sky has no antialiased rims or glows, and a pale frond on it differs by less than the walls' slack.
  constexpr int SKY_SLACK = 24;
  const WallStretch stretches[] = {
      {"second", {-71, -52.6f}, -70.5f, {{-66.8f, -63.6f}}},  // the bathroom; its window
      {"second", {-51, -26.4f}, -49.6f, {{-46.8f, -45}}},     // the tea room; its window
      {"second", {-25, -1.8f}, -23.2f, {{-18.2f, -14.8f}, {-10.6f, -6.4f}, {-5.2f, -2.8f}}},  // the kitchen
      {"main", {-43.8f, -29.9f}, -32.4f, {{-39.3f, -35.9f}}},                                 // the bedroom; its window
      {"main", {-29, 9.2f}, 7.6f, {{-28.8f, -24.45f}, {-23.35f, -19}}},                       // the nursery
      {"main", {10, 27.3f}, 11},                                                              // the dressing corner
      {"main", {28, 65.6f}, 31, {{42.2f, 46.3f}}},                  // the play hall; its window
      {"main", {67.3f, 77}, 68.1f, {}, 0.75f},                      // the starry bedroom; its fairy lights
      {"main", {-96, -46}, -90, {{-49, -46}}, 0, 4.4f, true},       // the garden and the brook; the house's eaves
      {"second", {-0.6f, 60}, 21, {{-0.6f, 2.4f}}, 0, 4.4f, true},  // the beach and the pool; the house's eaves
  };

  Spawn("{template: audio/players}");
  const auto camera = Spawn("{position: [0, 0, -10], Camera: {size: 1}}")->GetComponent<Camera>();
  camera->SetOrthographicSize(BUTTONS_REACH / 2);
  const float halfWidth = camera->OrthographicSize() * camera->Aspect();
  const auto look = [&](float x) {
    camera->Object().SetPosition(Vec3(x, VIEW_TOP - BUTTONS_REACH / 2, -10));
    RunFrames();
    return Graphics::Screenshot();
  };
  for (const char* room : {"second", "main"}) {
    const auto loader = Spawn<RoomBackgroundLoader>("{template: rooms/scenery/" + std::string(room) +
                                                    "/Backdrop, LoaderOfEverything: {}}");
    for (const auto& snow : loader->Object().GetComponentsInChildren<ParticleSystem>()) snow->SetEnabled(false);
    for (const auto& picture : loader->Object().GetComponentsInChildren<SpriteRenderer>()) {
      const std::string name = picture->GetSprite() ? picture->GetSprite()->Name() : "";
      if (name.ends_with("cloud")) picture->SetEnabled(false);
    }
    for (const bool winter : {false, true}) {
      for (const auto& part : loader->Object().GetComponentsInChildren<RoomBackgroundPart>()) part->LoadSprite(winter);
      for (const WallStretch& stretch : stretches) {
        if (std::string(stretch.room) != room) continue;
        SCOPED_TRACE(std::string(room) + (winter ? " in winter" : " in summer") + " from x " +
                     std::to_string(stretch.wall.x));
        std::vector<Bitmap> bare;
        for (float middle = stretch.bare + halfWidth;
             bare.empty() || middle - halfWidth < stretch.bare + stretch.bareWidth; middle += 2 * halfWidth) {
          bare.push_back(look(middle));
        }
        // A bitmap's rows count from the bottom.
        const int below = int((1 - stretch.garland / BUTTONS_REACH) * bare.front().Height());
        std::vector<Vec2> cluttered;  // the stretches of the band that show more than the wall
        for (float middle = stretch.wall.x + halfWidth; middle - halfWidth < stretch.wall.y; middle += 2 * halfWidth) {
          const Bitmap seen = look(middle);
          for (int column = 0; column < seen.Width(); column += STRIDE) {
            const float x = middle - halfWidth + (column + 0.5f) * 2 * halfWidth / seen.Width();
            const bool rises = std::ranges::any_of(stretch.rising, [x](Vec2 it) { return x > it.x && x < it.y; });
            const int slack = stretch.outdoors && !winter ? SKY_SLACK : PAINT_SLACK;
            if (x > stretch.wall.y || rises || LooksBare(seen, column, bare, below, slack, winter && stretch.outdoors))
              continue;
            if (cluttered.empty() || x - cluttered.back().y > 0.1f) cluttered.emplace_back(x, x);
            cluttered.back().y = x;
          }
        }
        std::string where;
        for (const Vec2& it : cluttered) where += fmt::format(" {:.1f} to {:.1f}", it.x, it.y);
        EXPECT_EQ(where, "");
      }
    }
    loader->Object().DestroyNow();
  }
}

// In the wardrobe and the beach's tent the home button stands in the top left corner and the coins in the top right,
// over the backdrop's wall or sky, which shows only its own paint behind them at every shape of screen: once a window
// peeked out there between home and the clothes panel, and the tent's palms spread their leaves behind both.
TEST_F(WallArtTest, TheDressUpBackdropsAreBareBehindHomeAndTheCoins) {
  constexpr float VIEW_TOP = 5;
  // How far down the buttons reach, and where they stand from the screen's sides, in parts of the screen's height.
  constexpr float BUTTONS_REACH = 0.174f;
  constexpr Vec2 HOME = {0.03f, 0.17f};  // from the left
  constexpr Vec2 COINS = {0.2f, 0.54f};  // from the right
  struct Backdrop {
    const char* sprite;
    float bare;                     // where the band shows the paint alone, wider than its pattern
    std::vector<Vec2> rising = {};  // what may drift through it
    int slack = PAINT_SLACK;        // a plain sky shows even a pale palm leaf
  };
  // The snow outdoors falls over the whole sky, in dots too small to compare, so the tent is looked at in summer.
  const Backdrop backdrops[] = {
      {"dressup/room#backdrop", -3.6f},                         // the wardrobe's wall
      {"dressup/beach#backdrop", 2.4f, {{-11.7f, -8.8f}}, 24},  // the tent's sky; a cloud
  };
  const auto camera = Spawn("{position: [0, 0, -10], Camera: {size: 1}}")->GetComponent<Camera>();
  const float reach = BUTTONS_REACH * 2 * VIEW_TOP;
  camera->SetOrthographicSize(reach / 2);
  const float halfWidth = camera->OrthographicSize() * camera->Aspect();
  const auto look = [&](float x) {
    camera->Object().SetPosition(Vec3(x, VIEW_TOP - reach / 2, -10));
    RunFrames();
    return Graphics::Screenshot();
  };
  for (const Backdrop& backdrop : backdrops) {
    const auto picture = Spawn(fmt::format("{{position: [0, 0, 5], SpriteRenderer: {}}}", backdrop.sprite));
    const std::vector<Bitmap> bare = {look(backdrop.bare + halfWidth)};
    for (const float aspect : {4.f / 3, 16.f / 9, 21.f / 9}) {
      const float left = -VIEW_TOP * aspect;
      const Vec2 boxes[] = {{left + HOME.x * 2 * VIEW_TOP, left + HOME.y * 2 * VIEW_TOP},
                            {-left - COINS.y * 2 * VIEW_TOP, -left - COINS.x * 2 * VIEW_TOP}};
      for (const Vec2& box : boxes) {
        SCOPED_TRACE(fmt::format("{} at {:.2f}, from x {:.1f} to {:.1f}", backdrop.sprite, aspect, box.x, box.y));
        std::vector<Vec2> cluttered;  // the stretches of the box that show more than the paint
        for (float middle = box.x + halfWidth; middle - halfWidth < box.y; middle += 2 * halfWidth) {
          const Bitmap seen = look(middle);
          for (int column = 0; column < seen.Width(); column += STRIDE) {
            const float x = middle - halfWidth + (column + 0.5f) * 2 * halfWidth / seen.Width();
            const bool drifts = std::ranges::any_of(backdrop.rising, [x](Vec2 it) { return x > it.x && x < it.y; });
            if (x < box.x || x > box.y || drifts || LooksBare(seen, column, bare, seen.Height(), backdrop.slack))
              continue;
            if (cluttered.empty() || x - cluttered.back().y > 0.1f) cluttered.emplace_back(x, x);
            cluttered.back().y = x;
          }
        }
        std::string where;
        for (const Vec2& it : cluttered) where += fmt::format(" {:.1f} to {:.1f}", it.x, it.y);
        EXPECT_EQ(where, "");
      }
    }
    picture->DestroyNow();
  }
}

}  // namespace
