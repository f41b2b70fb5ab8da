#pragma once

#include "engine/base/Enum.h"

// The toys, by how they are earned. The names of the first two families are saved keys; in the other three a toy's
// value is the level that earns it, and the index of its gift and of its saved flag.

// By the number of adults.
NAMED_ENUM(ToyUnlockedByAnimalType, WardrobeUnlocked, MakeUpUnlocked, MatchingMachine)

// By a rule of the room.
NAMED_ENUM(SpecialUnlockableItems, DemaskingMachine, PortalToy, ChristmasTree, MermaidBed, KitchenDoor, Kitchen, Easel,
           BeachBed, BeachWardrobe, BeachFence, CatRoom)

// For the main room, from the jumper game. The last is a special item now, and has no record here.
NAMED_ENUM(UnlockableItemType, Bed1, Trampoline, RockingHorse, Cannon, BallPit, Tunnel, Bed2, Skate, Bed3, Treadmill,
           Microphone, Plane, Slide, Bed4, Drums, FerrisWheel, Bed5, Ball, Seesaw, DemaskingMachine)

// For the second room, from the merge game.
NAMED_ENUM(SecondRoomUnlockableItemType, VacuumCleaner, Octopus, TeaTable, SmoothieMaker, WashingMachine, Toilet, Bath)

NAMED_ENUM(BeachUnlockableItemType, IceCreamTable, TrampolineFloater, CactusFloater, MushroomShower, WatermelonFloater,
           PoolSlide, PalmSlide)
