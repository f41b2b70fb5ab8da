/*
 * Plays whole baths with a real cat and tub, raising the tools' touch events by hand and letting
 * frames run between the checks. The fixture sets the clock, builds floor, camera and tub, and
 * records each activity toggle. Bathe then puts a cat of chosen dirtiness in the tub, and Use
 * holds one tool for a given time. Washing moves the tub from DirtWashOff to Freeform, where soap,
 * brush and shower work against each other, and the Done button ends the bath. Tool checks need
 * the second or so that the tools take to come out.
 */
#include "engine/platform/clock/WallClock.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/widgets/Button.h"
#include "game/catroom/Cat.h"
#include "game/catroom/toys/PoolToyItem.h"
#include "game/catroom/toys/ToyCatPool.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "support/EngineTest.h"

namespace {

using Type = PoolToyItemType;

// The tub standing alone on a bare floor, and the cat dropped in it. The tools' events stand for a finger on them.
class BathTest : public EngineTest {
 protected:
  BathTest() {
    WallClock::Instance().Set(DateTime({2024, 6, 1, 12}, DateTimeKind::Utc));
    Spawn(
        "{name: Floor, tag: Bottom, layer: Ground, rotation: [-20, 0, 0], "
        "BoxCollider: {size: [400, 2, 40], center: [0, -1, 0], level: true}}");
    Spawn("template: core/HoverFeedbackController");
    Spawn("{name: Camera, tag: MainCamera, position: [0, 2, -10], Camera: {size: 4.5}}");
    tub = Spawn<ToyCatPool>(R"(
        template: catroom/toys/tub/Tub
        ToyCatPool: {doneButton: Done}
        children:
          - {name: Done, RectTransform: 100, Button:}
    )",
                            {.position = RoomBase::FloorPoint(-6.2f, 2.2f)});
    done = tub->Object().Find("Done")->GetComponent<Button>();
    tub->Init(nullptr, {});
    // One entry for each change: true when a cat's bath begins, false when it ends. Tests compare
    // the whole list, so a repeated event shows up too.
    tub->OnPoolActivityToggle.Add(tub.Get(), [this](bool on) { toggles.push_back(on); });
  }

  // In the bath, as dirty as asked.
  Ref<Cat> Bathe(float dirt) {
    // The remembered dirt counts only for a cat room visited before and left a short time ago.
    // Without these lines the cat would arrive clean, as on a first visit, or fully dirty, as
    // after a long absence. They must therefore come before the spawn.
    PlayerDataManager::Instance().SetCatRoomVisited(true);
    TempDataManager::Instance().LastCatRoomVisit = DateTime::Now();
    TempDataManager::Instance().LastCatDirtValue = dirt;
    const Ref<Cat> cat = Spawn<Cat>("template: catroom/cat/Cat", {.position = RoomBase::FloorPoint(-3, 1)});
    cat->Init({-10, 10}, nullptr, {});
    RunFrames();
    EXPECT_TRUE(tub->EquipToy(*cat, false));
    // Long enough for the jump into the tub to end, so callers start with the cat Equipped.
    RunSeconds(1);
    EXPECT_EQ(tub->State(), ToyState::Equipped);
    return cat;
  }

  PoolToyItem& Tool(const char* name) const { return *tub->Object().Find(name)->GetComponent<PoolToyItem>(); }

  // Held for so long; the brush and the shampoo over the cat.
  void Use(Type type, float seconds) {
    PoolToyItem& tool = Tool(type == Type::Shower  ? "Tools/Shower"
                             : type == Type::Brush ? "Tools/Brush"
                                                   : "Tools/Shampoo");
    tool.OnTouchStart.Raise(type);
    // The time is turned into whole frames, so 0.1 s is 6 frames at 60 a second. Each frame gets
    // its own touch event before it runs, as progress is made by events and not by the touch's
    // start alone.
    for (int frame = 0; frame < Math::RoundToInt(seconds / FRAME); ++frame) {
      tool.OnTouchUpdate.Raise(type);
      // The brush and the shampoo work through contact with the washing area, while the shower
      // needs no such event here.
      if (type != Type::Shower) tool.OnInteractWithWashingArea.Raise(type);
      RunFrames();
    }
    tool.OnTouchEnded.Raise();
    RunFrames();
  }

  bool Usable(const char* name) const {
    // A tool may be visible and still refuse a finger, or accept one while its collider is off, so
    // the three conditions are tested together.
    const PoolToyItem& tool = Tool(name);
    return tool.Object().IsActiveInHierarchy() && tool.CanBeInteractedWith() && tool.Col().IsEnabled();
  }

  Ref<ToyCatPool> tub;
  Ref<Button> done;
  std::vector<bool> toggles;
};

TEST_F(BathTest, TheCloseUpFollowsTheShapeOfTheScreen) {
  struct Case {
    float aspect;
    float size;
    float x;
  };
  // The 1.5 row lies between the table's entries for 1.33 and 1.6. It is 0.17 / 0.27 = 0.63 of the
  // way along, so the size is 3.5 - 0.63 * 0.52 = 3.17 and x is about -6.24.
  for (const Case& c : std::vector<Case>{
           {1.22f, 3.84f, -6.24f},
           {1.5f, 3.5f + (1.5f - 1.33f) / 0.27f * (2.98f - 3.5f), -6.19f + (1.5f - 1.33f) / 0.27f * (-6.27f + 6.19f)},
           {1.78f, 2.69f, -6.29f},
           {2.78f, 2.5f, -6.17f},
           // Beyond the table, the line from its first row to its last goes on.
           {1.0f, 3.84f + (1.0f - 1.22f) / 1.56f * (2.5f - 3.84f), -6.24f + (1.0f - 1.22f) / 1.56f * 0.07f},
           {3.0f, 3.84f + (3.0f - 1.22f) / 1.56f * (2.5f - 3.84f), -6.24f + (3.0f - 1.22f) / 1.56f * 0.07f},
       }) {
    SCOPED_TRACE(c.aspect);
    const Vec2 zoom = ToyCatPool::ZoomFor(c.aspect);
    // The pair holds the camera's size in x and its horizontal position in y.
    EXPECT_NEAR(zoom.x, c.size, 1e-4);
    EXPECT_NEAR(zoom.y, c.x, 1e-4);
  }
}

TEST_F(BathTest, ADirtyCatIsShoweredCleanInUnderThreeSecondsThenTheOtherToolsComeOut) {
  const Ref<Cat> cat = Bathe(1);
  EXPECT_EQ(toggles, std::vector<bool>{true});
  EXPECT_EQ(tub->Stage(), WashingStage::DirtWashOff);
  EXPECT_TRUE(Usable("Tools/Shower"));
  EXPECT_FALSE(Usable("Tools/Brush"));
  EXPECT_FALSE(Usable("Tools/Shampoo"));

  // Progress adds up over separate touches: 2.6 s leave some dirt, and 0.3 s more finish it, 2.9 s
  // in all.
  Use(Type::Shower, 2.6f);
  EXPECT_GT(cat->DirtAmount(), 0);
  EXPECT_EQ(tub->Stage(), WashingStage::DirtWashOff);
  Use(Type::Shower, 0.3f);
  EXPECT_EQ(tub->WashingProgress(), 1);
  EXPECT_EQ(cat->DirtAmount(), 0);
  EXPECT_EQ(tub->Stage(), WashingStage::Freeform);
  // The other tools need about a second to come out after the stage changes.
  RunSeconds(1.1f);
  EXPECT_TRUE(Usable("Tools/Brush"));
  EXPECT_TRUE(Usable("Tools/Shampoo"));
  EXPECT_TRUE(tub->Object().Find("Tools/Rug")->IsActiveInHierarchy());

  // No bath is too long.
  RunSeconds(30);
  EXPECT_EQ(tub->State(), ToyState::Equipped);
}

TEST_F(BathTest, SoapPilesFoamInTheTubUntilTheShowerRinsesItAway) {
  const Ref<Cat> cat = Bathe(0);
  // A cat without dirt skips the wash and starts in Freeform.
  EXPECT_EQ(tub->Stage(), WashingStage::Freeform);
  RunSeconds(1.1f);
  // A heap for each third of the foam.
  Use(Type::Shampoo, 0.9f);
  EXPECT_EQ(tub->FoamHeapsShown(), 0);
  Use(Type::Shampoo, 0.1f);
  EXPECT_EQ(tub->FoamHeapsShown(), 1);
  Use(Type::Shampoo, 1);
  EXPECT_EQ(tub->FoamHeapsShown(), 2);
  Use(Type::Shampoo, 1);
  EXPECT_EQ(tub->FoamHeapsShown(), 3);
  EXPECT_GT(cat->FoamAmount(), 0.9f);
  Use(Type::Brush, 1);
  EXPECT_GT(cat->BubblesAmount(), 0.3f);
  // Soap and brushing do not count as washing.
  EXPECT_EQ(tub->WashingProgress(), 0);

  // The first drops take the tub's foam away at once; the coat takes its time.
  Use(Type::Shower, 0.1f);
  EXPECT_EQ(tub->FoamHeapsShown(), 0);
  EXPECT_EQ(tub->PoolFoamProgress(), 0);
  EXPECT_GT(cat->FoamAmount(), 0.3f);
  // The shampoo is out of use right after the shower and comes back within a second.
  EXPECT_FALSE(Usable("Tools/Shampoo"));
  RunSeconds(1);
  EXPECT_TRUE(Usable("Tools/Shampoo"));
  // Enough to rinse the coat as well; the tub's own progress values must reach zero together with
  // the cat's.
  Use(Type::Shower, 3);
  EXPECT_EQ(tub->ShampooProgress(), 0);
  EXPECT_EQ(tub->BubblesProgress(), 0);
  EXPECT_EQ(cat->FoamAmount(), 0);
  EXPECT_EQ(cat->BubblesAmount(), 0);
}

TEST_F(BathTest, OneToolAtATime) {
  Bathe(0);
  RunSeconds(1.1f);
  // The touch is left open on purpose: the brush stays held, and the other two tools refuse until
  // OnTouchEnded.
  Tool("Tools/Brush").OnTouchStart.Raise(Type::Brush);
  EXPECT_TRUE(Tool("Tools/Brush").CanBeInteractedWith());
  EXPECT_FALSE(Tool("Tools/Shampoo").CanBeInteractedWith());
  EXPECT_FALSE(Tool("Tools/Shower").CanBeInteractedWith());
  Tool("Tools/Brush").OnTouchEnded.Raise();
  EXPECT_TRUE(Usable("Tools/Shampoo"));
  EXPECT_TRUE(Usable("Tools/Shower"));
}

TEST_F(BathTest, TheShowerStaysWithinReachOfItsHoseAndAShadowShowsOnlyATool) {
  Bathe(0);
  RunSeconds(1.1f);
  GameObject& shower = Tool("Tools/Shower").Object();
  // Both coordinates are far outside the hose's reach, so each is pulled back to its own limit: x
  // to 1.39 and y to 3.1, and on the other side to -2.67 and 1.44. The depth stays as it was set.
  shower.SetLocalPosition({5, 10, -0.4f});
  RunFrames();
  EXPECT_EQ(shower.LocalPosition(), Vec3(1.39f, 3.1f, -0.4f));
  shower.SetLocalPosition({-9, -4, -0.4f});
  RunFrames();
  EXPECT_EQ(shower.LocalPosition(), Vec3(-2.67f, 1.44f, -0.4f));

  // The brush's shadow: whole at its place, gone a unit away from it or tilted past 25 degrees.
  PoolToyItem& brush = Tool("Tools/Brush");
  // Reads the colour anew at each call, since the shadow's alpha changes as frames run.
  const auto shadow = [&] { return brush.Object().Find("Shadow")->GetComponent<SpriteRenderer>()->GetColor().a; };
  struct Case {
    const char* name;
    Vec2 away;
    float tilt;
    float alpha;
  };
  // Alpha falls evenly with distance and with tilt: half a unit gives 1 - 0.5 = 0.5, and 12.5 of
  // 25 degrees gives 0.5 as well. At 30 degrees it stops at 0 and does not go negative.
  for (const Case& c : std::vector<Case>{{"at rest", {0, 0}, 0, 1},
                                         {"half a unit up", {0, 0.5f}, 0, 0.5f},
                                         {"a unit aside", {1, 0}, 0, 0},
                                         {"tilted a little", {0, 0}, 12.5f, 0.5f},
                                         {"tilted over", {0, 0}, 30, 0}}) {
    SCOPED_TRACE(c.name);
    // Place and tilt are both set for each row, so nothing carries over from the row before.
    brush.Object().SetLocalPosition(brush.RestPosition() + Vec3(c.away, 0));
    brush.Object().SetLocalAngle(c.tilt);
    RunFrames();
    EXPECT_NEAR(shadow(), c.alpha, 1e-3);
  }
}

TEST_F(BathTest, DoneLetsASoapyCatOutAtOnceAndARinsedOneAfterItShakesItselfDry) {
  {
    SCOPED_TRACE("soap left");
    const Ref<Cat> cat = Bathe(0);
    RunSeconds(1.1f);
    // Soap left on the coat means no shaking dry, so the tub starts Removing within a frame of the
    // click.
    Use(Type::Shampoo, 2);
    done->Click();
    RunFrames();
    EXPECT_EQ(tub->State(), ToyState::Removing);
    RunSeconds(2);
    EXPECT_EQ(tub->State(), ToyState::Empty);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    // It fades from the coat by itself.
    EXPECT_GT(cat->FoamAmount(), 0);
    EXPECT_FALSE(tub->Object().Find("Tools/Shampoo")->IsActiveSelf());
    cat->Object().Destroy();
  }
  {
    SCOPED_TRACE("rinsed");
    // The second bath must be judged by its own events alone.
    toggles.clear();
    RunSeconds(10);
    Bathe(0);
    // Half a second of water on a cat without soap is enough to make it shake itself dry first.
    // The tub stays Equipped for the 2.1 s that follow the click and is Removing 0.2 s later.
    Use(Type::Shower, 0.5f);
    done->Click();
    // A second tap does nothing more.
    done->Click();
    RunSeconds(2.1f);
    EXPECT_EQ(tub->State(), ToyState::Equipped);
    RunSeconds(0.2f);
    EXPECT_EQ(tub->State(), ToyState::Removing);
    RunSeconds(2);
    EXPECT_EQ(tub->State(), ToyState::Empty);
    // A single false shows that the second click did not end the bath twice.
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  }
}
}  // namespace
