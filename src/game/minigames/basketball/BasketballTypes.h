#pragma once

#include "engine/base/Enum.h"
#include "engine/reflect/Fields.h"

NAMED_ENUM(BasketballGameState, Init, Intro, Gameplay, LevelTransition, Win, Lose, Exit)
NAMED_ENUM(RewardType, Coin, Gift, Star)
NAMED_ENUM(BasketPosition, Top, Middle, Bottom)
// Every level plays with the large basket.
NAMED_ENUM(BasketSize, Small, Medium, Large)
NAMED_ENUM(BasketMovement, None, VerticalSlow, VerticalFast, HorizontalSlow, HorizontalFast)

// How the child shoots: by dragging the barrel round, or by letting go while it swings by itself.
NAMED_ENUM(ControllType, UserRotateCannon, UserButtonClick)
NAMED_ENUM(BasketballAnimalState, Init, Ready, MoveToTarget, InAir, RemoveFromScreen, AddToRow, Removed, MoveOffScreen)

// One level of the table: where the basket hangs, how it moves, and what lies in its net.
struct LevelData {
  int level = 0;  // For the designer's eyes.
  int coinValue = 0;
  RewardType rewardType = RewardType::Coin;
  BasketPosition basketPosition = BasketPosition::Middle;
  BasketSize basketSize = BasketSize::Large;
  BasketMovement basketMovement = BasketMovement::None;
  RECORD_FIELDS(level, coinValue, rewardType, basketPosition, basketSize, basketMovement)
};
