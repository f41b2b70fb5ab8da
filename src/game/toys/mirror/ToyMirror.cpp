/*
 * Plays random idles while the mirror waits, then leads from a seated creature to the make-up
 * scene. BeginEquip ends the idle routine and turns off camera movement and input; EndEquip turns
 * them on again, notes the kind of creature and asks for the scene. Separate tracks let the lights
 * change without disturbing the other animations.
 */
#include "game/toys/mirror/ToyMirror.h"

#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/InputManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(ToyMirror)

namespace {

void SetRoomInputEnabled(bool isOn) {
  RoomBase::Instance().CameraMovement().SetEnabled(isOn);
  InputManager::Instance().SetEnabled(isOn);
}

}  // namespace

void ToyMirror::Init() {
  SpineToyBase::Init();
  // Init may come while an earlier routine is running, and two of them would fight over the same
  // tracks.
  idleAnimationRoutine.Stop();
  idleAnimationRoutine = StartRoutine(PlayToyIdles());
}

void ToyMirror::OnDisable() {
  SpineToyBase::OnDisable();
  idleAnimationRoutine.Stop();
}

void ToyMirror::OnTouch(const SharedTouch& touch) {
  // Once a creature is on its way or seated, touches are dropped.
  if (State() == ToyState::Empty) SpineToyBase::OnTouch(touch);
}

Routine ToyMirror::PlayToyIdles() {
  while (true) {
    const AnimationRef& idle = Random::Pick(idleAnimations);
    const AnimationRef& blink = Random::Pick(lightsBlinkAnimations);
    skeletonAnimation->Play(idle, false, Normal);
    skeletonAnimation->Play(blink, false, Lights);
    skeletonAnimation->State().AddAnimation(Lights, blink, false);
    // After two blinks the lights stay off until the idle has run its length and the next round
    // begins.
    skeletonAnimation->State().AddAnimation(Lights, lightsOffAnimation, true);
    co_await Seconds(idle.Duration());
  }
}

void ToyMirror::BeginEquip(AnimalBehaviour& obj) {
  idleAnimationRoutine.Stop();
  skeletonAnimation->Play(Random::Pick(lightsSitAnimation), true, Lights);
  SetRoomInputEnabled(false);
  SpineToyBase::BeginEquip(obj);
}

void ToyMirror::JumpEnded() { skeletonAnimation->Play(sitAnimation, true, Sit); }

void ToyMirror::EndEquip() {
  skeletonAnimation->Play(sitIdleAnimation, true, Normal);
  const AnimalTypes kind = animal->AnimalType();
  TempDataManager::Instance().SelectedAnimalForActivity = kind;
  SetRoomInputEnabled(true);
  AnimalSkinsManager::Instance().SetSkinToKeepLoaded(kind);
  RoomBase::Instance().ToScene(Scenes::MakeUp);
  SpineToyBase::EndEquip();
  animal->PlayAnimation(Anims().sit, true);
}
