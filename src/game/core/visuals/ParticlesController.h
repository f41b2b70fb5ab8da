#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

// Plays several particle systems as one effect. With `disableOnComplete` its object is switched off once the longest
// of their durations has passed, and so also in its first frame if it was never played. That takes the live particles
// with it: let a duration cover their lifetime.
class ParticlesController : public Component {
 public:
  // Switches its object on first.
  void Play();
  // The countdown goes on.
  void Stop();
  bool IsAnyPlaying() const;
  int GetParticlesCount() const;
  const std::vector<Ref<ParticleSystem>>& Particles() const { return particles; }

 protected:
  void OnLoaded() override;
  void OnUpdate() override;

 private:
  std::vector<Ref<ParticleSystem>> particles;  // None given: all on and below its object.
  bool disableOnComplete = true;
  float duration = 0;

  SHOWN_STATE(IsAnyPlaying())
  DESIGNER_ACTIONS(&ParticlesController::Play, &ParticlesController::Stop)
  DESIGNER_FIELDS(ParticlesController, Component, particles, disableOnComplete)
};
