/*
 * Turns one touch into aiming and firing. A touch on the loaded cannon starts a drag, each update
 * then swings the barrel towards the finger with the creature snapped along, and the end of the
 * touch calls EndRemove, which is the shot.
 */
#include "game/toys/cannon/ToyCannon.h"

#include "engine/animation/Animator.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ToyCannon)

namespace {

// From the barrel's pivot.
constexpr Vec2 MIN_AIM{-1, 0.8f};
constexpr Vec2 MAX_AIM{0.4f, 5};
// A shot never goes quite straight up, and comes down in front of the toys.
constexpr float SMALLEST_ANGLE = 0.5f;
constexpr float PUSH_TO_THE_FRONT = 2;

}  // namespace

void ToyCannon::OnTouch(const SharedTouch& touch) {
  ToyBase::OnTouch(touch);
  if (animal && !RoomBase::Instance().CameraMovement().IsDragging()) dragging = true;
}

void ToyCannon::BeginEquip(AnimalBehaviour& obj) {
  ToyBase::BeginEquip(obj);
  CarryAnimal(Object());
  dragging = false;
}

void ToyCannon::EndEquip() {
  ToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
  if (animator) animator->Play("Load");
}

void ToyCannon::EquipedUpdate() {
  if (dragging) {
    // Returns at once, as the shot gives the creature away and SnapAnimal must not follow it.
    if (!activeTouch || TouchConcluded()) return EndRemove();
    Aim(activeTouch->pos);
  }
  SnapAnimal();
}

void ToyCannon::Aim(Vec2 finger) {
  GameObject& barrel = *pivotRotTransform;
  // The height stays at 0.8 or more, so the barrel cannot point down. A finger 2 to the right and
  // 1 up becomes (0.4, 1), about 22 degrees right of straight up.
  const Vec2 aim = glm::clamp(finger - Vec2(barrel.Position()), MIN_AIM, MAX_AIM);
  const float angle = Math::AngleOf(aim) - Math::AngleOf(Math::UP);
  barrel.SetAngle(Math::SmoothDampAngle(barrel.Angle(), angle, rotationVelocity, smoothTime));
}

void ToyCannon::EndRemove() {
  dragging = false;
  if (shootFx) Instantiate(shootFx, {.parent = SnapPoint()});
  if (animator) animator->Play("Shoot");
  SoundController::Instance().PlayMainRoomToySound(MainRoomToysSounds::CannonShoot);

  GameObject& barrel = *pivotRotTransform;
  if (barrel.Angle() == 0) barrel.SetAngle(SMALLEST_ANGLE);
  const Ref<AnimalBehaviour> flyer = ReleaseAnimal();
  flyer->SetState(AnimalState::MidAir);
  flyer->EnableRagdoll();
  // The shot follows the barrel's present angle, which may still lag behind the finger because Aim
  // turns it smoothly.
  flyer->RigidBody().AddForce(barrel.Up() * shootForce - Math::FORWARD * PUSH_TO_THE_FRONT, ForceMode::Impulse);
}
