#pragma once

#include "engine/scene/Component.h"
#include "game/creatures/Direction.h"

class AnimalBehaviour;
class ChasedBall;

// A creature's legs: where it is going, the push that takes it there, and knowing when to give up. A destination is an
// x and a depth. Its AnimalBehaviour drives it.
class AnimalWalker : public Component {
 public:
  // The depths at which a creature can be on its feet.
  static constexpr float NEAREST_Z = -5;
  static constexpr float FURTHEST_Z = 3;

  // The ball, if that is near and in play, or else anywhere in the room.
  Vec2 GetNewDestination() const;
  void SetDestination(Vec2 value) { destination = value; }
  void SetBall(Ref<ChasedBall> value) { ball = value; }

  void StartWalking();
  void StartStaggering();
  void Update();
  void Step();
  // Whether it has had time to get going, and is hardly moving.
  bool IsBlocked() const;

 private:
  Vec2 Place() const;
  float DistanceLeft() const { return glm::distance(Place(), destination); }
  Direction Heading() const { return destination.x < Place().x ? Direction::Left : Direction::Right; }
  bool IsBallTempting() const;
  bool IsSlowerThan(float speed) const;

  void SetOut(float pace);
  void FeelForGround();
  void FollowBall();
  void CheckProgress();

  Ref<AnimalBehaviour> animal;
  float moveForce = 1;
  float moveDrag = 5;
  // It gives up when it has come less than the threshold nearer in so many seconds.
  float walkStuckTimeout = 1;
  float walkStuckSpeedThreshold = 0.2f;

  Ref<ChasedBall> ball;
  Vec2 destination{0};
  Direction facing = Direction::Right;
  float runForce = 0;
  float pushedTime = 0;   // On the ground, since it set out.
  float walkingTime = 0;  // Since the last look at its progress.
  float walkingDistance = 0;
  SHOWN_STATE(destination)
  DESIGNER_FIELDS(AnimalWalker, Component, animal, moveForce, moveDrag, walkStuckTimeout, walkStuckSpeedThreshold)
};
