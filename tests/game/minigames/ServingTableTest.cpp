#include "engine/base/maths/Random.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/restaurant/serving/ServerGameManager.h"
#include "game/minigames/restaurant/serving/ServingParts.h"
#include "support/EngineTest.h"

namespace MiniGames::Food {

// Builds a plate with four slots, as a scene would.
struct TableProbe {
  static Ref<TableController> Make() {
    const Ref<GameObject> plate = GameObject::Create("Plate");
    const Ref<TableController> table = plate->AddComponent<TableController>();
    table->foodPlace = GameObject::Create("FoodPlace");
    table->particlesPoolParent = GameObject::Create("Splashes");
    table->placeParticles = Resources::Load<Template>("minigames/restaurant/serving/Splash");
    const auto slot = [](const char* name) { return GameObject::Create(name)->AddComponent<SpriteRenderer>(); };
    for (const char* name : {"A", "B", "C", "D"}) table->tableItems.push_back(slot(name));
    for (const char* name : {"a", "b", "c", "d"}) table->placeholderItems.push_back(slot(name));
    table->drinkItem = slot("Drink");
    table->placeholderDrinkItem = slot("drink");
    return table;
  }
  static size_t Splashes(const TableController& table) { return table.particlesPool.size(); }
  static Vec3 Slot(const TableController& table, int i) { return table.tableItems[i]->Object().LocalPosition(); }
};

}  // namespace MiniGames::Food

namespace {

using namespace MiniGames::Food;
using ServingTableTest = EngineTest;

Asset<IngredientData> Item(FoodIngredientType type, float thickness) {
  auto item = Asset<IngredientData>::Make();
  item->ingredientType = type;
  item->visualThickness = thickness;
  item->sprite = Resources::Load<Sprite>("minigames/restaurant/serving/burger/burger#patty");
  return item;
}

TEST_F(ServingTableTest, AStackRisesByEachThicknessAndOnlyLaterItemsSplash) {
  using enum FoodIngredientType;
  const Ref<TableController> table = TableProbe::Make();
  table->SetConfiguration(false, {});
  table->ResetItems();
  for (const auto& item : {Item(Bottom, 0.2f), Item(Fill, 0.1f), Item(Fill, 0.1f)}) table->PutItem(*item);
  table->PutItem(*Item(Drink, 0));
  EXPECT_EQ(table->ItemsPut(), 3);  // the drink stands beside the plate
  EXPECT_EQ(TableProbe::Splashes(*table), 2u);
  const std::vector<float> expected = {0, 0.3f, 0.5f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(TableProbe::Slot(*table, i).y, expected[i], 1e-5f) << i;
}

TEST_F(ServingTableTest, LayersFillTheirPlacesThenTheNextLayerAndATopStacksAbove) {
  using enum FoodIngredientType;
  const Ref<TableController> table = TableProbe::Make();
  table->SetConfiguration(true, {{{-1, 0}, {1, 0}}, {{-1, 0}, {0, 0}, {1, 0}}});
  table->ResetItems();
  table->PutItem(*Item(Fill, 0.1f));
  table->PutItem(*Item(Fill, 0.3f));
  table->PutItem(*Item(Fill, 0.1f));  // the second layer, above the thicker of the first
  table->PutItem(*Item(Top, 0.2f));
  const std::vector<Vec2> expected = {{-1, 0.1f}, {1, 0.3f}, {-1, 0.3f + 0.1f}, {0, 0.3f + 0.1f + 0.2f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(TableProbe::Slot(*table, i).x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(TableProbe::Slot(*table, i).y, expected[i].y, 1e-5f) << i;
  }
}

TEST_F(ServingTableTest, ACustomersKindIsAFreeOneWhileThereIsOneAndNeverHangs) {
  using enum AnimalTypes;
  for (uint64_t seed = 0; seed < 50; ++seed) {
    Random::Seed(seed);
    EXPECT_EQ(ServerGameManager::DrawCustomerKind({FireFox, DragonFluff, SunnyBear}, {FireFox, DragonFluff}),
              SunnyBear);
    // More customers than kinds: every kind is in use, and the first draw is taken.
    const AnimalTypes any =
        ServerGameManager::DrawCustomerKind({FireFox, FireFox, DragonFluff}, {FireFox, DragonFluff});
    EXPECT_TRUE(any == FireFox || any == DragonFluff);
  }
}

}  // namespace
