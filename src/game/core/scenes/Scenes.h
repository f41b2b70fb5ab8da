#pragma once

#include "engine/base/Enum.h"

// A member's name is its scene's name, and its value the scene's index.
NAMED_ENUM(Scenes, None = -1, QuobblixIntro, MainRoom, Jumper, Drawing, Basketball, Masks, JumperPortal, FoodGameMap,
           FastFood, Diner, Restaurant, DressUp, MakeUp, LoadingScene, SecondRoom, MergeMinigame, IntroScene,
           BeachDressUp, SwipeAndShootGame, FlyingLevelSelect, FlyingGame, CatRoom)
