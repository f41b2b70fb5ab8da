/*
 * Checks that the small cat house mirrors the cat room: each of four toys is shown as a miniature
 * if it has been opened there and as a gift if not. The toys' saved flags must be set before
 * Place, which spawns the house and calls Init on it. The second test applies the Christmas look
 * twice and expects the second call to change nothing.
 */
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/rooms/scenery/RoomBackgroundPart.h"
#include "game/toys/cathouse/ToyCatRoom.h"
#include "support/EngineTest.h"

namespace {

class CatHouseTest : public EngineTest {
 protected:
  Ref<ToyCatRoom> Place() {
    const Ref<ToyCatRoom> house = Spawn<ToyCatRoom>("template: toys/cat-house/CatHouse");
    house->Init();
    return house;
  }
  // The path must name a part of the template, as the result of Find is used without a check.
  bool Shown(const ToyCatRoom& house, const char* path) const { return house.Object().Find(path)->IsActiveSelf(); }
  Vec3 KittyAt(const ToyCatRoom& house) const { return house.Object().Find("Body/Kitty")->LocalPosition(); }
};

TEST_F(CatHouseTest, ItShowsTheToysOpenedInTheCatRoomAndTheRestWrapped) {
  // Read from a house without Init, so this is the kitty's place before anything has moved it.
  const Vec3 atTheDoor =
      Spawn<ToyCatRoom>("template: toys/cat-house/CatHouse")->Object().Find("Body/Kitty")->LocalPosition();
  struct Case {
    std::vector<CatRoomToys> opened;
    bool kittyOnTheTree;
  };
  // Bed and speaker without the tree leave the kitty at the door, so it is the tree alone that
  // moves it.
  for (const Case& c : std::vector<Case>{
           {{}, false},
           {{CatRoomToys::CatBed, CatRoomToys::CatSpeaker}, false},
           {{CatRoomToys::CatTree}, true},
           {{CatRoomToys::CatPool, CatRoomToys::CatBed, CatRoomToys::CatTree, CatRoomToys::CatSpeaker}, true}}) {
    // The flags outlive a case, so all are cleared before those of the next are set.
    for (const CatRoomToys toy : EnumValues<CatRoomToys>()) SavedDataHelper::SetBool(toy, false);
    for (const CatRoomToys toy : c.opened) SavedDataHelper::SetBool(toy, true);
    const Ref<ToyCatRoom> house = Place();
    const auto open = [&c](CatRoomToys toy) { return std::ranges::find(c.opened, toy) != c.opened.end(); };
    EXPECT_EQ(Shown(*house, "Body/MiniTub"), open(CatRoomToys::CatPool));
    EXPECT_EQ(Shown(*house, "Body/GiftTub"), !open(CatRoomToys::CatPool));
    EXPECT_EQ(Shown(*house, "Body/MiniBed"), open(CatRoomToys::CatBed));
    EXPECT_EQ(Shown(*house, "Body/GiftBed"), !open(CatRoomToys::CatBed));
    EXPECT_EQ(Shown(*house, "Body/MiniTree"), open(CatRoomToys::CatTree));
    EXPECT_EQ(Shown(*house, "Body/GiftTree"), !open(CatRoomToys::CatTree));
    EXPECT_EQ(Shown(*house, "Body/MiniSpeaker"), open(CatRoomToys::CatSpeaker));
    EXPECT_EQ(Shown(*house, "Body/GiftSpeaker"), !open(CatRoomToys::CatSpeaker));
    EXPECT_EQ(KittyAt(*house) != atTheDoor, c.kittyOnTheTree);
  }
}

TEST_F(CatHouseTest, TheChristmasLookComesOnce) {
  const Ref<ToyCatRoom> house = Place();
  SkeletonAnimation& kitty = *house->Object().Find("Body/Kitty")->GetComponent<SkeletonAnimation>();
  const RoomBackgroundPart& sign = *house->Object().Find("Body/Sign/Picture")->GetComponent<RoomBackgroundPart>();
  EXPECT_FALSE(sign.ShowsWinter());
  house->ApplyCustomSkin();
  EXPECT_TRUE(sign.ShowsWinter());
  // No frame runs after ApplyCustomSkin, so the call itself must have loaded the winter picture.
  EXPECT_TRUE(sign.IsLoaded());
  EXPECT_TRUE(house->IsChristmasSkinApplied());
  EXPECT_FALSE(Shown(*house, "Body/Lights"));
  const SharedSkin once = kitty.GetSkeleton().GetSkin();
  ASSERT_TRUE(once);
  EXPECT_EQ(once->Name(), "defaultChristmas");
  // Again, as a second snowfall would: the same skin, not one more layer.
  house->ApplyCustomSkin();
  EXPECT_EQ(kitty.GetSkeleton().GetSkin(), once);
}

}  // namespace
