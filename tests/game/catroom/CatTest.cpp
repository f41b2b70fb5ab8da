/*
 * Follows the cat through its life in the room: its coat, its walks, its jumps into and out of
 * toys, the visiting creature that reacts to it, and the animation data behind them. Three
 * fixtures build on each other: CatTest supplies clock, floor and cat, CatToyTest adds a plain
 * real toy, and VisitorTest adds the visitor. Dirt and the hat depend on shared managers and the
 * clock, so tests set these before calling Arrive. Time passes only through RunFrames and
 * RunSeconds, and the checks on either side of a moment pin down when a change happens.
 */
#include "engine/platform/clock/WallClock.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/catroom/CatRoomToy.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/christmas/ChristmasGiftDataBase.h"
#include "game/rooms/core/RoomBase.h"
#include "support/EngineTest.h"

namespace {

using enum AnimalState;

// Far from the new year and from Christmas, both of which change how the cat arrives.
const DateTime NOON{{2024, 6, 1, 12}, DateTimeKind::Utc};

// A toy that takes the cat in only when it is ready to.
class FakeToy : public CatRoomToy {
 public:
  Vec3 ToySnapPosition() const override { return snap; }
  // The leading colons are needed because CatRoomToy has a member named Cat, which would hide the
  // type inside this class.
  bool EquipToy(::Cat& cat, bool /*selfEquipped*/) override {
    // Counted before the ready check, so refused offers are counted too.
    ++offers;
    if (!ready) return false;
    cat.SetActiveToy(this);
    cat.OnToyUse();
    return true;
  }
  bool CanRemoveAnimalManually() const override { return true; }
  // This toy does not let the cat out by itself; a test that wants it out calls RemoveActiveToy on
  // the cat.
  void BeginRemove() override {}

  Vec3 snap{0};
  bool ready = true;
  int offers = 0;
  INLINE_DESIGNER_FIELDS(FakeToy, CatRoomToy)
};

class CatTest : public EngineTest {
 protected:
  CatTest() {
    WallClock::Instance().Set(NOON);
    // Without this each cat would count as a first visit and arrive clean, whatever dirt was
    // remembered.
    PlayerDataManager::Instance().SetCatRoomVisited(true);
    Spawn(
        "{name: Floor, tag: Bottom, layer: Ground, rotation: [-20, 0, 0], "
        "BoxCollider: {size: [400, 2, 40], center: [0, -1, 0], level: true}}");
  }

  // The cat as the room starts it, on the floor at this x and depth.
  Ref<Cat> Arrive(float x = 0, float depth = 1) {
    const Ref<Cat> cat = Spawn<Cat>("template: catroom/cat/Cat", {.position = RoomBase::FloorPoint(x, depth)});
    // The pair is the stretch of floor the cat may walk on, from x -10 to 10.
    cat->Init({-10, 10}, nullptr, {});
    return cat;
  }

  Ref<FakeToy> Toy(float x) {
    const Ref<FakeToy> toy = GameObject::Create("Toy")->AddComponent<FakeToy>();
    // The snap point lies on the floor at depth 1, the depth at which Arrive puts a cat by
    // default.
    toy->snap = RoomBase::FloorPoint(x, 1);
    return toy;
  }

  // Must be called before Arrive, because the cat takes its starting dirt from these values as it
  // arrives. An absence of 300 s or more overrides the dirt given here.
  static void LeftAgo(double seconds, float dirt) {
    TempDataManager::Instance().LastCatRoomVisit = DateTime::Now() - TimeSpan::FromSeconds(seconds);
    TempDataManager::Instance().LastCatDirtValue = dirt;
  }
};

// The coat.

TEST_F(CatTest, TheDirtOnArrivalFollowsHowLongTheChildWasAway) {
  struct Case {
    const char* name;
    bool visitedBefore;
    double away;  // seconds; below 0 for none remembered, as after the game starts
    float dirtLeft;
    float dirt;
    float flies;
    bool cleanPause;
  };
  // The remembered dirt is kept up to 299 s and replaced by 1 from 300 s on. A first visit ignores
  // it and gives 0. Flies are there or not, with nothing between: 0.4 has none and 0.8 has them.
  // The clean pause starts only when the cat arrives without dirt.
  for (const Case& c : std::vector<Case>{
           {"the first visit ever", false, 100, 0.4f, 0, 0, true},
           {"the first visit since the game started", true, -1, 0, 1, 1, false},
           {"back after 299 s", true, 299, 0.4f, 0.4f, 0, false},
           {"back after 300 s", true, 300, 0.4f, 1, 1, false},
           {"back soon, dirty enough for flies", true, 100, 0.8f, 0.8f, 1, false},
           {"back soon, clean", true, 100, 0, 0, 0, true},
       }) {
    SCOPED_TRACE(c.name);
    PlayerDataManager::Instance().SetCatRoomVisited(c.visitedBefore);
    if (c.away < 0) {
      // An empty date stands for no visit remembered since the start, and the cat is then fully
      // dirty.
      TempDataManager::Instance().LastCatRoomVisit = {};
    } else {
      LeftAgo(c.away, c.dirtLeft);
    }
    const Ref<Cat> cat = Arrive();
    EXPECT_NEAR(cat->DirtAmount(), c.dirt, 1e-4);
    EXPECT_NEAR(cat->FliesAmount(), c.flies, 1e-4);
    EXPECT_EQ(cat->IsOnDirtyStateCooldown(), c.cleanPause);
    EXPECT_EQ(cat->FoamAmount(), 0);
    EXPECT_EQ(cat->BubblesAmount(), 0);
    // The cat is removed and a frame is run, so that the next row starts in an empty room.
    cat->Object().Destroy();
    RunFrames();
  }
}

TEST_F(CatTest, TheNewYearMakesItDirtyHoweverShortTheAbsence) {
  // Only 20 s lie between the visit and the arrival, well under the 300 s that make a cat dirty,
  // and the remembered dirt is 0. The change of year alone accounts for the 1.
  TempDataManager::Instance().LastCatRoomVisit = DateTime({2024, 12, 31, 23, 59, 50}, DateTimeKind::Utc);
  TempDataManager::Instance().LastCatDirtValue = 0;
  WallClock::Instance().Set(DateTime({2025, 1, 1, 0, 0, 10}, DateTimeKind::Utc));
  EXPECT_EQ(Arrive()->DirtAmount(), 1);
}

TEST_F(CatTest, DirtGoesOnRisingFromWhereItWasAndBringsTheFlies) {
  LeftAgo(100, 0.4f);
  const Ref<Cat> cat = Arrive();
  // Dirt rises by 1/60 a second, so 9 s add 0.15 to the 0.4. The 0.45 still missing takes 27 s,
  // and 27.5 s leave a little room.
  RunSeconds(9);
  EXPECT_NEAR(cat->DirtAmount(), 0.55f, 0.01f);
  EXPECT_EQ(cat->FliesAmount(), 0);
  RunSeconds(27.5f);
  EXPECT_EQ(cat->DirtAmount(), 1);
  EXPECT_EQ(cat->FliesAmount(), 1);
}

TEST_F(CatTest, ACleanCatStaysCleanForTwoMinutesThenTakesOneToGetDirty) {
  LeftAgo(100, 0);
  const Ref<Cat> cat = Arrive();
  // The pause of 120 s is still running here. At 150 s the dirt has risen for 30 s of the 60 it
  // needs and stands near 0.5; at 181 s it is full.
  RunSeconds(119);
  EXPECT_EQ(cat->DirtAmount(), 0);
  RunSeconds(31);
  EXPECT_NEAR(cat->DirtAmount(), 0.5f, 0.02f);
  RunSeconds(31);
  EXPECT_EQ(cat->DirtAmount(), 1);
}

TEST_F(CatTest, SoapLeftAfterTheBathFadesAndDirtLeftWaitsOutThePause) {
  // A first visit brings a clean cat, so the foam added next is the only thing on its coat.
  PlayerDataManager::Instance().SetCatRoomVisited(false);
  const Ref<Cat> clean = Arrive();
  clean->OnUseShampooTool(0.5f);
  clean->OnBathLeave(false);
  // Foam fades by 0.1 a second: 0.5 is down to 0.25 after 2.5 s and gone after 5 s.
  RunSeconds(2.5f);
  EXPECT_NEAR(clean->FoamAmount(), 0.25f, 0.02f);
  RunSeconds(2.6f);
  EXPECT_EQ(clean->FoamAmount(), 0);
  EXPECT_FALSE(clean->IsRemovingPartialSkin());

  PlayerDataManager::Instance().SetCatRoomVisited(true);
  LeftAgo(10, 0.3f);
  const Ref<Cat> dirty = Arrive(3);
  // Leaving the bath starts the two-minute pause even though 0.3 of dirt is left. Without it the
  // dirt would go on rising from arrival. After the pause the missing 0.7 takes 42 s, hence the
  // 42.5.
  dirty->OnBathLeave(false);
  RunSeconds(119);
  EXPECT_NEAR(dirty->DirtAmount(), 0.3f, 1e-4);
  RunSeconds(1 + 42.5f);
  EXPECT_EQ(dirty->DirtAmount(), 1);
}

TEST_F(CatTest, TheShowerWashesOnlyWhatIsThere) {
  LeftAgo(10, 1);
  const Ref<Cat> cat = Arrive();
  // Filled in by GetWashingStage, which returns the stage itself.
  float washing = 0, foam = 0, bubbles = 0;
  EXPECT_EQ(cat->GetWashingStage(washing, foam, bubbles), WashingStage::DirtWashOff);
  // The last two arguments are the levels that foam and bubbles are to come down to, not amounts
  // to take away. The coat has neither, so a level of 0.7 must not add any.
  cat->OnUseShowerTool(0.25f, 0.7f, 0.7f);
  EXPECT_NEAR(cat->DirtAmount(), 0.75f, 1e-4);
  EXPECT_EQ(cat->FoamAmount(), 0);
  EXPECT_EQ(cat->BubblesAmount(), 0);
  cat->OnUseShowerTool(1, 0, 0);
  EXPECT_EQ(cat->GetWashingStage(washing, foam, bubbles), WashingStage::Freeform);
  EXPECT_EQ(washing, 1);
  cat->OnUseBrushTool(0.6f, 0.4f);
  // Now there is foam and there are bubbles, so both come down to exactly the levels given, 0.1
  // and 0.2.
  cat->OnUseShowerTool(0.5f, 0.1f, 0.2f);
  EXPECT_NEAR(cat->FoamAmount(), 0.1f, 1e-4);
  EXPECT_NEAR(cat->BubblesAmount(), 0.2f, 1e-4);
}

TEST_F(CatTest, TheChristmasHatIsWornOnlyOnceSnowHasComeAndComesOffForTheBath) {
  WallClock::Instance().Set(DateTime({2022, 12, 5, 10}, DateTimeKind::Utc));
  // Looks at what the skeleton really shows in the slot, not at the cat's own flag.
  const auto hat = [](const Ref<Cat>& cat) {
    return cat->Object().GetComponentInChildren<SkeletonAnimation>()->GetSkeleton().SlotAttachment("hat");
  };
  EXPECT_FALSE(hat(Arrive(-3)));
  ChristmasEventDataManager& christmas = ChristmasEventDataManager::Instance();
  christmas.SetIsAdventCalendarUnlocked(true);
  // Two gifts are open but not the fourth, so the December date and the unlocked calendar are not
  // enough. The hat appears once the fourth entry is set.
  christmas.SetUnlockedGifts({1, 1, 0, 0});
  EXPECT_FALSE(hat(Arrive(0)));
  christmas.SetUnlockedGifts({1, 1, 0, 1});
  // A new cat is needed, as each check looks at a cat that arrived after the gifts changed.
  const Ref<Cat> cat = Arrive(3);
  ASSERT_TRUE(cat->IsChristmasHatEnabled());
  EXPECT_TRUE(hat(cat));
  cat->ToggleHatVisibility(false);
  EXPECT_FALSE(hat(cat));
  cat->ToggleHatVisibility(true);
  EXPECT_TRUE(hat(cat));
}

// Moving.

TEST_F(CatTest, ADroppedCatWalksOnTheWayItFacesWithinTheRoom) {
  struct Case {
    float x;
    Direction facing;
    float to;
  };
  // The cat goes three units further the way it faces, but not past the room's ends: -8.5 - 3 =
  // -11.5 becomes -10, and 8 + 3 = 11 becomes 10.
  for (const Case& c : std::vector<Case>{{0, Direction::Left, -3},
                                         {-8.5f, Direction::Left, -10},
                                         {0, Direction::Right, 3},
                                         {8, Direction::Right, 10}}) {
    const Ref<Cat> cat = Arrive(c.x);
    cat->FlipToDirection(c.facing);
    cat->SetWalkstate(true);
    EXPECT_EQ(cat->Destination(), Vec2(c.to, -0.9f)) << c.x << " " << EnumName(c.facing);
    cat->Object().Destroy();
  }
}

// Toys.

TEST_F(CatTest, AToyThatRefusesTheCatLetsItGoOnLiving) {
  const Ref<Cat> cat = Arrive(0, 1);
  // A tenth of a unit away, so the cat can start its jump almost at once without a walk first.
  const Ref<FakeToy> toy = Toy(0.1f);
  toy->ready = false;
  cat->TryWalkToAndEquipToy(*toy);
  RunFrames(2);
  EXPECT_TRUE(cat->IsEquippingToy());
  RunSeconds(0.5f);
  // A single offer: the refusal clears the pending toy, so the cat walks on and does not try
  // again.
  EXPECT_EQ(toy->offers, 1);
  EXPECT_FALSE(cat->IsEquippingToy());
  EXPECT_EQ(cat->PendingToy(), nullptr);
  EXPECT_EQ(cat->State(), Walking);
}

TEST_F(CatTest, AToyThatIsReadyTakesTheCatAfterItsJump) {
  const Ref<Cat> cat = Arrive(0, 1);
  const Ref<FakeToy> toy = Toy(0.1f);
  cat->TryWalkToAndEquipToy(*toy);
  // The toy is offered the cat at the end of the jump, not at its start: not yet at 0.3 s, but by
  // 0.6 s.
  RunSeconds(0.3f);
  EXPECT_EQ(toy->offers, 0);
  RunSeconds(0.3f);
  EXPECT_EQ(toy->offers, 1);
  EXPECT_EQ(cat->State(), InToy);
  EXPECT_EQ(cat->ActiveToy(), toy);
  EXPECT_FALSE(cat->IsEquippingToy());
}

TEST_F(CatTest, AWalkToAToyCutShortForgetsTheToy) {
  // Each entry interrupts the walk in its own way, and each must drop the pending toy by itself.
  const auto cutShort = std::vector<std::pair<const char*, std::function<void(Cat&)>>>{
      {"food held over it", [](Cat& cat) { cat.SetState(StopForFood); }},
      {"a pet", [](Cat& cat) { cat.OnPet(Direction::Left); }},
      {"a fawn", [](Cat& cat) { cat.OnFawn(Direction::Right); }},
  };
  for (const auto& [name, cut] : cutShort) {
    SCOPED_TRACE(name);
    const Ref<Cat> cat = Arrive(-5, 0);
    const Ref<FakeToy> toy = Toy(1);
    cat->TryWalkToAndEquipToy(*toy);
    ASSERT_EQ(cat->PendingToy(), toy);
    // It stops short of the toy on its own side.
    EXPECT_NEAR(cat->Destination().x, -0.5f, 1e-4);
    cut(*cat);
    // Checked before any frame runs, so the toy must be forgotten in the interrupting call itself.
    EXPECT_EQ(cat->PendingToy(), nullptr);
    EXPECT_FALSE(cat->IsGoingToToy());
    RunSeconds(1);
    EXPECT_EQ(toy->offers, 0);
    cat->Object().Destroy();
  }
}

// The visitor.

class CatToyTest : public CatTest {
 protected:
  // A bare toy: the cat sits at x 5, two units up, and stays a second.
  Ref<CatRoomToy> BareToy() {
    // Zone stands at x 20, outside the stretch where cats walk, so a cat gets in only when a test
    // calls EquipToy. Snap and Area each serve two fields. With timeInToy at 1 the toy lets the
    // cat out a second after it has landed.
    const Ref<CatRoomToy> toy = Spawn<CatRoomToy>(R"(
        name: Toy
        CatRoomToy:
          toySnapPosition: Snap
          reduzuTarget: Snap
          collideable: Area
          toyCollider: Area
          equipCollider: Zone
          hoverFeedbackController: HoverFeedbackController
          toyType: CatTree
          timeInToy: 1
        children:
          - {name: Snap, position: [5, 2, 1]}
          - {name: Area, BoxCollider2D: {size: [2, 2]}, Collideable: {touchable: ..}}
          - {name: Zone, tag: CatRoomToy, position: [20, 0, 0], BoxCollider: {size: [1, 1, 1], isTrigger: true}}
          - template: core/HoverFeedbackController
    )");
    toy->Init(nullptr, {});
    // Counts landings in the toy; the landing on the floor afterwards must not raise it.
    toy->OnToyEquipEnd.Add(toy.Get(), [this](CatRoomToy&) { ++landings; });
    return toy;
  }

  // Area is the collider for touches on the toy, Zone the trigger that lets a passing cat in. They
  // are switched at different times, so tests ask for them separately.
  static bool AreaOn(const CatRoomToy& toy) { return toy.ToyCollider().IsEnabled(); }
  static bool ZoneOn(const CatRoomToy& toy) { return toy.Object().Find("Zone")->GetComponent<Collider>()->IsEnabled(); }

  int landings = 0;
};

TEST_F(CatToyTest, TheCatJumpsInAndOutAStepAheadOnTheFloor) {
  // From too far forward, so that it comes back at the nearest depth a cat may land on.
  const Ref<Cat> cat = Arrive(2, -6);
  const Ref<CatRoomToy> toy = BareToy();
  ASSERT_TRUE(toy->EquipToy(*cat, false));
  EXPECT_EQ(toy->State(), ToyState::Equipping);
  EXPECT_FALSE(ZoneOn(*toy));

  // No crouch on the way in: the flight lasts 1/1.5 s.
  RunSeconds(0.6f);
  EXPECT_EQ(toy->State(), ToyState::Equipping);
  // Higher than the snap point at 2: the flight is an arc that comes down into the toy.
  EXPECT_GT(cat->Object().Position().y, 2);
  RunSeconds(0.15f);
  EXPECT_EQ(toy->State(), ToyState::Equipped);
  EXPECT_EQ(cat->Object().Position(), Vec3(5, 2, 1));
  EXPECT_EQ(cat->ActiveToy(), toy);
  EXPECT_EQ(cat->State(), InToy);
  EXPECT_EQ(landings, 1);
  // The toy's own area is off while a cat sits in it, and it is back on once the cat has landed on
  // the floor.
  EXPECT_FALSE(AreaOn(*toy));

  // After its second, a crouch of 0.6 s on the spot, then the flight out.
  RunSeconds(1);
  EXPECT_EQ(toy->State(), ToyState::Removing);
  EXPECT_EQ(cat->ActiveToy(), nullptr);
  // The cat lands one unit from the snap point at 5, on the side it faces, so the direction is
  // read before the flight.
  const float ahead = cat->CatDirection() == Direction::Right ? 6 : 4;
  RunSeconds(0.5f);
  EXPECT_EQ(cat->Object().Position(), Vec3(5, 2, 1));
  // The limit of 120 frames ends the loop if the toy never empties. About 0.1 s of the crouch is
  // left, and the flight takes 1 / 1.5 s, together 0.77 s or some 46 frames.
  int frames = 0;
  while (toy->State() != ToyState::Empty && frames < 120) ++frames, RunFrames();
  EXPECT_NEAR(frames / 60.0f, 0.1f + 1 / 1.5f, 0.05f);
  const Vec3 landed = cat->Object().Position();
  EXPECT_NEAR(landed.x, ahead, 0.01f);
  // The cat came from depth -6, which is nearer than it may land, so it returns at the minimum
  // depth and at the floor's height there.
  EXPECT_NEAR(landed.z, CatRoomToy::BEGIN_DEPTH_MIN, 0.01f);
  EXPECT_NEAR(landed.y, RoomBase::GetYFromZ(CatRoomToy::BEGIN_DEPTH_MIN), 0.01f);
  EXPECT_TRUE(AreaOn(*toy));
  EXPECT_EQ(landings, 1);

  // The zone rests for ten seconds of an empty toy, so that the cat does not walk straight back in.
  RunSeconds(9.3f);
  EXPECT_FALSE(ZoneOn(*toy));
  RunSeconds(0.8f);
  EXPECT_TRUE(ZoneOn(*toy));
}

TEST_F(CatToyTest, ABusyCatOrAToyGrowingOutOfItsBoxIsRefused) {
  // The state is set directly on a fresh cat and toy each time. A refusal must leave the toy
  // untouched: still Empty and holding no cat.
  for (const AnimalState busy : {Talking, InToy, Sleeping, MidAir, InBed}) {
    const Ref<Cat> cat = Arrive(2);
    const Ref<CatRoomToy> toy = BareToy();
    cat->SetStateValue(busy);
    EXPECT_FALSE(toy->EquipToy(*cat, false)) << EnumName(busy);
    EXPECT_EQ(toy->State(), ToyState::Empty) << EnumName(busy);
    EXPECT_EQ(toy->Cat(), nullptr) << EnumName(busy);
  }

  const Ref<Cat> cat = Arrive(2);
  const Ref<CatRoomToy> toy = BareToy();
  // Must be set before Init, which starts the growing. The toy refuses at once and at 0.9 s, and
  // accepts at 1.1 s, so growing takes about a second.
  TempDataManager::Instance().GiftboxUnpacked = true;
  toy->Init(nullptr, {});
  EXPECT_FALSE(toy->EquipToy(*cat, false));
  RunSeconds(0.9f);
  EXPECT_FALSE(toy->EquipToy(*cat, false));
  RunSeconds(0.2f);
  EXPECT_TRUE(toy->EquipToy(*cat, false));
  // Taken once, it takes no second cat.
  EXPECT_FALSE(toy->EquipToy(*Arrive(3), false));
}

TEST_F(CatToyTest, ACatInAToyThatIsPutAwayIsLeftOnTheFloor) {
  const Ref<Cat> cat = Arrive(2, 0.5f);
  const Ref<CatRoomToy> toy = BareToy();
  toy->EquipToy(*cat, false);
  RunSeconds(0.8f);
  ASSERT_EQ(toy->State(), ToyState::Equipped);
  // Switching the toy off skips the crouch and the flight. The cat is put back at x 2 and depth
  // 0.5, where it jumped from, not a step ahead of the toy.
  toy->Object().SetActive(false);
  EXPECT_EQ(cat->Object().Position(), RoomBase::FloorPoint(2, 0.5f));
}

class VisitorTest : public CatTest {
 protected:
  // The cat must exist first, because the visitor is given it at Init and reacts to what it does.
  Ref<CatRoomAnimal> Visit(const Ref<Cat>& cat, float x) {
    // A dot as a value points at the root object itself, which carries the body, the sphere
    // collider and the animation list. Pivot and Skeleton are its children.
    const Ref<CatRoomAnimal> visitor = Spawn<CatRoomAnimal>(R"(
        tag: CatRoomAnimal
        Rigidbody: {isKinematic: true, freezeRotation: All}
        SphereCollider: {radius: 0.7, center: [0, 0.745, 0]}
        AnimalAnimationsList:
          animationsData: creatures/adult/AnimationsTable
          dressUpAnimationsData: creatures/adult/DressUpAnimationsTable
          skeletonAnimation: Skeleton
        CatRoomAnimal:
          collideableCollider: Pivot
          poofFXPrefab: effects/Poof
          pMat: creatures/adult/body#tumbling
          skeletonAnimation: Skeleton
          rb: .
          sphereCollider: .
          animList: .
        children:
          - {name: Pivot, CircleCollider2D: {radius: 1, offset: [0, 1]}}
          - {name: Skeleton, SkeletonAnimation: creatures/adult/Adult}
        )",
                                                            {.position = RoomBase::FloorPoint(x, 0)});
    visitor->Init(AnimalTypes::Moon, {-10, 10}, nullptr, cat, nullptr);
    return visitor;
  }
};

TEST_F(VisitorTest, OrdersFromOutsideLeaveAVisitorInAFingerOrInTheAirAlone) {
  const Ref<Cat> cat = Arrive(-5);
  const Ref<CatRoomAnimal> visitor = Visit(cat, 3);
  // Three orders are tried in each state: the affection that a feeding cat calls for, a new state
  // and a walk. None of them may change the state.
  for (const AnimalState held : {Dragging, GetBackUp}) {
    visitor->SetState(held);
    cat->SetState(Eating);
    cat->OnEatFood(CatFoodType::Snack);
    visitor->SetStateFromOutside(Waiting);
    visitor->SetWalkstateFromOutside(2, 0);
    EXPECT_EQ(visitor->State(), held) << EnumName(held);
  }
  // The same feeding does bring affection here, which shows that the states above really held an
  // order back.
  for (const AnimalState free : {Waiting, None}) {
    visitor->SetState(free);
    cat->OnEatFood(CatFoodType::Water);
    EXPECT_EQ(visitor->State(), AnimalState::ShowAffection) << EnumName(free);
  }
}

TEST_F(VisitorTest, AVisitorThatFindsTheCatGoneFromItsToyWaits) {
  const Ref<Cat> cat = Arrive(-5);
  const Ref<FakeToy> bed = Toy(-5);
  const Ref<CatRoomAnimal> visitor = Visit(cat, 3);

  // The cat was carried out of the bed before the visitor came to lie beside it.
  visitor->StartSleepSequence({3, 0});
  RunFrames(3);
  EXPECT_EQ(visitor->State(), Waiting);

  // Asleep in it, it is watched.
  bed->EquipToy(*cat, false);
  // Being in the toy is not enough: the visitor lies down only if the cat is asleep there as well.
  cat->SetState(Sleeping);
  visitor->StartSleepSequence({3, 0});
  RunFrames(3);
  EXPECT_EQ(visitor->State(), Sleeping);
  visitor->WakeUp();
  // Gives the visitor time to get up before the next order.
  RunSeconds(0.3f);

  // In the bed, but not asleep: the visitor does not lie down by it.
  cat->SetState(InToy);
  visitor->StartSleepSequence({3, 0});
  RunFrames(3);
  EXPECT_EQ(visitor->State(), Waiting);

  // Out of the toy before the visitor reached the tree.
  cat->RemoveActiveToy();
  cat->SetState(Waiting);
  visitor->StartCatTreeReaction({3, 0});
  RunFrames(3);
  EXPECT_EQ(visitor->State(), Waiting);
}

TEST_F(VisitorTest, AToyReactionWaitsUntilTheVisitorIsOnItsFeet) {
  const Ref<Cat> cat = Arrive(-5);
  const Ref<FakeToy> tub = Toy(-5);
  tub->EquipToy(*cat, false);
  const Ref<CatRoomAnimal> visitor = Visit(cat, 3);
  visitor->SetState(GetBackUp);
  // Ordered while the visitor is still getting up, the reaction must not cut that short. The state
  // stays GetBackUp and reaches None later, within the 300 frames, or five seconds, that the loop
  // allows.
  visitor->StartBathReaction({3, 0});
  EXPECT_EQ(visitor->State(), GetBackUp);
  for (int frame = 0; frame < 300 && visitor->State() != None; ++frame) RunFrames();
  EXPECT_EQ(visitor->State(), None);
}

// Animations.

TEST_F(CatTest, EveryEntryIsOnTheTrackOfWhatItMoves) {
  const Asset<CatAnimationsData> table = Resources::Load<CatAnimationsData>("catroom/cat/CatAnimations");
  // Refers into what the line above loaded, so that handle has to stay in scope for the whole
  // test.
  const CatAnimationsData& t = *table;
  EXPECT_EQ(t.sleepSheepIdle.track, CatAnimTrack::Secondary);
  EXPECT_EQ(t.sleepSheepDisappear.track, CatAnimTrack::Secondary);
  EXPECT_EQ(t.dirtSkinFlies.track, CatAnimTrack::Tertiary);
  // Body movements share the Main track, so one replaces another, while the sheep and the flies
  // have tracks of their own and can play along with them.
  for (const CatSpineAni& body : {t.idleSitting, t.walk, t.run, t.fallAsleep, t.wash01, t.interactionPet}) {
    EXPECT_EQ(body.track, CatAnimTrack::Main) << body.refAni.Name();
  }
  int steps = 0;
  // Each comparison adds 0 or 1, so this counts the events named step: two for one round of the
  // run.
  for (const SkeletonClip::KeyedEvent& event : t.run.refAni.Clip().events) steps += event.name == "step";
  EXPECT_EQ(steps, 2);
}

// The sheep leaps from one side to the other and fades at both ends, so it is left out.
TEST_F(CatTest, WhatTheCatLoopsEndsAsItBegan) {
  const Asset<CatAnimationsData> table = Resources::Load<CatAnimationsData>("catroom/cat/CatAnimations");
  const Rig& rig = Resources::Load<SkeletonData>("catroom/cat/CatSkeleton")->GetRig();
  const CatAnimationsData& t = *table;
  // Each pose starts from rest, so a bone that the clip does not move has the same value at both
  // times and cannot fail the comparison.
  const auto poseAt = [&](const SkeletonClip& clip, float time) {
    Pose pose = Pose::AtRest(rig);
    clip.Apply(pose, time, 1);
    return pose;
  };
  for (const CatSpineAni& loop : {t.idleSitting, t.idleStanding, t.inAir02, t.walk, t.run, t.play03, t.sleep01,
                                  t.sleep02, t.sleep04, t.interactionDance, t.interactionWormDance, t.interactionJump,
                                  t.interactionTalk, t.wash01, t.wash02, t.wash03, t.dirtSkinFlies}) {
    // If the first and last poses differ, the cat visibly jerks each time the clip starts over.
    // The tolerance of 0.05 applies to each single bone value.
    const Pose first = poseAt(loop.refAni, 0);
    const Pose last = poseAt(loop.refAni, loop.Duration());
    for (int value = 0; value < Pose::BoneValues(first.boneCount); value++) {
      EXPECT_NEAR(first.values[value], last.values[value], 0.05) << loop.refAni.Name() << ", value " << value;
    }
  }
}

}  // namespace
