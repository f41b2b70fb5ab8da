#pragma once

#include "engine/assets/Resource.h"

// Every coin amount, price and factor of the game. There is one such table, shared by whatever pays or charges.
class RewardsData : public Resource {
 public:
  // Paid into the coin box.
  int giftBoxNoAdsCoins = 0;  // For the first adult, and for coming back after an hour.
  int jumperFinishBonusCoins = 0;
  int newPaintingFinishBonusCoins = 0;
  int basketballTrophyObtainBonusCoins = 0;
  int firstMaskCreateBonusCoins = 0;
  int firstDressUpBonusCoins = 0;
  int firstMakeUpBonusCoins = 0;
  int foodLevelCompleteBonusCoins = 0;
  int masterChefBonusCoins = 0;  // In place of the above, for the level that completes every restaurant.
  int mergeFinishBonusCoins = 0;
  int swipeEndlessModeRewardCoins = 0;
  int flyingBonusCoins = 10;

  // Paid at once.
  int watchAdCoins = 0;
  int eggHatchRewardCoins = 0;

  int rewindCost = 0;  // To go on with a lost level.
  int drawingCost = 0;
  int washingSkipCost = 0;

  float jumperNoAdsBonusCoinsSpawnCof = 0;  // The chance of a coin, before the level lowers it.
  float jumperNoAdsCoinsMultiplier = 0;
  float basketballNoAdsCoinsMultiplier = 0;
  float foodNoAdsCoinsMultiplier = 0;
  float mergeNoAdsCoinsMultiplier = 0;  // The least that one gain pays.
  float swipeEndlessModeAdProgressIncrease = 2;

  DESIGNER_FIELDS(RewardsData, Resource, giftBoxNoAdsCoins, watchAdCoins, jumperFinishBonusCoins,
                  newPaintingFinishBonusCoins, basketballTrophyObtainBonusCoins, firstMaskCreateBonusCoins,
                  eggHatchRewardCoins, firstDressUpBonusCoins, firstMakeUpBonusCoins, foodLevelCompleteBonusCoins,
                  masterChefBonusCoins, mergeFinishBonusCoins, swipeEndlessModeRewardCoins, flyingBonusCoins,
                  rewindCost, drawingCost, washingSkipCost, jumperNoAdsBonusCoinsSpawnCof, jumperNoAdsCoinsMultiplier,
                  basketballNoAdsCoinsMultiplier, foodNoAdsCoinsMultiplier, mergeNoAdsCoinsMultiplier,
                  swipeEndlessModeAdProgressIncrease)
};
