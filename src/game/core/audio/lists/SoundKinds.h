#pragma once

#include "engine/base/Enum.h"

// Code names a sound by its kind, never by its file. content/audio/lists/ gives each kind its clips.

// The creatures' voices and doings.
NAMED_ENUM(AnimalSounds, AnimalConversation, AnimalInLove, AnimalHappy, AnimalPickup, AnimalDrop, AnimalJump,
           AnimalBirthday, EggCrack, EggHatch, AnimalChewing, BabyEating, AnimalThrown, AnimalInBallPit, AnimalPoop,
           AnimalYaaYY, AnimalOuch, AnimalDropOnBed, AnimalNote, AnimalEggAppear, AnimalEggJump, AnimalSinging,
           AnimalSleeping, AnimalSigh, AnimalLaugh, AnimalFoodEat01, AnimalFoodEat02, AnimalFoodCleaning,
           AnimalFoodBurp, AnimalFoodCold, AnimalFoodHot, AnimalFoodGross, AnimalFoodSour, AnimalFoodTasty01,
           AnimalFoodTasty02, BowlKick, RollDown)

// The interface.
NAMED_ENUM(UISounds, ButtonClick, ButtonExit, ClickAndScroll, Buy, EarnCoin, NotEnough, Pop)

// Handling things.
NAMED_ENUM(InteractionSounds, PickUpWetTrash, PickUpPaperTrash, PouringPetFood, PickAnObject, BoxOpen, GiftAppear,
           HatTakeOff, BoxRattle, CoinPickUp, BoxDrop, BalloonPop)

// The main room's toys, the portal and the door.
NAMED_ENUM(MainRoomToysSounds, TrampolineHit, CannonShoot, TreadmillTurnOn, TreadmillPreLoop, TreadmillBreakdown,
           TreadmillRun, TreadmillShake, RockingHorseBack, RockingHorseForth, BallHit, Plane, SkateboardRide,
           SkateboardJump, SeesawSwings, SqueakyToy, MachineApprove, MachineNegative, MachineClick, MachineWorking,
           BallPitWalk, ToySwingLeft, ToySwingRight, ToyTunnel, ToyCarousel, ToySlideRoll, PortalOpen, PortalIdle,
           PortalBoxUp, PortalBoxDown, DemaskingMachine, RoomDoorLocked, RoomDoorUnlock, RoomDoorIdleUnlocked,
           SlideDown)

// The toys of the second room and the beach.
NAMED_ENUM(SecondRoomToysSounds, OctopusJump, VacuumCleanerON, VacuumCleanerActive, KitchenCooking, KitchenLidOpen,
           KitchenLidClose, KitchenLidOpenSmoke, KitchenTurnActive, KitchenTurnInactive, OvenOpen, OvenClose,
           CabinetLeftOpen, CabinetLeftClose, CabinetRightOpen, CabinetRightClose, SmoothieMakerButton,
           SmoothieMakerBlending, SmoothieMakerFilling, WashingMachineOpen, WashingMachineClose, WashingMachineStart,
           WashingMachineComplete, WashingMachineAddClothes, WashingMachineWorking, WashingMachineWorkingIntense,
           MermaidBedOpen, ToiletOpen, ToiletClose, ToiletNewspaper, ToiletFlush, BathSplashIn, BathSplashOut,
           BathShower, BathBubbles, BathSplashes, ClothesBasketAppear, ClothesBasketDisappear, ClothesBasketEmptying,
           SmoothieMakerFruitAppear, SmoothieMakerFruitPlaced, SmoothieMakerDrink, TeaTableDrink, TeaTablePutDownCup,
           TeaTablePickUpCup, TeaTablePotJump, BeachDressUpOpen, BeachDressUpClose, BeachPalmToySlide,
           IceCreamToyAmbience, IceCreamToyFoodAppear, IceCreamToyFoodHide, IceCreamToyFoodInHands, IceCreamToyFoodEat,
           BeachFenceUnlocked)

// Mini-games and creative activities.
NAMED_ENUM(MinigameSounds, JumpPlatform, WoodBoardhit, BasketBallWin, BasketBallNet, BasketballHitRim, JumperWin,
           JumperFallDown, DecorateRemoveItem, DrawLoop, EraseLoop, PaintBucket, GroundBreak, JumperTrampoline,
           JumperRocketStart, JumperRocketEnd, JumperRocketEngine, BasketballReferee, BasketbalCheerleaderThrow,
           BasketballCheerleaderIdle, BasketballCheer)
