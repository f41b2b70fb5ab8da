#pragma once

#include "engine/base/Enum.h"

// What a creature is doing. Running, Sleeping and PhysicsTakeOver belong to the cat room's creatures.
NAMED_ENUM(AnimalState, None, Walking, Running, Waiting, Dragging, GetBackUp, Talking, InToy, Eating, InPod, Sleeping,
           PhysicsTakeOver, MidAir, ShowAffection, Pooping, InBed, WaitingForFood, StopForFood, Dizzy, Teleported,
           Hungry)

// In the air with nothing holding it: thrown, dropped, shot or come through the portal.
inline bool IsFalling(AnimalState state) {
  return state == AnimalState::GetBackUp || state == AnimalState::MidAir || state == AnimalState::Teleported;
}

// How a finger last let go of it.
NAMED_ENUM(InteractionTypes, None, StrongSwipe, Drop)

// The phases of a jump into or out of something. In Neutral the jump stands still.
NAMED_ENUM(AnimalJumpState, Start, InAir, End, Neutral)

NAMED_ENUM(AnimalBedState, Empty, Equipping, Equipped, Removing, Removed)

// How a creature came to a bed.
struct BedSeatData {
  int seat = 0;
  bool showTimer = true;
  bool enterOnCollision = false;  // It walked in by itself.
};
