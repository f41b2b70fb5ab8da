/*
 * Loads a creature into the barrel, aims it and fires it, and shakes the camera at the shot.
 * BeginEquip starts the jump, JumpStep carries the creature to the snap position, AimStep turns
 * the barrel by drag or by a steady swing, and EndRemove launches it and leaves the cannon Empty.
 * The creature stays kinematic from BeginEquip to the shot, so its position is set by hand until
 * physics takes over. Trajectory steps the same pull and force as the shot, so that the dots
 * foretell the flight.
 */
#include "game/minigames/basketball/BasketballCannon.h"

#include "engine/animation/Animator.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/PlacedSound.h"
#include "game/minigames/basketball/BasketballAnimals.h"

REGISTER(CameraShake)
REGISTER(BasketballCannon)

namespace {

// The jump into the barrel lasts two thirds of a second.
constexpr float JUMP_SPEED = 1.5f;
constexpr float MUZZLE_DISTANCE = 0.6f;
constexpr float DOTS_Z = -2;
constexpr float DOT_SCALE = 3;
constexpr int FIRST_DOT_STEP = 5;
constexpr int STEPS_PER_DOT = 3;
// In button mode the barrel swings between these, once each way in SWING_TIME.
constexpr float SWING_LOW = -50;
// The width of the swing, added to SWING_LOW, so the barrel turns between -50 and -10 degrees.
constexpr float SWING_RANGE = 40;
constexpr float SWING_RATE = 0.25f;
constexpr float SWING_CLOCK = 8;
// A shot never goes quite straight up.
constexpr float SMALLEST_ANGLE = 0.5f;
constexpr float SHOT_FX_Z = -10;

}  // namespace

// The camera's shake.

void CameraShake::OnEnable() { originalPos = camTransform->LocalPosition(); }

void CameraShake::OnUpdate() {
  if (shakeDuration > 0) {
    // Each offset starts from the resting place, so the shake can't wander off. Once it ends, that
    // place is written every frame, and overrides other local moves of this transform.
    camTransform->SetLocalPosition(originalPos + Random::Stream().InsideUnitSphere() * shakeAmount);
    // A decreaseFactor above 1 shortens the shake: 0.5 at a factor of 2 lasts a quarter of a
    // second.
    shakeDuration -= Time::Delta() * decreaseFactor;
  } else {
    shakeDuration = 0;
    camTransform->SetLocalPosition(originalPos);
  }
}

// The cannon.

float BasketballCannon::ClampAngle(float angle, float from, float to) {
  // Negative angles move to the upper half of the circle, where only the lower limit applies; the
  // other half checks only the upper. With limits of -60 and 60, -80 becomes 280 and is held at
  // 300, while 80 is held at 60. It expects from below zero and to between 0 and 180.
  if (angle < 0) angle += 360;
  return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

Vec3 BasketballCannon::Parabola(Vec3 start, Vec3 end, float height, float t) {
  // Zero at both ends and equal to height halfway: at t = 0.25 it gives three quarters of height.
  const auto rise = [height](float x) { return 4 * height * x - 4 * height * x * x; };
  const Vec3 along = Math::Lerp(start, end, Math::Clamp01(t));
  return {along.x, Math::LerpUnclamped(start.y, end.y, t) + rise(t), along.z};
}

// Stepped as the physics steps a flier: the speed first, then the place, so that the dots lie on its path.
std::vector<Vec3> BasketballCannon::Trajectory(Vec3 pivot, Vec3 up, float force, Vec3 gravity) {
  std::vector<Vec3> dots;
  Vec3 place = pivot + up * MUZZLE_DISTANCE;
  place.z = DOTS_Z;
  Vec3 velocity = up * force;
  for (int step = 0; step < TRAJECTORY_STEPS; ++step) {
    velocity += gravity * Time::FIXED_DELTA;
    place += velocity * Time::FIXED_DELTA;
    // Skips the steps nearest the muzzle, then keeps every third: 6, 9, 12 and so on.
    if (step >= FIRST_DOT_STEP && step % STEPS_PER_DOT == 0) dots.push_back(place);
  }
  return dots;
}

void BasketballCannon::OnCreate() {
  // The first two points stay hidden, and DrawTajectory fills the list from index 2 on.
  for (int i = 0; i < std::min<int>(2, std::ssize(trajectoryPoints)); ++i) trajectoryPoints[i]->SetActive(false);
  trajectoryObj->SetActive(false);
}

float BasketballCannon::BarrelAngle() const { return pivotRotTransform->LocalAngle(); }

Vec3 BasketballCannon::Pivot() const { return pivotRotTransform->Position(); }

Vec3 BasketballCannon::Muzzle() const { return toySnapPosition->Position(); }

Vec3 BasketballCannon::UpAt(float angle) {
  const float radians = glm::radians(angle);
  // Angle 0 points straight up and positive angles lean left: 90 gives (-1, 0).
  return {-std::sin(radians), std::cos(radians), 0};
}

Vec3 BasketballCannon::ShotVelocity() const { return pivotRotTransform->Up() * shootForce; }

void BasketballCannon::OnTouch(const SharedTouch& touch) {
  if (minigamePaused || state != ToyState::Equipped || currentGameState != BasketballGameState::Gameplay) return;
  Touchable::OnTouch(touch);
  dragging = true;
}

void BasketballCannon::BeginEquip(BasketballPlayer& creature) {
  animal = creature;
  creature.SetBallMaterial();
  creature.SetCannonMode();
  creature.RigidBody().SetKinematic(true);
  creature.RigidBody().SetUseGravity(false);
  startPos = creature.Object().Position();
  jumpTime = 0;
  jumpState = AnimalJumpState::Start;
  state = ToyState::Equipping;
  creature.Shadow().Show(false);
}

void BasketballCannon::OnUpdate() {
  if (minigamePaused) return;
  if (state == ToyState::Equipping) {
    JumpStep();
    // Hidden again each frame, because a touch of the ground during the jump would show it.
    if (animal) animal->Shadow().Show(false);
  } else if (state == ToyState::Equipped) {
    AimStep();
  }
}

void BasketballCannon::JumpStep() {
  // With the creature gone there is nothing to load, so the cannon frees itself instead of waiting
  // in Equipping.
  if (!animal) {
    state = ToyState::Empty;
    return;
  }
  GameObject& creature = animal->Object();
  switch (jumpState) {
    case AnimalJumpState::Start:
      animal->AnimationList().Actions()->PlayAnimation(animal->Animations().InTheAir(), true);
      jumpState = AnimalJumpState::InAir;
      break;
    case AnimalJumpState::InAir: {
      jumpTime += Time::Delta() * JUMP_SPEED;
      creature.SetPosition(Parabola(startPos, toySnapPosition->Position(), jumpHeight, jumpTime));
      creature.SetAngle(
          Math::SmoothDampAngle(creature.Angle(), toySnapPosition->Angle(), smoothAngleVelocity, smoothTime));
      if (jumpTime >= 1) {
        // The last step may carry jumpTime past 1 and the height past its end; the snap puts the
        // creature exactly in place.
        SnapAnimal();
        jumpState = AnimalJumpState::End;
      }
      break;
    }
    default:
      animal->AnimationList().Actions()->PlayAnimation(animal->Animations().Idle(), true);
      state = ToyState::Equipped;
      DrawTajectory();
      trajectoryObj->SetActive(true);
      break;
  }
}

void BasketballCannon::AimStep() {
  GameObject& barrel = *pivotRotTransform;
  float angle = barrel.LocalAngle();
  if (controlType == ControllType::UserButtonClick) {
    if (TouchConcluded() || Input::KeyWentDown(KeyCode::Space)) {
      activeTouch = nullptr;
      return EndRemove();
    }
    lerpTimer += Time::Delta();
    // At 8 seconds the swing is back at its low end, so restarting the clock doesn't make the
    // barrel jump. It passes -30 at 2 seconds and reaches -10 at 4.
    if (lerpTimer > SWING_CLOCK) lerpTimer = 0;
    angle = Math::PingPong(lerpTimer * SWING_RATE, 1) * SWING_RANGE + SWING_LOW;
  } else if (dragging) {
    if (!activeTouch || TouchConcluded()) {
      dragging = false;
      activeTouch = nullptr;
      return EndRemove();
    }
    const Vec2 reach = glm::clamp(Vec2(activeTouch->pos - barrel.Position()), Vec2(-AIM_REACH), Vec2(AIM_REACH));
    // The barrel points up at angle 0, while a reach straight up measures 90 degrees, hence the
    // shift.
    const float aim = Math::AngleOf(reach) - 90;
    angle = ClampAngle(Math::SmoothDampAngle(angle, aim, rotationVelocity, smoothTime), MIN_ANGLE, MAX_ANGLE);
  } else {
    return DrawTajectory();
  }
  barrel.SetLocalEulerAngles({0, 0, angle});
  // Comes after the turn, so that the creature and the dots are placed from the new angle.
  SnapAnimal();
  DrawTajectory();
}

void BasketballCannon::SnapAnimal() {
  if (!animal) return;
  animal->Object().SetPosition(toySnapPosition->Position());
  animal->Object().SetRotation(toySnapPosition->Rotation());
}

void BasketballCannon::DrawTajectory() {
  const std::vector<Vec3> dots =
      Trajectory(pivotRotTransform->Position(), pivotRotTransform->Up(), shootForce, Physics::Gravity());
  for (size_t i = 0; i < dots.size(); ++i) {
    const size_t index = i + 2;
    if (index >= trajectoryPoints.size()) break;
    trajectoryPoints[index]->SetPosition(dots[i]);
    trajectoryPoints[index]->SetLocalScale(DOT_SCALE);
  }
}

void BasketballCannon::EndRemove() {
  if (shootFx) Instantiate(shootFx, {.parent = toySnapPosition});
  if (state != ToyState::Equipped || !animal) return;
  if (recoil) recoil->Play("Shoot");
  cameraShake->Shake(shakeTime);
  trajectoryObj->SetActive(false);
  state = ToyState::Empty;

  BasketballPlayer& flier = *animal;
  // The cannon is emptied before ShootFromCannon, whose event may lead a listener to load the next
  // creature at once; clearing it afterwards would drop that one. The reference flier keeps hold
  // of the one being shot.
  animal = nullptr;
  flier.Object().SetRotation(Math::NO_ROTATION);
  flier.ShootFromCannon();
  GameObject& barrel = *pivotRotTransform;
  if (barrel.LocalAngle() == 0) barrel.SetLocalEulerAngles({0, 0, SMALLEST_ANGLE});
  Rigidbody& body = flier.RigidBody();
  body.SetUseGravity(true);
  body.SetKinematic(false);
  // Set after the body stops being kinematic, so physics carries the speed on, and after the nudge
  // off zero, so the shot uses the final angle.
  body.SetVelocity(barrel.Up() * shootForce);
  PlaySoundOfKind(MainRoomToysSounds::CannonShoot);
  if (cannonShotFX) {
    const Vec3 mouth = toySnapPosition->Position();
    Instantiate(cannonShotFX, {.position = Vec3(mouth.x, mouth.y, SHOT_FX_Z)});
  }
}
