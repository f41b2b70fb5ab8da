/*
 * Switches the toy's animation, its particles and the singing loop together: on when the creature
 * has settled in, off as soon as a removal begins.
 */
#include "game/toys/microphone/ToyMicrophone.h"

#include "engine/effects/ParticleSystem.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/framework/ToyAnimationLists.h"

REGISTER(ToyMicrophone)

void ToyMicrophone::Init() {
  SpineToyBase::Init();
  animController = animList->Init();
  // Needs animController, so it follows animList->Init(); it also puts the toy into its idle loop.
  StopToyAnimation();
}

void ToyMicrophone::EndEquip() {
  SettleIn();
  animal->ResetTracks();
  animal->PlayAnimation(Anims().sing, true);
  BeginToyAnimation();
}

void ToyMicrophone::BeginRemove() {
  StopToyAnimation();
  SpineToyBase::BeginRemove();
}

void ToyMicrophone::TryForceRemove() {
  // BeginRemove is passed over here, so the effects have to be stopped separately.
  StopToyAnimation();
  EndRemove();
}

void ToyMicrophone::BeginToyAnimation() {
  animController->PlayAnimation(animList->active, true);
  particles->Play();
  singingSource.Play(*animal, AnimalSounds::AnimalSinging, {.ignoreSceneTransitionMuting = true});
}

void ToyMicrophone::StopToyAnimation() {
  animController->PlayAnimation(animList->idle, true);
  particles->Stop();
  singingSource.Stop();
}
