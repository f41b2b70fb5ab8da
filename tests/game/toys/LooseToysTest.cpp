/*
 * Plays with toys that throw things about, a ball, a ball pit and a cannon, in a room with one
 * creature. The creature is added before the room opens and then stands far to the left, until a
 * test calls Stand to bring it nearer.
 */
#include "game/core/data/TempDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/ball/ToyBall.h"
#include "game/toys/ballpit/BallPitBall.h"
#include "game/toys/ballpit/ToyBallPit.h"
#include "game/toys/cannon/ToyCannon.h"
#include "support/HouseTest.h"

namespace {

constexpr AnimalTypes KIND = AnimalTypes::ZizuvIdidu;

class LooseToysTest : public HouseTest {
 protected:
  LooseToysTest() {
    AddCreature(KIND);
    OpenRoom();
    pet = Stand(KIND, -14);
  }

  Ref<AnimalBehaviour> pet;
};

TEST_F(LooseToysTest, AThrownBallIsCappedInSpeedThenChasedAndKicked) {
  const auto ball = Place<ToyBall>("template: toys/ball/Ball", -4);
  const Ref<Rigidbody> body = ball->GetComponent<Rigidbody>();
  RunSeconds(1);
  Press(ball->BallPosition());
  Move({-4, 6});
  RunFrames(2);
  // The finger must have been faster than the limit, or the check after Lift would prove nothing.
  ASSERT_GT(body->Speed(), 20);
  Lift();
  EXPECT_LE(body->Speed(), 12.01f);
  RunSeconds(8);
  EXPECT_FALSE(ball->HoldsInterest());
  EXPECT_GE(ball->BallPosition().z, -6.01f);

  body->SetPosition({-4, 0.62f, 0});
  // The pet stands to the right of the ball, so its kick must send the ball left and up.
  Stand(KIND, -1.5f);
  Press(ball->BallPosition());
  Lift();
  EXPECT_TRUE(Within(0.1f, [&] { return pet->interestedInBall; }));
  EXPECT_TRUE(Within(3, [&] { return body->Velocity().x < -3 && body->Velocity().y > 0.5f; }));
}

TEST_F(LooseToysTest, APitFromAGiftBoxKeepsItsBallsAndGetsStraysBack) {
  // Set before the pit is placed, so that it starts as one out of a gift box.
  TempDataManager::Instance().GiftboxUnpacked = true;
  Place<ToyBallPit>("template: toys/ballpit/BallPit", 0, 1.8f);
  // The pet must not stir the balls while they settle.
  pet->SetEnabled(false);
  RunSeconds(8);
  const auto balls = RoomBase::Instance().GameParent().GetComponentsInChildren<BallPitBall>();
  ASSERT_EQ(balls.size(), 24);
  for (const Ref<BallPitBall>& ball : balls) EXPECT_LT(ball->DistanceFromPit(), 2);
  // At rest in the pit, a ball has nothing to watch until its body stirs, as it does when it is moved.
  ASSERT_TRUE(balls[0]->GetComponent<Rigidbody>()->LiesStill());

  balls[0]->Object().Translate({6, 0, 0});
  RunSeconds(1);
  EXPECT_GT(balls[0]->DistanceFromPit(), 2);
  // The ball was still outside after one second, so it returns between one and about three seconds
  // after the move.
  EXPECT_TRUE(Within(2.1f, [&] { return balls[0]->DistanceFromPit() < 2; }));
}

TEST_F(LooseToysTest, TheCannonShootsWhereItIsAimedButNeverFlat) {
  const auto cannon = Place<ToyCannon>("template: toys/cannon/Cannon", -2, 1.8f);
  // Angles are from straight up, positive to the left. The first two fingers are lower than the
  // press at 1.2, yet the shots still go upwards; the third is right above the cannon and gives 0.
  for (const auto& [finger, angle] : {std::pair{Vec2{-7, 0}, 51.3f}, {Vec2{3, 0}, -26.6f}, {Vec2{-2, 5}, 0.f}}) {
    RunSeconds(2.6f);
    ASSERT_TRUE(cannon->EquipToy(*Stand(KIND, -5), false));
    ASSERT_TRUE(Within(2, [&] { return cannon->IsEquipped(); }));
    Press({-2, 1.2f});
    Move(finger);
    RunSeconds(1);
    Lift();
    EXPECT_NEAR(Math::AngleOf(pet->RigidBody().Velocity()) - 90, angle, 2.5f);
    EXPECT_TRUE(Within(3, pet, AnimalState::Walking));
    EXPECT_GT(pet->Object().Position().z, -5);
  }
}

}  // namespace
