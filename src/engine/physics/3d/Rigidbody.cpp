#include "engine/physics/3d/Rigidbody.h"

#include "engine/physics/3d/PhysicsWorld.h"

REGISTER(Rigidbody)

namespace {

constexpr float MIN_MASS = 1e-4f;
// Slower than this, a body is at rest and its speed reads exactly zero.
constexpr float REST_SPEED = 2e-3f;
// A transform that differs by less than this has only been rounded, as reparenting does.
constexpr float MOVE_TOLERANCE = 1e-4f;
// Slower than these for this long, a body falls asleep. A pile of balls at rest trembles well below them.
constexpr float SLEEP_SPEED = 0.08f;
constexpr float SLEEP_SPIN = 0.4f;
constexpr float SLEEP_AFTER = 1;

Vec3 FreeAxes(Axes frozen) {
  const auto isFree = [frozen](Axes axis) { return (static_cast<int>(frozen) & static_cast<int>(axis)) == 0; };
  return {isFree(Axes::X), isFree(Axes::Y), isFree(Axes::Z)};
}

bool SameRotation(Quat a, Quat b) { return std::min(glm::length(a - b), glm::length(a + b)) < MOVE_TOLERANCE; }

Vec3 TurnBetween(Quat from, Quat to) {
  Quat turn = to * glm::conjugate(from);
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  return Math::Normalized(axis) * (2 * std::atan2(glm::length(axis), turn.w));
}

Vec3 Slowed(Vec3 velocity, float drag, float seconds) { return velocity * std::max(1 - drag * seconds, 0.0f); }

}  // namespace

void Rigidbody::OnEnable() {
  WakeUp();
  pose = previousPose = shownPose = {Object().Position(), Object().Rotation()};
  shownVersion.reset();
  PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
  PhysicsWorld::Instance().Remove(*this);
  Halt();
  Stir();
}

void Rigidbody::SetKinematic(bool value) {
  Change(isKinematic, value);
  if (isKinematic) Halt();
}

void Rigidbody::Halt() {
  velocity = angularVelocity = acceleration = Vec3(0);
  previousPose = pose = shownPose;  // It stays where it is seen, and no later frame moves it on.
}

void Rigidbody::SetVelocity(Vec3 value) {
  const Vec3 was = velocity;
  AssignVelocity(value);
  if (velocity != was) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
  const Vec3 was = angularVelocity;
  AssignAngularVelocity(value);
  if (angularVelocity != was) WakeUp();
}

void Rigidbody::AssignVelocity(Vec3 value) {
  if (!isKinematic) velocity = value * FreeAxes(freezePosition);
}

void Rigidbody::AssignAngularVelocity(Vec3 value) {
  if (!isKinematic) angularVelocity = value * FreeAxes(freezeRotation);
}

bool Rigidbody::IsSleeping() const { return quietSeconds >= SLEEP_AFTER; }

float Rigidbody::SafeMass() const { return std::max(mass, MIN_MASS); }

void Rigidbody::AddForce(Vec3 amount, ForceMode mode) {
  if (isKinematic) return;
  WakeUp();
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) amount /= SafeMass();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    acceleration += amount;
  } else {
    SetVelocity(velocity + amount);
  }
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius) {
  const Vec3 away = Position() - origin;
  AddForce(Math::Normalized(away) * (force * Math::InverseLerp(radius, 0, glm::length(away))));
}

Vec3 Rigidbody::Position() {
  AdoptTransform();
  return pose.position;
}

void Rigidbody::SetPosition(Vec3 value) {
  WakeUp();
  Object().SetPosition(value);
  pose.position = previousPose.position = shownPose.position = value;
  shownVersion.reset();
}

Quat Rigidbody::Rotation() {
  AdoptTransform();
  return pose.rotation;
}

void Rigidbody::SetRotation(Quat value) {
  WakeUp();
  Object().SetRotation(value);
  pose.rotation = previousPose.rotation = shownPose.rotation = value;
  shownVersion.reset();
}

void Rigidbody::MovePosition(Vec3 target) {
  if (!isKinematic) return SetPosition(target);
  targetPosition = target;
}

void Rigidbody::MoveRotation(Quat target) {
  if (!isKinematic) return SetRotation(target);
  targetRotation = target;
}

// Axis by axis, so that code which clamps one coordinate does not hold the body back along the others. Once it has
// looked, looking again finds nothing new until the object moves or shownPose changes.
void Rigidbody::AdoptTransform() {
  const uint32_t version = Object().PoseVersion();
  if (shownVersion == version) return;
  shownVersion = version;
  const Vec3 position = Object().Position();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(position[axis] - shownPose.position[axis]) < MOVE_TOLERANCE) continue;
    WakeUp();
    pose.position[axis] = previousPose.position[axis] = shownPose.position[axis] = position[axis];
  }
  if (!SameRotation(Object().Rotation(), shownPose.rotation)) {
    WakeUp();
    pose.rotation = previousPose.rotation = shownPose.rotation = Object().Rotation();
  }
}

BodySolver::Body Rigidbody::BeginStep(Vec3 gravity, float seconds) {
  previousPose = pose;
  if (isKinematic) {
    pose.position = std::exchange(targetPosition, {}).value_or(pose.position);
    pose.rotation = std::exchange(targetRotation, {}).value_or(pose.rotation);
    return {.id = InstanceId(),
            .pose = pose,
            .velocity = (pose.position - previousPose.position) / seconds,
            .spin = TurnBetween(previousPose.rotation, pose.rotation) / seconds};
  }
  if (useGravity) acceleration += gravity;
  AssignVelocity(Slowed(velocity + std::exchange(acceleration, Vec3(0)) * seconds, drag, seconds));
  AssignAngularVelocity(Math::ClampLength(Slowed(angularVelocity, angularDrag, seconds), maxAngularVelocity));
  return {.id = InstanceId(),
          .pose = pose,
          .velocity = velocity,
          .spin = angularVelocity,
          .mass = SafeMass(),
          .moveAxes = FreeAxes(freezePosition),
          .turnAxes = FreeAxes(freezeRotation),
          .asleep = IsSleeping()};
}

void Rigidbody::EndStep(const BodySolver::Body& solved, float seconds) {
  if (isKinematic) return;
  // It slept through the step where it was, and nothing that it was given for the step counts.
  if (solved.asleep) {
    velocity = angularVelocity = Vec3(0);
    liesStill = true;
    return;
  }
  Stir();
  // A body that may sleep is still stepped while anything near it is awake, so that a pile falls asleep as one.
  const bool quiet = glm::length(solved.velocity) < SLEEP_SPEED && glm::length(solved.spin) < SLEEP_SPIN;
  quietSeconds = quiet ? quietSeconds + seconds : 0;
  AssignVelocity(solved.velocity);
  AssignAngularVelocity(Math::ClampLength(solved.spin, maxAngularVelocity));
  if (Speed() < REST_SPEED && glm::length(angularVelocity) < REST_SPEED) {
    velocity = angularVelocity = Vec3(0);
    if (glm::distance(pose.position, solved.pose.position) < REST_SPEED * seconds) return;
  }
  pose = solved.pose;
}

void Rigidbody::Show(float progress) {
  RigidPose target = pose;
  if (interpolate && progress < 1) {
    target.position = Math::Lerp(previousPose.position, pose.position, progress);
    if (previousPose.rotation != pose.rotation) {
      target.rotation = Math::Slerp(previousPose.rotation, pose.rotation, progress);
    }
  }
  const bool moves = target.position != shownPose.position || target.rotation != shownPose.rotation;
  if (target.position != shownPose.position) Object().SetPosition(target.position);
  if (target.rotation != shownPose.rotation) Object().SetRotation(target.rotation);
  shownPose = target;
  if (moves) shownVersion.reset();
}
