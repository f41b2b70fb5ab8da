#pragma once

#include "engine/scene/Component.h"
#include "game/creatures/adult/AnimalPod.h"

class AnimalBehaviour;
class Collider2D;
class MachineToy;

// A machine's place for one adult, on the object whose 2D box takes the drop. It stays shut from the drop until the
// creature is back on the floor.
class MachinePod : public Component, public AnimalPod {
 public:
  // Empty again from the moment it is told to hop out.
  Ref<AnimalBehaviour> Animal() const { return isLeaving ? nullptr : animal; }
  bool IsOccupied() const { return isOccupied; }
  // Whether it is free, and the creature an adult that was let go over it.
  bool Accepts(const AnimalBehaviour& candidate, const GameObject& area) const;
  // Whether its creature has been lifted out, or has left the room, so that it is time for Release.
  bool IsAbandoned() const;

  void Put(AnimalBehaviour& newcomer);
  // The creature is pleased for `delay` seconds, crouches, and jumps to the floor in `flightTime`.
  void HopOut(float delay, float flightTime);
  // At once, wherever it is.
  void Release();

  Vec3 SnapPosition() const override;
  bool IsSealed() const override;
  bool AnimalCanBeTeleportedOut() const override;
  void ForceAnimalOut() override;
  void Reopen() override;

  // Only for a hop.
  Event<> tookOff;

 private:
  Routine RemoveAnimalRoutine(float delay, float flightTime);

  Ref<Collider2D> boxCol;
  Ref<GameObject> podSnap;
  Ref<MachineToy> machine;

  Ref<AnimalBehaviour> animal;
  RoutineHandle hop;
  bool isOccupied = false;
  bool isLeaving = false;
  DESIGNER_FIELDS(MachinePod, Component, boxCol, podSnap, machine)
  SHOWN_STATE(isOccupied, isLeaving)
};
