#pragma once

#include <deque>
#include <vector>

#include "game/minigames/restaurant/FoodLevelData.h"

namespace MiniGames::Food {

// What one customer wants, what is still missing of it, and what it pays.
class Order {
 public:
  static constexpr float HUNGER_TIMER_REDUCTION = 0.14f;  // Patience lost or gained for each step of difficulty.

  // `levelOrderNumber` is the order's place in its level, from 1, also when a rewind replays only some.
  Order(const FoodLevelData& levelData, std::deque<Asset<IngredientData>> ingredients,
        std::vector<Asset<IngredientData>> drinks, const OrderLevelData& orderLevelData, bool isRewardReduced,
        float coinsMultiplier, int failedLevelsCount, int levelOrderNumber = 0);

  // True when it was the right next item, which is then no longer missing. A mistake lowers the reward.
  bool TryFillOrder(const IngredientData& ingredient);
  bool IsCompleted() const { return ingredients.empty() && drinks.empty(); }
  int Reward() const;
  // One mistake's or hint's cost; the first also loses the perfect bonus.
  void ReduceReward();
  void UpdateRewardBasedOnCompleteTime(bool isQuarterLeft, bool isHalfLeft);
  // The patience for what is left, after a right item.
  float GetWaitTime() const;
  // How long the bubble stays for what is left.
  float GetHintTime() const { return hintTime * static_cast<float>(Missing()); }
  std::vector<Asset<IngredientData>> GetIngredients() const { return {ingredients.begin(), ingredients.end()}; }
  const std::vector<Asset<IngredientData>>& GetDrinks() const { return drinks; }

  float WaitTime() const { return waitTime; }
  float BetweenHintTime() const { return betweenHintTime; }
  ::FoodType FoodType() const { return foodType; }
  int LevelOrderNumber() const { return levelOrderNumber; }
  int IngredientsCount() const { return ingredientsCount; }
  bool Failed() const { return failed; }
  float RawReward() const { return reward; }

 private:
  int Missing() const { return static_cast<int>(ingredients.size() + drinks.size()); }

  float waitTime = 0;
  float betweenHintTime = 0;
  ::FoodType foodType = ::FoodType::Burger;
  int ingredientsCount = 0;
  float reward = 0;
  float bonusReward = 0;
  float hintTime = 0;
  float reduceAmount = 0;
  float halfTimeMultiplr = 1;
  float coinsMultiplier = 1;
  float quarterTimeMultiplr = 1;
  bool failed = false;
  int levelOrderNumber = 0;
  std::deque<Asset<IngredientData>> ingredients;
  std::vector<Asset<IngredientData>> drinks;
};

// The orders of one play, in level order. With `replayed` given (a rewind), only those level orders, counted from 1.
std::deque<Order> CreateOrders(const FoodLevelData& level, bool isRewardReduced, float coinsMultiplier,
                               int failedLevels, int maxSameFillsInRow, const std::vector<int>& replayed);

// The difficulty counter lies between these; more is less patience.
inline constexpr int MAX_FAILED_LEVELS = 3;
// A saved counter out of range is brought into it.
int ReadFailedLevels(int saved);
// After a play: what is saved, and what the running play keeps.
struct Difficulty {
  int saved, kept;
};
Difficulty FailedLevelsAfter(int failedLevels, bool won);
// A full play needs the level's share of its orders, a rewind that share of the replayed ones.
bool IsWon(const FoodLevelData& level, int successfullyServed, const std::vector<int>& replayed);

}  // namespace MiniGames::Food
