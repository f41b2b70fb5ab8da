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

// The buttons at the top reach 1.6 down from the top of the view, wherever the room is scrolled, so the bathroom's
// wall shows only its own paint there: nothing that a child would look for, as the washing line's T-shirt or a fish
// once did. Only the window, which reaches far below, may rise into it, and the soap bubbles, which mean nothing.
TEST_F(WallArtTest, TheBathroomWallIsBareWhereTheButtonsAtTheTopLie) {
  constexpr float VIEW_TOP = 6.6f;
  constexpr float BUTTONS_REACH = 1.6f;
  constexpr float BARE_WALL = -70.5f;
  constexpr Vec2 WINDOW(-66.8f, -63.6f);
  constexpr Vec2 WALL(-71, -52.6f);
  // Antialiased edges and the bubbles' thin rims stay within this of the wall.
  constexpr int PAINT_SLACK = 64;
  Spawn("{template: audio/players}");
  const auto loader = Spawn<RoomBackgroundLoader>("{template: rooms/scenery/second/Backdrop, LoaderOfEverything: {}}");
  const auto camera = Spawn("{position: [0, 0, -10], Camera: {size: 1}}")->GetComponent<Camera>();
  camera->SetOrthographicSize(BUTTONS_REACH / 2);
  const float halfWidth = camera->OrthographicSize() * camera->Aspect();
  const auto look = [&](float x) {
    camera->Object().SetPosition(Vec3(x, VIEW_TOP - BUTTONS_REACH / 2, -10));
    RunFrames();
    return Graphics::Screenshot();
  };
  for (const bool winter : {false, true}) {
    SCOPED_TRACE(winter ? "winter" : "summer");
    for (const auto& part : loader->Object().GetComponentsInChildren<RoomBackgroundPart>()) part->LoadSprite(winter);
    const Bitmap bare = look(BARE_WALL);
    for (float middle = WALL.x + halfWidth; middle - halfWidth < WALL.y; middle += 2 * halfWidth) {
      const Bitmap seen = look(middle);
      for (int column = 0; column < seen.Width(); ++column) {
        const float x = middle - halfWidth + (column + 0.5f) * 2 * halfWidth / seen.Width();
        if (x > WALL.y || (x > WINDOW.x && x < WINDOW.y)) continue;
        int unlike = 0;
        for (int row = 0; row < seen.Height(); ++row) {
          const Color32 wall = bare.At(bare.Width() / 2, row);
          const Color32 here = seen.At(column, row);
          unlike = std::max({unlike, std::abs(here.r - wall.r), std::abs(here.g - wall.g), std::abs(here.b - wall.b)});
        }
        EXPECT_LE(unlike, PAINT_SLACK) << "at x " << x;
      }
    }
  }
}

}  // namespace
