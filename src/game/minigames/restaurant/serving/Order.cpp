/*
 * Builds a level's orders at random within its rules, and tracks what each order still lacks and
 * what it will pay. CreateOrders fills a plate and perhaps a drink per slot, and the Order takes
 * its reward and waiting time from their number. TryFillOrder then removes served ingredients and
 * lowers the reward for wrong ones. The last functions judge the play and move the failed levels
 * count that feeds the next waiting times.
 */
#include "game/minigames/restaurant/serving/Order.h"

#include <algorithm>
#include <cmath>

#include "engine/base/maths/Random.h"

namespace MiniGames::Food {

Order::Order(const FoodLevelData& levelData, std::deque<Asset<IngredientData>> ingredients_,
             std::vector<Asset<IngredientData>> drinks_, const OrderLevelData& orderLevelData, bool isRewardReduced,
             float coinsMultiplier_, int failedLevelsCount, int levelOrderNumber_)
    : levelOrderNumber(levelOrderNumber_), ingredients(std::move(ingredients_)), drinks(std::move(drinks_)) {
  // Taken before anything is served, as GetWaitTime divides by the full count.
  ingredientsCount = Missing();
  foodType = levelData.Food().Type();
  bonusReward = levelData.PerfectBonusCoins();
  reduceAmount = levelData.CoinsReducePerFail();
  quarterTimeMultiplr = levelData.QuarterTimeReachedMultiplier();
  halfTimeMultiplr = levelData.HalfTimeReachedMultiplier();
  // A bonus of 5 and 2 coins for each of 4 ingredients give 13; a reduced reward would be 6.5.
  reward = levelData.PerfectBonusCoins() + levelData.CoinsPerIngredient() * static_cast<float>(ingredientsCount);
  if (isRewardReduced) {
    reward = std::max(reward * 0.5f, 1.f);
    reduceAmount *= 0.5f;
  }
  const float base = orderLevelData.hungerTimeMultiplier * static_cast<float>(ingredientsCount);
  // With a multiplier of 5 and 4 ingredients the base is 20 seconds. Each failed level adds 20 *
  // HUNGER_TIMER_REDUCTION, and a negative count turns the sign round.
  waitTime = base + base * static_cast<float>(failedLevelsCount) * HUNGER_TIMER_REDUCTION;
  hintTime = orderLevelData.hintShowTimeMultiplier;
  betweenHintTime = orderLevelData.timeBetweenIngredientHints;
  coinsMultiplier = coinsMultiplier_;
}

bool Order::TryFillOrder(const IngredientData& ingredient) {
  // Drinks are accepted in any order, while the plate takes only its front ingredient. Once no
  // drink is left to serve, another one is compared with the plate like any ingredient.
  if (ingredient.Type() == FoodIngredientType::Drink && !drinks.empty()) {
    const auto found =
        std::ranges::find_if(drinks, [&](const auto& drink) { return drink->Name() == ingredient.Name(); });
    if (found == drinks.end()) {
      ReduceReward();
      return false;
    }
    drinks.erase(found);
    return true;
  }
  if (!ingredients.empty() && ingredients.front()->Name() == ingredient.Name()) {
    ingredients.pop_front();
    return true;
  }
  ReduceReward();
  return false;
}

// Each mistake costs reduceAmount, and the first also costs the perfect bonus. From 13, with 1 per
// mistake and a bonus of 5, the first leaves 7 and the second 6.
void Order::ReduceReward() {
  reward = std::max(0.f, reward - reduceAmount);
  if (failed) return;
  reward = std::max(0.f, reward - bonusReward);
  failed = true;
}

void Order::UpdateRewardBasedOnCompleteTime(bool isQuarterLeft, bool isHalfLeft) {
  // The quarter mark is tested first, since an order past it is past half as well, and only one
  // multiplier may apply.
  if (isQuarterLeft) {
    reward = std::trunc(reward * quarterTimeMultiplr);
  } else if (isHalfLeft) {
    reward = std::trunc(reward * halfTimeMultiplr);
  }
}

// In the default rounding mode halves go to the even number: 2.5 pays 2 and 3.5 pays 4.
int Order::Reward() const { return static_cast<int>(std::nearbyint(reward * coinsMultiplier)); }

float Order::GetWaitTime() const {
  const float missing = static_cast<float>(Missing());
  // Half the wait is fixed and half follows what is missing: of 20 seconds with 1 of 4 ingredients
  // missing, (20 + 5) * 0.5 = 12.5 remain.
  return (waitTime + waitTime * missing / static_cast<float>(ingredientsCount)) * 0.5f;
}

std::deque<Order> CreateOrders(const FoodLevelData& level, bool isRewardReduced, float coinsMultiplier,
                               int failedLevels, int maxSameFillsInRow, const std::vector<int>& replayed) {
  const FoodData& dish = level.Food();
  const int capacity = dish.PlacementCapacity();
  std::deque<Order> orders;
  for (int slot = 0; slot < static_cast<int>(level.Orders().size()); ++slot) {
    // Replayed slots are numbered from 1, and an empty list builds every slot.
    if (!replayed.empty() && std::ranges::find(replayed, slot + 1) == replayed.end()) continue;
    const OrderLevelData& orderData = level.Orders()[slot];
    const int size = orderData.fillIngredientsCount;
    const int room = dish.IsHorizontalPlacement() ? capacity : size;

    std::vector<Asset<IngredientData>> drinks;
    // An order larger than a horizontal dish's capacity must move something off the plate, so it
    // gets a drink for certain, and below a base too. Otherwise both are left to chance.
    if (room < size || (!level.AvailableDrinks.empty() && Random::Range(0, 2) == 1)) {
      drinks.push_back(Random::Pick(level.AvailableDrinks));
    }
    std::deque<Asset<IngredientData>> plate;
    Asset<IngredientData> previousFill;
    if (dish.UseFirstFillAsBase()) {
      previousFill = level.AvailableFills.front();
      plate.push_back(previousFill);
    } else if (!level.AvailableBottoms.empty()) {
      plate.push_back(Random::Pick(level.AvailableBottoms));
    }
    // The drink, the base and each top after the first take the place of a fill. Size 5 with a
    // drink, a base and 3 tops leaves 5 - 1 - 1 - 2 = 1 fill. The bottom, or the first fill used
    // as base, comes on top of the size.
    int fills = size - static_cast<int>(drinks.size());
    if (room < size || (!level.AvailableBases.empty() && Random::Range(0, 2) == 1)) {
      plate.push_back(Random::Pick(level.AvailableBases));
      --fills;
    }
    int tops = 1;
    if (dish.AllowMultipleTops()) {
      tops = Random::Range(0, static_cast<int>(level.AvailableTops.size()) + 1);
      if (tops > 1) fills -= tops - 1;
    }
    int repeats = 1;
    for (int i = 0; i < fills; ++i) {
      Asset<IngredientData> fill = Random::Pick(level.AvailableFills);
      // Limits how often the same fill follows itself, counting a fill used as base. With a single
      // fill on offer the test is skipped, because the redraw below would never end.
      if (level.AvailableFills.size() >= 2 && previousFill && fill->Name() == previousFill->Name()) {
        if (repeats < maxSameFillsInRow) {
          ++repeats;
        } else {
          while (fill->Name() == previousFill->Name()) fill = Random::Pick(level.AvailableFills);
          repeats = 1;
        }
      }
      plate.push_back(fill);
      previousFill = fill;
    }
    if (!dish.AllowMultipleTops()) {
      if (!level.AvailableTops.empty()) plate.push_back(Random::Pick(level.AvailableTops));
    } else {
      // Several tops come from the front of the list in its order, not at random.
      for (int i = 0; i < tops; ++i) plate.push_back(level.AvailableTops[i]);
    }
    orders.emplace_back(level, std::move(plate), std::move(drinks), orderData, isRewardReduced, coinsMultiplier,
                        failedLevels, slot + 1);
  }
  return orders;
}

int ReadFailedLevels(int saved) { return std::clamp(saved, -MAX_FAILED_LEVELS, MAX_FAILED_LEVELS); }

Difficulty FailedLevelsAfter(int failedLevels, bool won) {
  if (won) {
    const int lowered = std::max(-MAX_FAILED_LEVELS, failedLevels - 1);
    return {lowered, lowered};
  }
  // A loss after a run of wins gives 0 first but keeps the negative count second: -2 gives {0,
  // -2}. From zero up, a loss adds one to both, up to the cap.
  if (failedLevels < 0) return {0, failedLevels};
  const int raised = std::min(failedLevels + 1, MAX_FAILED_LEVELS);
  return {raised, raised};
}

bool IsWon(const FoodLevelData& level, int successfullyServed, const std::vector<int>& replayed) {
  if (replayed.empty()) return successfullyServed >= level.NeededOrderToWin();
  // A replay is judged by share: a threshold of 0.5 over 3 replayed orders is 1.5, so 2 must be
  // served.
  return static_cast<float>(successfullyServed) >= level.SuccessOrdersThreshold() * static_cast<float>(replayed.size());
}

}  // namespace MiniGames::Food
