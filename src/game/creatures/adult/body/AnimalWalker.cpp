/*
 * Moves a creature over the floor by pushing its body towards a destination, and decides when a
 * walk is over. StartWalking and StartStaggering set the pace and animation through SetOut; Step
 * then feels for the ground and applies the force, and Update watches for arrival, a standstill or
 * a lack of progress. A tempting ball can start a walk and keeps moving its destination. Both
 * halves rely on isGrounded, which Step refreshes before it pushes.
 */
#include "game/creatures/adult/body/AnimalWalker.h"

#include "engine/base/maths/Random.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/adult/ChasedBall.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(AnimalWalker)

namespace {

constexpr float EDGE_MARGIN = 2;
constexpr float MIN_DESTINATION_Z = -2;
constexpr float MAX_DESTINATION_Z = 1.85f;
constexpr float BALL_REACH = 4;
constexpr float ARRIVAL_DISTANCE = 0.3f;

// A pace multiplies the force, and so the speed.
constexpr float MIN_PACE = 1;
constexpr float MAX_PACE = 2;
constexpr float MIN_DIZZY_PACE = 0.5f;
constexpr float MAX_DIZZY_PACE = 1;
constexpr float STEPS_PER_PACE = 1.5f;

constexpr float STANDSTILL_SPEED = 0.01f;
constexpr float BLOCKED_SPEED = 0.1f;
// A creature that starts or turns round is slow for a moment; judged sooner, it would dither on the spot.
constexpr float GET_GOING_TIME = 0.4f;
constexpr float GROUND_REACH = 0.02f;

Vec2 OnGround(Vec3 position) { return {position.x, position.z}; }

}  // namespace

Vec2 AnimalWalker::Place() const { return OnGround(Object().Position()); }

bool AnimalWalker::IsBallTempting() const {
  return ball && ball->HoldsInterest() && glm::distance(ball->BallPosition(), Object().Position()) < BALL_REACH;
}

Vec2 AnimalWalker::GetNewDestination() const {
  // A ball within reach wins over a random place, so a dizzy creature staggers towards it too.
  if (IsBallTempting()) return OnGround(ball->BallPosition());
  const RoomBase& room = RoomBase::Instance();
  const float x = Random::Range(room.RoomEdgeLeftWithoutExt() + EDGE_MARGIN, room.RoomEdgeRight() - EDGE_MARGIN);
  return {x, Random::Range(MIN_DESTINATION_Z, MAX_DESTINATION_Z)};
}

void AnimalWalker::StartWalking() {
  const float pace = Random::Range(MIN_PACE, MAX_PACE);
  // SetOut comes first because it works out facing, which picks the animation below. Unlike
  // StartStaggering, this walks to the destination already set.
  SetOut(pace);
  // Legs keep up with the force: a pace of 2 plays the steps at 3 times their speed.
  animal->animList->TrackMovement()->setTimeScale(STEPS_PER_PACE * pace);
  animal->PlayAnimation(animal->Anims().walkDirectional.GetDirectionAnimation(facing), true);
  animal->PlayAnimation(animal->Anims().neutral, true);
}

void AnimalWalker::StartStaggering() {
  destination = GetNewDestination();
  SetOut(Random::Range(MIN_DIZZY_PACE, MAX_DIZZY_PACE));
  animal->PlayAnimation(animal->Anims().walkDizzy.GetDirectionAnimation(facing), true);
}

// The destination must be set before this, as both the facing and the distance to beat are
// measured from it. Clearing pushedTime gives the creature a fresh chance to get going.
void AnimalWalker::SetOut(float pace) {
  runForce = pace * moveForce;
  facing = Heading();
  pushedTime = 0;
  walkingTime = 0;
  walkingDistance = DistanceLeft();
  animal->RigidBody().SetKinematic(false);
}

void AnimalWalker::Update() {
  // Runs before the check of state, since it may send a waiting creature on its way.
  FollowBall();
  if (animal->State() != AnimalState::Walking && animal->State() != AnimalState::Dizzy) return;
  // Only on the ground, for a waiting creature stays where it is.
  if (animal->isGrounded && (DistanceLeft() <= ARRIVAL_DISTANCE || IsSlowerThan(STANDSTILL_SPEED))) {
    animal->SelectRandomState({AnimalState::Walking, AnimalState::Waiting});
  } else if (animal->State() == AnimalState::Walking) {
    CheckProgress();
  }
}

void AnimalWalker::FollowBall() {
  const bool wasInterested = animal->interestedInBall;
  // Interest can begin only while it walks or waits, but once begun it lasts through other states
  // for as long as the ball tempts.
  animal->interestedInBall = IsBallTempting() && (wasInterested || animal->IsWalkingOrWaiting());
  if (!animal->interestedInBall) return;
  // The walk starts on the first update of interest; later ones only steer it.
  if (!wasInterested) return animal->SetWalkstate();
  if (animal->State() != AnimalState::Walking) return;
  destination = OnGround(ball->BallPosition());
  // The animation is played again only for a new heading, not in each update of the chase.
  if (Heading() == facing) return;
  facing = Heading();
  animal->PlayAnimation(animal->Anims().walkDirectional.GetDirectionAnimation(facing), true);
}

// Compares the distance left at the two ends of a stretch of walkStuckTimeout. Too small a change
// means that it is stuck, even if it moved about in between. A change in either direction counts,
// so a ball that rolls away does not stop the chase.
void AnimalWalker::CheckProgress() {
  walkingTime += Time::Delta();
  if (walkingTime <= walkStuckTimeout) return;
  const bool isStuck = std::abs(DistanceLeft() - walkingDistance) < walkStuckSpeedThreshold;
  walkingTime = 0;
  walkingDistance = DistanceLeft();
  if (isStuck && animal->isGrounded) animal->SetState(AnimalState::Waiting);
}

bool AnimalWalker::IsBlocked() const { return IsSlowerThan(BLOCKED_SPEED); }

bool AnimalWalker::IsSlowerThan(float speed) const {
  // pushedTime grows only in steps that push it on the ground, so time in the air does not use up
  // the 0.4 seconds of grace.
  return pushedTime >= GET_GOING_TIME && animal->RigidBody().Speed() <= speed;
}

void AnimalWalker::Step() {
  FeelForGround();
  if (animal->State() != AnimalState::Walking && animal->State() != AnimalState::Dizzy) return;
  if (animal->isGrounded) {
    // Only the direction counts, so the push is as strong close to the destination as far from it.
    const Vec2 direction = Math::Normalized(destination - Place());
    animal->RigidBody().AddForce(Vec3(direction.x, 0, direction.y) * runForce);
    pushedTime += Time::Delta();
  }
  // A staggering creature is not held to these depths.
  if (animal->State() == AnimalState::Walking) animal->KeepDepthWithin(NEAREST_Z, FURTHEST_Z);
}

void AnimalWalker::FeelForGround() {
  const SphereCollider& sphere = *animal->sphereCollider;
  const float scale = Object().LocalScale().x;
  // The sphere is tested slightly lower than it is, so that one resting on the floor overlaps it
  // and does not merely touch. Its size follows the object's scale, which is smaller for a Baby.
  const Vec3 center = Object().Position() + sphere.Center() * scale - Math::UP * GROUND_REACH;
  animal->isGrounded = Physics::CheckSphere(center, sphere.Radius() * scale, RoomBase::Instance().GroundMask());
  // On the ground drag holds the constant push to a steady speed; in the air there is none, so
  // that it falls freely.
  animal->RigidBody().SetDrag(animal->isGrounded ? moveDrag : 0);
}
