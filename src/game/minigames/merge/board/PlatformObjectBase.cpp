/*
 * Plays the particle bursts of the things on the merge board; a tap burst starts all its systems,
 * even those still playing, and adds a sound.
 */
#include "game/minigames/merge/board/PlatformObjectBase.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "game/core/audio/SoundController.h"

namespace MiniGames::Merge {

REGISTER(MergeObjectParticles)
REGISTER(PlatformObjectBase)
REGISTER(PlatformAnimalBase)

void MergeObjectParticles::PlayParticles(bool forced) {
  for (const Ref<ParticleSystem>& system : particlesSystems) {
    if (!forced && system->IsPlaying()) continue;
    system->Object().SetActive(true);
    system->Play();
  }
}

void PlatformObjectBase::PlayTapParticles() {
  // The sound belongs to the burst, so an object without tap particles stays silent too.
  if (!tapParticles) return;
  tapParticles->PlayParticles(true);
  SoundController::Instance().PlayInteractionSound(InteractionSounds::GiftAppear, {.volume = 0.5f});
}

}  // namespace MiniGames::Merge
