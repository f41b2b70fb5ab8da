/*
 * Checks the restaurant game's orders: how a level resolves its menu, how orders are drawn from
 * it, what they pay, how long a customer waits and when a level is won. Most tests build a
 * Kitchen, change its level and call Resolve again if they touched the index lists. The later
 * tests run the real levels and the drawing of customers over thousands of seeds. Seeding before a
 * draw makes a failing case repeatable.
 */
#include <map>
#include <set>

#include "engine/base/maths/Random.h"
#include "game/minigames/restaurant/RestaurantData.h"
#include "game/minigames/restaurant/serving/Order.h"
#include "game/minigames/restaurant/serving/ServerGameManager.h"
#include "support/EngineTest.h"

namespace {

using namespace MiniGames::Food;

// The name matters as well as the type, since the tests tell fills apart by it.
Asset<IngredientData> Make(const std::string& name, FoodIngredientType type) {
  auto ingredient = Asset<IngredientData>::Make();
  ingredient->SetName(name);
  ingredient->ingredientType = type;
  return ingredient;
}

// A small dish: two bottoms, three fills, a top, a base and two drinks.
struct Kitchen {
  // The dish owns the full ingredient lists and the level picks from them by position, so a test
  // can spoil either one without touching the other.
  Asset<FoodData> dish = Asset<FoodData>::Make();
  Asset<FoodLevelData> level = Asset<FoodLevelData>::Make();

  Kitchen() {
    using enum FoodIngredientType;
    dish->bottoms = {Make("bun", Bottom), Make("roll", Bottom)};
    dish->fills = {Make("A", Fill), Make("B", Fill), Make("C", Fill)};
    dish->tops = {Make("lid", Top)};
    dish->bases = {Make("leaf", Base)};
    dish->drinks = {Make("milk", Drink), Make("juice", Drink)};
    level->food = dish;
    level->availableBottoms = {0, 1};
    level->availableFills = {0, 1, 2};
    level->availableTops = {0};
    level->availableBases = {0};
    level->availableDrinks = {0, 1};
    level->perfectBonusCoins = 5;
    level->coinsPerIngredient = 2;
    level->coinsReducePerFail = 1;
    level->orders = {OrderLevelData{.fillIngredientsCount = 3}};
    // Turns the positions above into the Available lists that the orders are drawn from. It has to
    // come after the dish and the positions are set.
    level->Resolve();
  }

  Order MakeOrder(std::deque<Asset<IngredientData>> plate, std::vector<Asset<IngredientData>> drinks,
                  bool reduced = false, int failedLevels = 0) const {
    // Takes plate and drinks as given instead of drawing them, so the expected coins and seconds
    // can be worked out by hand.
    return Order(*level, std::move(plate), std::move(drinks), level->orders[0], reduced, 1, failedLevels, 1);
  }
};

using ServingOrdersTest = EngineTest;

TEST_F(ServingOrdersTest, ALevelOffersItsListedIngredientsInTheDishsOrder) {
  Kitchen kitchen;
  // Position 2 is listed twice and counts once, 7 lies outside the three fills and is skipped, and
  // the result follows the dish: A, then C.
  kitchen.level->availableFills = {2, 0, 2, 7};
  kitchen.level->availableDrinks = {};
  kitchen.level->Resolve();
  ASSERT_EQ(kitchen.level->AvailableFills.size(), 2u);
  EXPECT_EQ(kitchen.level->AvailableFills[0]->Name(), "A");
  EXPECT_EQ(kitchen.level->AvailableFills[1]->Name(), "C");
  EXPECT_TRUE(kitchen.level->AvailableDrinks.empty());

  kitchen.level->successOrdersThreshold = 0.75f;
  kitchen.level->orders.resize(10);
  // 0.75 of 10 orders is 7.5, and the fraction is dropped.
  EXPECT_EQ(kitchen.level->NeededOrderToWin(), 7);
}

TEST_F(ServingOrdersTest, MistakesAndHintsCostCoinsAndTheFirstAlsoTheBonus) {
  Kitchen kitchen;
  const Ingredients& fills = kitchen.dish->fills;
  Order order =
      kitchen.MakeOrder({kitchen.dish->bottoms[0], fills[0], kitchen.dish->tops[0]}, {kitchen.dish->drinks[0]});
  EXPECT_EQ(order.Reward(), 13);                // 5 + 2 * 4
  EXPECT_FALSE(order.TryFillOrder(*fills[0]));  // the bun comes first
  // The first mistake takes 1 coin and the whole bonus of 5: 13 - 1 - 5 = 7. Later ones take 1
  // coin each.
  EXPECT_EQ(order.Reward(), 7);
  order.ReduceReward();  // a hint
  EXPECT_EQ(order.Reward(), 6);
  // A wrong drink is a mistake; the right one counts at any time; the plate keeps its order.
  EXPECT_FALSE(order.TryFillOrder(*kitchen.dish->drinks[1]));
  EXPECT_TRUE(order.TryFillOrder(*kitchen.dish->drinks[0]));
  // Refused and charged like any other mistake. With the wrong drink before it, the reward goes
  // from 6 to 5 and then to 4, the sum checked at the end.
  EXPECT_FALSE(order.TryFillOrder(*kitchen.dish->drinks[0]));  // none missing any more: compared with the bun
  for (const auto& item : {kitchen.dish->bottoms[0], fills[0], kitchen.dish->tops[0]})
    EXPECT_TRUE(order.TryFillOrder(*item));
  EXPECT_TRUE(order.IsCompleted());
  EXPECT_EQ(order.Reward(), 4);

  Order reduced =
      kitchen.MakeOrder({kitchen.dish->bottoms[0], fills[0], kitchen.dish->tops[0]}, {kitchen.dish->drinks[0]}, true);
  // A reduced order starts at half of 13 and loses half a coin for a mistake, but the bonus comes
  // off in full. The raw value is compared because Reward would round the halves away.
  EXPECT_FLOAT_EQ(reduced.RawReward(), 6.5f);
  reduced.ReduceReward();
  EXPECT_FLOAT_EQ(reduced.RawReward(), 1);  // 6.5 - 0.5 - 5
  reduced.ReduceReward();
  EXPECT_FLOAT_EQ(reduced.RawReward(), 0.5f);
  // The first of these calls already brings 0.5 down to 0; the other two must leave it there.
  for (int i = 0; i < 3; ++i) reduced.ReduceReward();
  EXPECT_FLOAT_EQ(reduced.RawReward(), 0);  // never below nothing
}

TEST_F(ServingOrdersTest, ALateOrderPaysLessAndHalvesRoundToEven) {
  Kitchen kitchen;
  struct Case {
    float bonus, quarter, half;
    bool isQuarter, isHalf;
    int paid;
  };
  // One item at 2 coins: the bonus sets the raw reward.
  for (const Case c : {Case{5, 0.5f, 1, true, true, 3},
                       {5, 1, 0.5f, false, true, 3},
                       {5, 0.5f, 0.5f, false, false, 7},
                       {0.5f, 1, 1, false, false, 2},
                       {1.5f, 1, 1, false, false, 4}}) {
    kitchen.level->perfectBonusCoins = c.bonus;
    kitchen.level->quarterTimeReachedMultiplier = c.quarter;
    kitchen.level->halfTimeReachedMultiplier = c.half;
    Order order = kitchen.MakeOrder({kitchen.dish->fills[0]}, {});
    order.UpdateRewardBasedOnCompleteTime(c.isQuarter, c.isHalf);
    EXPECT_EQ(order.Reward(), c.paid) << c.bonus << " " << c.quarter << " " << c.half;
  }
}

// Two items at 10 s each give 20 s. Three failed levels in a row add 42 percent, and three wins,
// counted as -3, take away as much.
TEST_F(ServingOrdersTest, PatienceFollowsDifficultyAndWhatIsLeft) {
  Kitchen kitchen;
  kitchen.level->orders[0].hungerTimeMultiplier = 10;
  const Ingredients& fills = kitchen.dish->fills;
  EXPECT_FLOAT_EQ(kitchen.MakeOrder({fills[0], fills[1]}, {}, false, 3).WaitTime(), 20 * 1.42f);
  EXPECT_FLOAT_EQ(kitchen.MakeOrder({fills[0], fills[1]}, {}, false, -3).WaitTime(), 20 * 0.58f);
  Order order = kitchen.MakeOrder({fills[0], fills[1]}, {});
  ASSERT_TRUE(order.TryFillOrder(*fills[0]));
  // With one of the two items served the wait is 15 s, shorter than the full 20 but longer than
  // the 10 that the remaining item alone would give.
  EXPECT_FLOAT_EQ(order.GetWaitTime(), (20 + 20 * 0.5f) * 0.5f);
  EXPECT_FLOAT_EQ(order.GetHintTime(), 2);

  // A saved counter far out of range would leave no patience at all, or hours of it.
  EXPECT_EQ(ReadFailedLevels(99), 3);
  EXPECT_EQ(ReadFailedLevels(-99), -3);
  EXPECT_EQ(ReadFailedLevels(2), 2);
}

// A positive count stands for losses and gives more patience, a negative one for wins. At 3 and -3
// it stays put. The two results differ for a loss at -2: 0 is saved while -2 is kept.
TEST_F(ServingOrdersTest, DifficultyMovesOneStepAndALossAfterWinsOnlyResets) {
  struct Case {
    int before;
    bool won;
    int saved, kept;
  };
  for (const Case c :
       {Case{3, false, 3, 3}, {-3, true, -3, -3}, {-2, false, 0, -2}, {0, false, 1, 1}, {1, true, 0, 0}}) {
    const Difficulty after = FailedLevelsAfter(c.before, c.won);
    EXPECT_EQ(after.saved, c.saved) << c.before << c.won;
    EXPECT_EQ(after.kept, c.kept) << c.before << c.won;
  }
}

TEST_F(ServingOrdersTest, ARewindReplaysOnlyTheLostLevelOrdersAndCountsThem) {
  Kitchen kitchen;
  kitchen.level->orders.assign(8, OrderLevelData{.fillIngredientsCount = 2});
  kitchen.level->successOrdersThreshold = 0.6f;
  const std::deque<Order> replay = CreateOrders(*kitchen.level, false, 1, 0, 2, {2, 5});
  ASSERT_EQ(replay.size(), 2u);
  // Replayed orders keep their numbers in the level instead of being counted from 0 again.
  EXPECT_EQ(replay[0].LevelOrderNumber(), 2);
  EXPECT_EQ(replay[1].LevelOrderNumber(), 5);
  EXPECT_TRUE(IsWon(*kitchen.level, 2, {2, 5}));
  // In a replay both lost orders must be served. The threshold isn't applied to them, since 0.6 *
  // 2 = 1.2 would be met by one.
  EXPECT_FALSE(IsWon(*kitchen.level, 1, {2, 5}));
  EXPECT_EQ(CreateOrders(*kitchen.level, false, 1, 0, 2, {}).size(), 8u);
  EXPECT_TRUE(IsWon(*kitchen.level, 4, {}));  // 0.6 * 8 = 4.8, truncated
  EXPECT_FALSE(IsWon(*kitchen.level, 3, {}));
}

TEST_F(ServingOrdersTest, OrdersGoBottomBaseFillsTopAndRepeatAFillOnlySoOften) {
  Kitchen kitchen;
  kitchen.level->orders.assign(40, OrderLevelData{.fillIngredientsCount = 5});
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Random::Seed(seed);
    for (const Order& order : CreateOrders(*kitchen.level, false, 1, 0, 2, {})) {
      const auto plate = order.GetIngredients();
      EXPECT_EQ(static_cast<int>(plate.size() + order.GetDrinks().size()), order.IngredientsCount());
      EXPECT_EQ(plate.front()->Type(), FoodIngredientType::Bottom);
      EXPECT_EQ(plate.back()->Type(), FoodIngredientType::Top);
      int run = 1;
      // Leaves out the bottom and the top, which were checked above. Looking back from i = 1 is
      // safe because the bottom stands at 0.
      for (size_t i = 1; i + 1 < plate.size(); ++i) {
        EXPECT_NE(plate[i]->Type(), FoodIngredientType::Bottom);
        if (plate[i]->Type() == FoodIngredientType::Base) EXPECT_EQ(i, 1u);
        // Counts equal neighbours: A, A, B gives runs of 1, 2 and 1. A fill may come back later in
        // the plate, as long as no more than two stand together.
        run = plate[i]->Name() == plate[i - 1]->Name() ? run + 1 : 1;
        EXPECT_LE(run, 2);
      }
      // Five fills plus bottom and top make 7, whatever was drawn. A base or a drink takes the
      // place of a fill and doesn't lengthen the order.
      EXPECT_EQ(static_cast<int>(plate.size()) + static_cast<int>(order.GetDrinks().size()), 5 + 2);
    }
  }
}

TEST_F(ServingOrdersTest, ALayeredDishTooSmallForAnOrderForcesADrinkAndABase) {
  Kitchen kitchen;
  kitchen.dish->isHorizontalPlacement = true;
  // Two layers of two places hold 4 fills while the order asks for 6. The drink and the base take
  // over the other two, and this must happen at every seed tried, not by luck.
  kitchen.dish->horizontalPlacements = {{{{0, 0}, {1, 0}}}, {{{0, 1}, {1, 1}}}};
  kitchen.level->orders = {OrderLevelData{.fillIngredientsCount = 6}};
  for (uint64_t seed = 0; seed < 50; ++seed) {
    Random::Seed(seed);
    const Order order = CreateOrders(*kitchen.level, false, 1, 0, 2, {}).front();
    EXPECT_EQ(order.GetDrinks().size(), 1u);
    const auto plate = order.GetIngredients();
    ASSERT_EQ(plate.size(), 7u);  // bottom, base, 4 fills, top
    EXPECT_EQ(plate[1]->Type(), FoodIngredientType::Base);
  }
}

TEST_F(ServingOrdersTest, TheCheckRefusesALevelThatCannotBeServed) {
  struct Case {
    const char* fault;
    std::function<void(Kitchen&)> spoil;
  };
  const std::vector<Case> cases = {
      {"no orders", [](Kitchen& k) { k.level->orders.clear(); }},
      {"nothing needed to win", [](Kitchen& k) { k.level->successOrdersThreshold = 0.5f; }},
      {"no patience", [](Kitchen& k) { k.level->orders[0].hungerTimeMultiplier = 0; }},
      {"no fills", [](Kitchen& k) { k.level->availableFills.clear(); }},
      {"forced drink missing",
       [](Kitchen& k) {
         k.dish->isHorizontalPlacement = true;
         // Three fills for two places make a drink necessary, and the next line takes the drinks
         // away.
         k.dish->horizontalPlacements = {{{{0, 0}, {1, 0}}}};
         k.level->availableDrinks.clear();
       }},
      {"layers too small",
       [](Kitchen& k) {
         k.dish->isHorizontalPlacement = true;
         k.dish->horizontalPlacements = {{{{0, 0}}}};
         k.level->orders[0].fillIngredientsCount = 5;  // a drink, a base and three fills for one place
       }},
  };
  // The unspoiled kitchen must pass, so that a refusal below comes from what the case changed.
  Kitchen sound;
  EXPECT_NO_THROW(sound.level->Check());
  for (const Case& c : cases) {
    Kitchen kitchen;
    c.spoil(kitchen);
    // Several cases empty a list of positions, and that reaches the Available lists only by
    // resolving again.
    kitchen.level->Resolve();
    EXPECT_THROW(kitchen.level->Check(), BadContent) << c.fault;
  }
  Kitchen twice;
  // One ingredient as both a fill and a top is refused when the dish is loaded, before any level
  // uses it.
  twice.dish->tops.push_back(twice.dish->fills[0]);
  EXPECT_THROW(twice.dish->OnLoaded(), BadContent);
}

}  // namespace

namespace {

// Seconds of patience left when a child who puts a right item on the plate every `pace` seconds finishes the order;
// the bar starts once the bubble has told it.
float PatienceLeft(Order order, float pace) {
  // The order is a copy, so playing it through here leaves the caller's order unserved.
  float total = order.WaitTime();
  float left = total;
  while (!order.IsCompleted()) {
    left -= pace;
    if (left <= 0) return left;
    const auto plate = order.GetIngredients();
    // Serves the next item of the plate, and the drinks once the plate is empty. Neither can be
    // refused, so no time or coins are lost to mistakes.
    EXPECT_TRUE(order.TryFillOrder(plate.empty() ? *order.GetDrinks().front() : *plate.front()));
    if (order.IsCompleted()) break;
    const float next = order.GetWaitTime();
    // The bar keeps its filled share when the total shrinks. For two items at 20 s and a pace of
    // 2, 18 s are left after the first; the new total is 15, so 18 * 15 / 20 = 13.5 remain, and
    // 11.5 at the end.
    left *= next / total;
    total = next;
  }
  return left;
}

// Thousands of plays of every level the food map hands over, at the shortest patience: each order fits its scene and
// is served from the menu, and a child who puts a right item on the plate every 2 s wins the first level of each
// recipe.
TEST_F(ServingOrdersTest, EveryLevelOfTheMapCanBeServedAndTheFirstLevelsInTime) {
  constexpr uint64_t SEEDS = 2000;
  constexpr float PACE = 2;
  int levels = 0;
  for (const char* strip : {"fast-food", "diner", "dining-room"}) {
    const auto restaurant = Resources::Load<RestaurantData>(std::string("minigames/restaurant/map/") + strip);
    ASSERT_TRUE(restaurant) << strip;
    ASSERT_EQ(restaurant->FoodLevels().size(), 3u) << strip;
    for (const FoodLevelsAndPrice& recipe : restaurant->FoodLevels()) {
      ASSERT_EQ(recipe.LevelsData().size(), 3u) << recipe.name;
      for (size_t number = 0; number < recipe.LevelsData().size(); ++number) {
        const Asset<FoodLevelData>& level = recipe.LevelsData()[number];
        ++levels;
        EXPECT_EQ(level->Food().Type(), recipe.Type()) << level->ResourcePath();
        Ingredients menu;
        for (const Ingredients* group : {&level->AvailableBottoms, &level->AvailableBases, &level->AvailableFills,
                                         &level->AvailableTops, &level->AvailableDrinks}) {
          menu.insert(menu.end(), group->begin(), group->end());
        }
        for (uint64_t seed = 0; seed < SEEDS; ++seed) {
          Random::Seed(seed);
          int served = 0;
          // The lowest failed-level count gives the shortest patience, so a level won here is also
          // won at the easier settings.
          for (const Order& order : CreateOrders(*level, false, 1, -MAX_FAILED_LEVELS, 2, {})) {
            auto items = order.GetIngredients();
            // Taken before the drinks are added, so that an order of drinks alone doesn't pass as
            // having a plate.
            const size_t plate = items.size();
            items.insert(items.end(), order.GetDrinks().begin(), order.GetDrinks().end());
            ASSERT_LE(static_cast<int>(items.size()), level->LongestOrder()) << level->ResourcePath() << " " << seed;
            if (level->Food().IsHorizontalPlacement()) {
              // Just the fills take up places in the layers; bottom, base, top and drinks don't
              // count towards the capacity.
              const auto fills = std::ranges::count_if(
                  items, [](const auto& item) { return item->Type() == FoodIngredientType::Fill; });
              ASSERT_LE(fills, level->Food().PlacementCapacity()) << level->ResourcePath() << " " << seed;
            }
            ASSERT_GT(plate, 0u) << level->ResourcePath();
            for (const auto& item : items) {
              ASSERT_NE(std::ranges::find(menu, item), menu.end()) << level->ResourcePath() << " " << item->Name();
            }
            // Adds 1 for an order finished with patience to spare. One that ends at exactly 0
            // counts as lost.
            served += PatienceLeft(order, PACE) > 0;
          }
          // The later levels of a recipe may be lost at this pace; they only have to be servable.
          if (number == 0) EXPECT_TRUE(IsWon(*level, served, {})) << level->ResourcePath() << " seed " << seed;
        }
      }
    }
  }
  // Three strips of three recipes with three levels each, so a loop that skipped some would show
  // here.
  EXPECT_EQ(levels, 27);
}

// The scene's six customers, their kinds drawn as they come in and again as each leaves: a draw always ends, and gives
// a kind that no customer shows while one is free. No level has more orders than customers, so one always waits.
TEST_F(ServingOrdersTest, CustomersKindsAreDrawnWithoutEndAndNoneIsMissing) {
  using enum AnimalTypes;
  constexpr int CUSTOMERS = 6;
  const std::vector<AnimalTypes> all = {FireFox,          DragonFluff,      EmeraldSparkle, StrawberryFluff,
                                        FluffyCloudybear, CottonCandyfluff, PolarBear,      Coral};
  for (uint64_t seed = 0; seed < 2000; ++seed) {
    Random::Seed(seed);
    // Uses the first 1 to 8 kinds depending on the seed. With fewer than six kinds the customers
    // have to share some, which is where a draw that insisted on a free kind would never end.
    const std::vector<AnimalTypes> kinds(all.begin(), all.begin() + 1 + static_cast<long>(seed % all.size()));
    std::deque<AnimalTypes> shown;
    const auto draw = [&](bool dequeue) {
      // Worked out before the draw, against the same queue that the draw sees.
      const bool anyFree =
          std::ranges::any_of(kinds, [&](AnimalTypes k) { return std::ranges::find(shown, k) == shown.end(); });
      const AnimalTypes kind = ServerGameManager::DrawCustomerKind(kinds, shown);
      if (anyFree) ASSERT_EQ(std::ranges::find(shown, kind), shown.end()) << seed;
      shown.push_back(kind);
      // Taken off after the draw, so the customer who leaves still counts as shown and the new one
      // doesn't get the same kind while another is free.
      if (dequeue) shown.pop_front();
    };
    for (int i = 0; i < CUSTOMERS; ++i) draw(false);
    // The queue holds six from here on, as each round adds one kind and drops the oldest.
    for (int left = 0; left < 20; ++left) draw(true);
  }
  for (const auto& level : Resources::LoadAll<FoodLevelData>("minigames/restaurant/serving")) {
    // Reads the real levels, so a level with a seventh order fails here.
    EXPECT_LE(static_cast<int>(level->Orders().size()), CUSTOMERS) << level->ResourcePath();
  }
}

}  // namespace
