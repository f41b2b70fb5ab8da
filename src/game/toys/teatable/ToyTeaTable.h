#pragma once

#include <vector>

#include "game/toys/framework/UnlockableItem.h"

class Animator;
class ParticleSystem;
class TeaTableSeat;

// A table with seats, each a toy of its own, and a teapot that hops and steams while anybody sits there.
class ToyTeaTable : public UnlockableItem {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& /*touch*/) override {}
  void OnAnimalDropped(AnimalBehaviour& dropped, GameObject& area) override;

  void OnAnimalSit();
  void ClearTable();
  int OcuppiedSeats() const;
  // The seat whose creature has the word; empty while nobody has.
  Ref<TeaTableSeat> TalkingAnimal() const { return talkingAnimal; }
  void SetTalkingAnimal(Ref<TeaTableSeat> seat) { talkingAnimal = seat; }

 private:
  Routine TeapotIdleAnimHandle();

  std::vector<Ref<TeaTableSeat>> tableSeats;
  Ref<Animator> teapotAnimator;
  Ref<GameObject> teapot;
  Ref<GameObject> glass;
  Ref<ParticleSystem> teapotParticlesBurst;
  Ref<ParticleSystem> teapotParticlesContinous;

  RoutineHandle teapotAnimRoutine;
  Ref<TeaTableSeat> talkingAnimal;
  SHOWN_STATE(OcuppiedSeats(), talkingAnimal)
  DESIGNER_ACTIONS(&ToyTeaTable::ClearTable)
  DESIGNER_FIELDS(ToyTeaTable, UnlockableItem, tableSeats, teapotAnimator, teapot, glass, teapotParticlesBurst,
                  teapotParticlesContinous)
};
