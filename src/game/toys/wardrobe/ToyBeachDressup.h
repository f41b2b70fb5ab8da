#pragma once

#include "game/creatures/animation/SpineAni.h"
#include "game/toys/wardrobe/WardrobeToyBase.h"

// The changing tent on the beach: it draws its curtains round a creature.
class ToyBeachDressup : public WardrobeToyBase {
 public:
  // Opens it with a flourish, unless it is open already.
  void OnUnlock();

 private:
  void OnStart() override;
  void EndEquip() override;
  Routine LoadSceneDelayed(float delay);

  AnimationRef openIdle;
  AnimationRef unlock;
  AnimationRef close;
  bool unlocked = false;
  DESIGNER_FIELDS(ToyBeachDressup, WardrobeToyBase, openIdle, unlock, close)
};
