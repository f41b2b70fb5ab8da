/*
 * Puts creatures on the rides and measures how long they stay, how high they get and what a tap
 * does. OpenRoomWith adds the creatures, opens the room and gives the seats of the toy; ClimbOn
 * then seats a rider and returns when the seat is taken. From there the tests let game time run,
 * and SecondsLeftIn tells how much of the ride was left. Its result counts from the call, so time
 * already run must be added to get the whole ride.
 */
#include "engine/animation/Animator.h"
#include "engine/app/Engine.h"
#include "engine/platform/files/FileSystem.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/list/GamesPopup.h"
#include "game/rooms/items/Painting.h"
#include "game/toys/ferriswheel/ToyFerrisWheel.h"
#include "game/toys/framework/ToyBase.h"
#include "game/toys/seesaw/ToySeesaw.h"
#include "support/HouseTest.h"

namespace {

using enum AnimalTypes;

// What a play cannot arrange: creatures that got on by themselves, a full wheel, a painting on the wall.
class RidesTest : public HouseTest {
 protected:
  static constexpr AnimalTypes KINDS[] = {ZizuvIdidu, StrawberryFluff, DragonFluff, FluffyDeer};

  // Gives the toy's seats; a plain toy is its own.
  std::vector<Ref<ToyBase>> OpenRoomWith(const std::string& toy, int creatures = 1) {
    for (int i = 0; i < creatures; ++i) AddCreature(KINDS[i]);
    OpenRoom();
    item = Place<UnlockableItem>("template: toys/" + toy, -2, 1.8f);
    return item->Object().GetComponentsInChildren<ToyBase>();
  }

  Ref<AnimalBehaviour> ClimbOn(const Ref<ToyBase>& seat, AnimalTypes kind = ZizuvIdidu) {
    const Ref<AnimalBehaviour> rider = Stand(kind, seat->Object().Position().x, -1);
    // Hidden first, so that a bubble seen later belongs to the ride.
    rider->mindBubble->Hide();
    EXPECT_TRUE(seat->EquipToy(*rider, true));
    // EquipToy only starts the climb; the seat counts as taken a little later.
    EXPECT_TRUE(Within(2, [&] { return seat->IsEquipped(); }));
    return rider;
  }

  void TapOn(const Ref<AnimalBehaviour>& rider) {
    Press(TummyOf(rider));
    Lift();
  }

  // Runs the game until the seat is free. If that does not happen it gives up and returns about
  // 30, which then fails the caller's comparison.
  float SecondsLeftIn(const Ref<ToyBase>& seat) {
    const double start = Time::Now();
    Within(30, [&] { return !seat->IsEquipped(); });
    return static_cast<float>(Time::Now() - start);
  }

  Ref<UnlockableItem> item;
};

TEST_F(RidesTest, ThePlaneWaitsForATouchBeforeItFliesOneWhoClimbedIn) {
  const Ref<ToyBase> plane = OpenRoomWith("plane/Plane")[0];
  const Ref<AnimalBehaviour> pilot = ClimbOn(plane);
  const float parked = HeightOf(pilot);
  // Less than the 5 seconds after which an untouched rider leaves, as the end of the test shows.
  RunSeconds(3);
  EXPECT_FLOAT_EQ(HeightOf(pilot), parked);
  TapOn(pilot);
  RunSeconds(2);
  EXPECT_GT(HeightOf(pilot), parked + 1);
  // With the 2 seconds already flown, the flight takes ten from the tap.
  EXPECT_NEAR(SecondsLeftIn(plane), 8, 0.1f);

  RunSeconds(4);
  // This time nobody taps, so the rider gives up after 5 seconds.
  ClimbOn(plane);
  EXPECT_NEAR(SecondsLeftIn(plane), 5, 0.1f);
}

TEST_F(RidesTest, OneWhoSteppedOnTheSkateboardRidesOneCycle) {
  const Ref<ToyBase> skate = OpenRoomWith("skate/Skate")[0];
  const Ref<Animator> course = skate->GetComponent<Animator>();
  ClimbOn(skate);
  // One cycle is the three clips, each played once.
  const float ride = course->LengthOf("skate_begin") + course->LengthOf("skate_ride") + course->LengthOf("skate_end");
  EXPECT_NEAR(SecondsLeftIn(skate), ride, 0.2f);
}

TEST_F(RidesTest, TheTreadmillThrowsOneWhoSteppedOnAtTheFifthTouchAndLetsItBeFetchedInFlight) {
  const Ref<ToyBase> treadmill = OpenRoomWith("treadmill/Treadmill")[0];
  ClimbOn(treadmill);
  EXPECT_NEAR(SecondsLeftIn(treadmill), 5, 0.1f);

  RunSeconds(4);
  const Ref<AnimalBehaviour> runner = ClimbOn(treadmill);
  for (int touch = 1; touch <= 5; ++touch) {
    // While the treadmill holds the runner, physics does not move it. This must be so up to the
    // fifth touch, and after that it flies off to the left.
    EXPECT_TRUE(runner->RigidBody().IsKinematic()) << "before touch " << touch;
    TapOn(runner);
  }
  RunSeconds(0.1f);
  EXPECT_LT(runner->RigidBody().Velocity().x, -5);
  // Fetched in the air, the runner must not end up dizzy as if it had landed from the throw.
  treadmill->TryForceRemove();
  EXPECT_FALSE(Within(1, runner, AnimalState::Dizzy));
}

TEST_F(RidesTest, AFullFerrisWheelSpeedsUpAndMakesNobodyDizzyEvenInLongFrames) {
  const std::vector<Ref<ToyBase>> seats = OpenRoomWith("ferriswheel/FerrisWheel", 4);
  const Ref<ToyFerrisWheel> wheel = item.As<ToyFerrisWheel>();
  for (int i = 0; i < 4; ++i) ClimbOn(seats[i], KINDS[i]);
  EXPECT_FALSE(wheel->CameraMovementAllowed());
  const float slow = wheel->CurrentSpeed();
  // Five seconds in frames of 0.2, long steps in which the speed could overshoot its limit.
  for (int frame = 0; frame < 25; ++frame) engine->RunFrame(0.2f);
  EXPECT_GT(wheel->CurrentSpeed(), 2 * slow);
  EXPECT_FALSE(wheel->MaxSpeedWasPassed());

  seats[0]->SwipeAnimalOut();
  RunSeconds(3);
  // With one seat empty, the wheel falls back to nearly the speed it had at the start.
  EXPECT_LT(wheel->CurrentSpeed(), 1.1f * slow);
}

TEST_F(RidesTest, ATossOnTheSeesawDoesNotOutlastItsRider) {
  const std::vector<Ref<ToyBase>> seats = OpenRoomWith("seesaw/Seesaw", 3);
  const Ref<AnimalBehaviour> tossed = ClimbOn(seats[1]);
  ClimbOn(seats[0], StrawberryFluff);
  // The second rider's arrival throws the first one up; it is taken off near the top, in the
  // middle of the toss.
  ASSERT_TRUE(Within(1, [&] { return HeightOf(tossed) > 2.8f; }));
  seats[1]->TryForceRemove();
  RunFrames(2);
  EXPECT_EQ(item.As<ToySeesaw>()->Side(), -1);
  // The next rider of the same seat must sit low, not go on with the toss of the one before.
  EXPECT_LT(HeightOf(ClimbOn(seats[1], DragonFluff)), 2);
}

TEST_F(RidesTest, AtTheEaselAPaintingIsAdmiredForFourSecondsOfFive) {
  const std::vector<uint8_t> png = Bitmap(8, 8).ToPng();
  // The picture must be on the disk before the creature sits down, or there is nothing to admire.
  FileSystem::Current()->WriteAtomically(Painting::PicturePath(0), std::string(png.begin(), png.end()));
  const Ref<ToyBase> pouffe = OpenRoomWith("easel/Easel")[0];
  const Ref<AnimalBehaviour> admirer = ClimbOn(pouffe);
  RunSeconds(3.9f);
  EXPECT_TRUE(admirer->mindBubble->IsShowing());
  EXPECT_LT(pouffe->Object().LocalScale().y, 1);
  // Now 4.1 seconds have passed: the bubble has gone at 4, and 0.9 seconds remain of the 5.
  RunSeconds(0.2f);
  EXPECT_FALSE(admirer->mindBubble->IsShowing());
  EXPECT_NEAR(SecondsLeftIn(pouffe), 0.9f, 0.1f);
  EXPECT_TRUE(Within(2, admirer, AnimalState::Walking));
  // The pouffe was squashed under its rider and must get its full height back.
  EXPECT_EQ(pouffe->Object().LocalScale(), Vec3(1));
}

TEST_F(RidesTest, WithoutAPaintingATapAtTheEaselOpensTheGamesButNotJustAfterTheLanding) {
  const Ref<AnimalBehaviour> sad = ClimbOn(OpenRoomWith("easel/Easel")[0]);
  // This tap comes right after the landing and must be ignored; the same tap half a second later
  // opens the games.
  TapOn(sad);
  RunSeconds(0.5f);
  EXPECT_TRUE(FindComponents<GamesPopup>().empty());
  TapOn(sad);
  EXPECT_TRUE(Within(0.5f, [] { return !FindComponents<GamesPopup>().empty(); }));
}

}  // namespace
