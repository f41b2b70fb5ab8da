/*
 * Takes toys in a real room through their whole cycle: a creature gets in, rides, is let go, and
 * the toy is empty again. The fixture readies one rider and keeps a second creature out of the
 * way. Each test places a toy, brings the rider to it on foot, by finger or by a direct EquipToy,
 * and then runs frames until the toy reports the awaited state. Waiting moves the game on, so the
 * order of the checks is part of each test.
 */
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/creatures/MindBubble.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/trampoline/ToyTrampoline.h"
#include "support/HouseTest.h"

namespace {

constexpr AnimalTypes ONE = AnimalTypes::ZizuvIdidu, OTHER = AnimalTypes::StrawberryFluff;
// The flag pairs with the SunHat that the fixture puts on the rider: the hat is the one piece
// counted as hidden during a ride.
constexpr const char* PLAIN_TOY = "{template: toys/Toy, ToyBase: {shouldHideHatWhileInUse: true}}";
constexpr const char* TRAMPOLINE = "template: toys/trampoline/Trampoline";

class ToyTest : public HouseTest {
 protected:
  // Creatures and clothes are set up before the room opens. OTHER is parked far to the left and
  // disabled, so a test that needs it active has to enable it again.
  ToyTest() {
    AddCreature(ONE);
    AddCreature(OTHER);
    PlayerDataManager::Instance().SetAnimalClothing(ONE, {{ClothType::Hat, "SunHat"}});
    OpenRoom();
    // A piece that chance puts in front of the rider would take the finger.
    for (const Ref<GameObject>& trash : FindObject("Trash")->Children()) trash->SetActive(false);
    Stand(OTHER, -15)->SetEnabled(false);
    rider = Stand(ONE, -2);
  }
  bool Reaches(const Ref<ToyBase>& toy, ToyState state, float seconds) {
    return Within(seconds, [&] { return toy->State() == state; });
  }
  // Checks what a ride may have changed on the rider. It may still be in the air when the toy is
  // already empty, so the height gets up to two seconds, and the angle is read only after that.
  // DeltaAngle lets a full turn of 360 count as upright.
  void ExpectRiderIsItselfAgain() {
    EXPECT_FALSE(rider->toy);
    EXPECT_EQ(rider->HiddenAnimalClothes(), 0);
    EXPECT_EQ(rider->VisualRoot().LocalPosition(), Vec3(0));
    EXPECT_EQ(rider->animList->TrackEmotion()->TimeScale(), 1);
    EXPECT_TRUE(Within(2, [&] { return std::abs(HeightOf(rider)) < 0.02f; }));
    EXPECT_NEAR(Math::DeltaAngle(rider->Object().Angle(), 0), 0, 0.01f);
  }

  Ref<AnimalBehaviour> rider;
};

TEST_F(ToyTest, AWalkerJumpsInStaysAndJumpsBack) {
  const auto toy = Place<ToyBase>(PLAIN_TOY, 1, 1.8f);
  rider->SetWalkstate({1, 1.8f});
  ASSERT_TRUE(Reaches(toy, ToyState::Equipping, 4));
  const Vec3 cameFrom = rider->Object().Position();
  // A wait that is expected to fail still runs its full time. Together with the next line it pins
  // the landing between about 0.95 and 1.15 seconds after the jump began.
  EXPECT_FALSE(Reaches(toy, ToyState::Equipped, 0.95f)) << "a squat and a jump take a second";
  ASSERT_TRUE(Reaches(toy, ToyState::Equipped, 0.2f));
  EXPECT_EQ(rider->HiddenAnimalClothes(), 1);
  EXPECT_FALSE(toy->EquipToy(*Stand(OTHER, -15), false));

  // Measured from the landing, the ride lasts at least 4.9 seconds, and the way out must be over
  // by about 6.3.
  EXPECT_FALSE(Reaches(toy, ToyState::Removing, 4.9f));
  ASSERT_TRUE(Reaches(toy, ToyState::Empty, 1.4f));
  EXPECT_LT(glm::distance(rider->Object().Position(), cameFrom), 0.1f);
  EXPECT_FALSE(toy->EquipToy(*rider, false)) << "it is cooling down";
  ExpectRiderIsItselfAgain();
}

TEST_F(ToyTest, OnlyTheFirstItemOutOfAGiftBoxSpringsUpAndTakesNobodyMeanwhile) {
  // The first toy placed uses the flag up: it starts at scale 0 and refuses riders until it has
  // grown, while the second is full size at once.
  TempDataManager::Instance().GiftboxUnpacked = true;
  const auto gift = Place<ToyBase>(PLAIN_TOY, 4, 2), next = Place<ToyBase>(PLAIN_TOY, -8, 2);
  EXPECT_EQ(gift->Object().LocalScale().x, 0);
  EXPECT_EQ(next->Object().LocalScale().x, 1);
  EXPECT_FALSE(gift->EquipToy(*rider, false));
  RunSeconds(1.1f);
  EXPECT_TRUE(gift->EquipToy(*rider, false));
}

TEST_F(ToyTest, AToyWhoseRiderVanishesIsFreeAgain) {
  const auto toy = Place<ToyBase>(TRAMPOLINE, 1, 1.8f);
  toy->EquipToy(*rider, false);
  ASSERT_TRUE(Reaches(toy, ToyState::Equipped, 2));
  // The rider goes in the middle of its ride and the test tells the toy nothing, so the toy has to
  // notice by itself within about six frames.
  rider->Object().DestroyNow();
  EXPECT_TRUE(Reaches(toy, ToyState::Empty, 0.1f));
}

TEST_F(ToyTest, EachSeatOfAHolderLightsUpAndTakesADropByItself) {
  // The holder's own hover feedback and collider are nulled, so the two hovers counted below
  // belong to the seats. In the right seat Snap hangs from an arm one unit up instead of directly
  // from Body, which shows that a seat finds its snap point at another depth and puts the rider
  // exactly there.
  const auto holder = Place<UnlockableItem>(R"(
    template: toys/Item
    UnlockableItem: {hoverFeedback: null, collideable: null}
    override: {Body/TouchArea: remove}
    children:
      - {name: Left, template: toys/Toy, position: [-2, 0, 0]}
      - name: Right
        template: toys/Toy
        position: [2, 0, 0]
        override:
          Body/Snap: remove
          Body: {children: [{name: Arm, position: [0, 1, 0], children: [{name: Snap}]}]})",
                                            0, 2);
  EXPECT_EQ(holder->Hovers().size(), 2);
  Press(TummyOf(rider));
  Move({2, 2.4f});
  RunSeconds(0.4f);
  Lift();
  ASSERT_TRUE(rider->toy);
  ASSERT_TRUE(Reaches(rider->toy, ToyState::Equipped, 0.8f));
  EXPECT_EQ(rider->Object().Position(), holder->Object().Find("Right/Body/Arm/Snap")->Position());
}

// A thought floats before the toys, but a creature let go over one falls through it into the toy behind: once, a
// thought before the door kept a carried creature from going through.
TEST_F(ToyTest, ACreatureLetGoOverAnothersThoughtFallsThroughItIntoTheToy) {
  const auto toy = Place<ToyBase>(TRAMPOLINE, 1, 1.8f);
  const auto thinker = Stand(OTHER, 4, -1);
  // The fixture left this creature disabled.
  thinker->SetEnabled(true);
  thinker->mindBubble->ShowRandomEmoji(10);
  RunSeconds(0.5f);
  // Its thought is put where the child lets go, over the trampoline.
  const Vec2 drop(1, 2.4f);
  GameObject& bubble = thinker->mindBubble->Object();
  const Bounds thought = bubble.GetComponentInChildren<Collider2D>()->WorldBounds();
  // Shifts the bubble by the gap between the drop point and the middle of its collider, since its
  // pivot may lie elsewhere. With the middle at (4, 3), the shift would be (-3, -0.6).
  bubble.SetPosition(bubble.Position() + Vec3(drop - Vec2((thought.min + thought.max) / 2.f), 0));
  RunFrames();
  // Makes sure the thought really is what a finger meets here. If it missed the toy, the drop
  // below would succeed without proving anything.
  const Ref<GameObject> over = InputManager::GetCollisionObject(Vec3(drop, 0));
  ASSERT_TRUE(over && over->GetComponentInParent<MindBubble>()) << "the thought must lie over the toy";

  Press(TummyOf(rider));
  Move(drop);
  RunSeconds(0.4f);
  Lift();
  EXPECT_EQ(rider->toy, toy);
  EXPECT_TRUE(Reaches(toy, ToyState::Equipped, 2));
}

TEST_F(ToyTest, TheTrampolineLetsGoSoundlyAtAnyMomentOfAnyTrick) {
  const auto toy = Place<ToyBase>(TRAMPOLINE, 1, 1.8f);
  // Each round lets go 0.13 seconds later than the one before, from 0.3 up to 3.29 seconds after
  // getting in. The remainder by three picks the way out: forced, swiped, or left to end by
  // itself, which is why the wait below is as long as 6 seconds.
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    // The rider has just left this toy, and without the reset EquipToy would refuse it as still
    // cooling down.
    Stand(ONE, -2)->coolDownTimer->Reset();
    rider->mindBubble->Hide();
    toy->OnTouch(std::make_shared<QuobTouch>(Vec2(0), &RoomBase::Instance().GameCamera()));
    ASSERT_TRUE(toy->EquipToy(*rider, false));
    RunSeconds(0.3f + 0.13f * static_cast<float>(round));
    if (round % 3 == 0) toy->TryForceRemove();
    if (round % 3 == 1) toy->SwipeAnimalOut();
    ASSERT_TRUE(Reaches(toy, ToyState::Empty, 6));
    ExpectRiderIsItselfAgain();
  }
}

// It catches up with the trick by half way, and from there turns with it, a steady step a frame, onto the mat.
TEST_F(ToyTest, ASomersaultTurnsSteadilyFromHalfWayAndMeetsTheMatStillTurning) {
  const auto toy = Place<ToyBase>(TRAMPOLINE, 1, 1.8f);
  ASSERT_TRUE(toy->EquipToy(*rider, false));
  ASSERT_TRUE(Reaches(toy, ToyState::Equipped, 3));
  toy->OnTouch(std::make_shared<QuobTouch>(Vec2(0), &RoomBase::Instance().GameCamera()));
  std::vector<float> turns;
  float angle = rider->Object().Angle();
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    const float now = rider->Object().Angle();
    // DeltaAngle takes the short way round, so a step from 355 to 5 degrees counts as 10 and not
    // as -350.
    turns.push_back(Math::DeltaAngle(angle, now));
    angle = now;
  }
  int steady = 0, longest = 0;
  for (size_t i = 1; i < turns.size(); ++i) {
    // Counts frames in a row that turn by more than one degree and by the same amount as the frame
    // before. Turns of 0, 9, 9, 9, 4 give runs of 0, 1, 2, 0, so the longest is 2. The one degree
    // minimum keeps a rider at rest from counting as steady.
    steady = std::abs(turns[i]) > 1 && std::abs(turns[i] - turns[i - 1]) < 0.01f ? steady + 1 : 0;
    longest = std::max(longest, steady);
  }
  EXPECT_GE(longest, 15) << "a bounce takes 40 frames";
}

}  // namespace
