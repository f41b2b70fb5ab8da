#pragma once

#include "game/creatures/AnimalTypes.h"

// The result of one play of a mini-game, for its win or lose popup.
struct RewardData {
  int score = 0;
  int highscore = 0;  // or the goal, where the score is shown over a goal
  int coinsCollected = 0;
  int consumables = 0;
  int totalConsumables = 0;
  AnimalTypes skinName = AnimalTypes::None;  // the creature that the popup shows
};
