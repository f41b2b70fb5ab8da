#pragma once

#include "game/toys/slides/ToySlide.h"

class BeachPoolParticlesManager;

// A creature climbs the palm, slides down towards the child, and leaps into the pool. On the way the snap point's
// scale stands in for its depth. The animator's climb leads on to its slide by itself.
class ToyPalmSlide : public ToySlide {
 public:
  void Init() override;
  void BeginRemove() override;

 private:
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void Removing() override;
  void EndRemove() override;
  float SlideAnimationDuration() const override;

  Routine PlaySlideDownSequence();
  // Undoes all that the climb began; may be called twice.
  void LeavePalm();

  std::string climbAnimation;
  Ref<BeachPoolParticlesManager> particles;

  RoutineHandle palmSlideRoutine;
  float leapScale = 1;
  DESIGNER_FIELDS(ToyPalmSlide, ToySlide, climbAnimation, particles)
};
