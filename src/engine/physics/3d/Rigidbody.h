#pragma once

#include <optional>
#include <utility>

#include "engine/base/Enum.h"
#include "engine/physics/3d/BodySolver.h"
#include "engine/scene/ListenerList.h"

class ContactListener;

// A set of the world's axes.
NAMED_ENUM(Axes, None = 0, X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, All = 7)

// Force and Acceleration act during the next physics step, the others at once. Acceleration and VelocityChange
// ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Lets physics move its object, with the colliders on and below it. The object may still be moved, turned and
// reparented by its transform at any time: the body goes on from there with the velocity it had.
//
// Told when a body that lay still stirs (see Rigidbody::LiesStill). A component on the body's object may pause what
// has nothing to do while the body lies still, and resume it here.
class BodyStirListener {
 public:
  virtual void OnBodyStirs() = 0;

 protected:
  ~BodyStirListener() = default;
};

// A body that has stayed all but still for a while falls asleep: it stays where it is, at rest, and costs nothing to
// step, until something moves near it or into it, or it is changed here or moved by its transform. Setting a value
// that it already has changes nothing, and wakes nothing.
class Rigidbody : public Component {
 public:
  float Mass() const { return mass; }
  void SetMass(float value) { Change(mass, value); }
  // The share of its speed that it loses in a second, so a steady force gives the speed force / (mass * drag).
  float Drag() const { return drag; }
  void SetDrag(float value) { Change(drag, value); }
  void SetAngularDrag(float value) { Change(angularDrag, value); }
  bool UsesGravity() const { return useGravity; }
  void SetUseGravity(bool value) { Change(useGravity, value); }
  // A kinematic body pushes others and is moved only by code. It has no velocity and takes no forces.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool value);
  // Off, its colliders touch and trigger nothing and no query finds them.
  bool DetectsCollisions() const { return detectCollisions; }
  void SetDetectCollisions(bool value) { Change(detectCollisions, value); }
  Axes FrozenPosition() const { return freezePosition; }
  void FreezePosition(Axes axes) { Change(freezePosition, axes); }
  Axes FrozenRotation() const { return freezeRotation; }
  void FreezeRotation(Axes axes) { Change(freezeRotation, axes); }
  // Whether frames between two steps show it between its last two places.
  void SetInterpolate(bool value) { interpolate = value; }

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);
  float Speed() const { return glm::length(velocity); }
  // In radians a second.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 value);
  void SetMaxAngularVelocity(float value) { maxAngularVelocity = value; }
  // Still, and left out of the steps until something disturbs it.
  bool IsSleeping() const;
  // It slept through its last step, and has been neither woken nor moved since, nor switched off: until it stirs, the
  // steps leave its object where it is. Whatever ends this tells the object's BodyStirListeners at once, but for a
  // move of the object by its transform, which they hear of when the frame next shows the bodies, before the updates.
  bool LiesStill() const { return liesStill; }

  void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);
  // A force away from `origin` that fades to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 origin, float radius);

  // Where physics has it, which is up to a step ahead of an interpolated transform. Setting moves both at once.
  Vec3 Position();
  void SetPosition(Vec3 value);
  Quat Rotation();
  void SetRotation(Quat value);
  // For a kinematic body: goes there during the next step, and gives its motion to what it meets on the way.
  void MovePosition(Vec3 target);
  void MoveRotation(Quat target);

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  // A step, in the order the world calls them.
  void AdoptTransform();
  BodySolver::Body BeginStep(Vec3 gravity, float seconds);
  void EndStep(const BodySolver::Body& solved, float seconds);
  // 0 shows it where the last step began, 1 where it ended.
  void Show(float progress);

  void Halt();
  void WakeUp() {
    quietSeconds = 0;
    Stir();
  }
  void Stir() {
    if (std::exchange(liesStill, false)) stirListeners.Notify(Object(), &BodyStirListener::OnBodyStirs);
  }
  // Setting what the body already has disturbs nothing, so that code may set its values in every step.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    WakeUp();
  }
  // As the setters, for the step's own changes, which wake nothing.
  void AssignVelocity(Vec3 value);
  void AssignAngularVelocity(Vec3 value);
  float SafeMass() const;

  // What every contact, every frame and every step read comes first, next to the component's own fields.
  ListenerList<ContactListener> listeners;  // Those on its object, which hear what any of its colliders meets.
  RigidPose shownPose;  // What the transform was last given; any difference is somebody else's move.
  // The object's pose version when it was last found where shownPose has it; none once shownPose has changed.
  std::optional<uint32_t> shownVersion;
  RigidPose pose;
  RigidPose previousPose;
  bool interpolate = true;
  bool useGravity = true;
  bool isKinematic = false;
  bool detectCollisions = true;
  bool liesStill = false;  // Beside quietSeconds, which every wake writes as well.
  float quietSeconds = 0;  // How long it has been all but still, untouched.
  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  Vec3 acceleration{0};  // Gathered for the next step.
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 20;
  Axes freezePosition = Axes::None;
  Axes freezeRotation = Axes::None;
  std::optional<Vec3> targetPosition;
  std::optional<Quat> targetRotation;
  ListenerList<BodyStirListener> stirListeners;
  DESIGNER_FIELDS(Rigidbody, Component, mass, drag, angularDrag, useGravity, isKinematic, detectCollisions,
                  freezePosition, freezeRotation, interpolate, maxAngularVelocity)
};
