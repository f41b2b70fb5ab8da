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
  for (const auto& [room, edges] : {std::pair("main", Vec2(-96, 77)), std::pair("second", Vec2(-71, 59))}) {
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

}  // namespace
