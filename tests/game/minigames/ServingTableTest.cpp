/*
 * Checks where ingredients land on a plate, when they splash, which kind of customer is drawn, and
 * how an order bubble chooses between a row and a grid. The plate tests share one path: a probe
 * wires up a bare table, the test calls SetConfiguration and then ResetItems, puts ingredients one
 * by one, and reads back the slots' local positions and the splash pool. Ingredients are made in
 * code with just the fields under test, so the expected heights follow from the thicknesses given.
 * The bubble tests spawn a small layout instead and check its width arithmetic.
 */
#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/restaurant/serving/IngredientSplashParticlesController.h"
#include "game/minigames/restaurant/serving/OrderBubble.h"
#include "game/minigames/restaurant/serving/ServerGameManager.h"
#include "game/minigames/restaurant/serving/TableController.h"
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
    // Each slot is an object of its own with only a sprite renderer, so its local position shows
    // what the table set.
    const auto slot = [](const char* name) { return GameObject::Create(name)->AddComponent<SpriteRenderer>(); };
    for (const char* name : {"A", "B", "C", "D"}) table->tableItems.push_back(slot(name));
    for (const char* name : {"a", "b", "c", "d"}) table->placeholderItems.push_back(slot(name));
    table->drinkItem = slot("Drink");
    table->placeholderDrinkItem = slot("drink");
    return table;
  }
  static size_t Splashes(const TableController& table) { return table.particlesPool.size(); }
  // The index must be below Splashes(), so tests check the count first.
  static IngredientSplashParticlesController& Splash(const TableController& table, int i) {
    return *table.particlesPool[i];
  }
  static Vec3 Slot(const TableController& table, int i) { return table.tableItems[i]->Object().LocalPosition(); }
};

}  // namespace MiniGames::Food

namespace {

using namespace MiniGames::Food;
using ServingTableTest = EngineTest;

// Each ingredient gets the same sprite, so type and thickness alone tell them apart. Splash offset
// and colours keep their defaults unless a test sets them.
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
  // The bottom makes no splash and the two fills make one each, hence a pool of two below.
  for (const auto& item : {Item(Bottom, 0.2f), Item(Fill, 0.1f), Item(Fill, 0.1f)}) table->PutItem(*item);
  table->PutItem(*Item(Drink, 0));
  EXPECT_EQ(table->ItemsPut(), 3);  // the drink stands beside the plate
  EXPECT_EQ(TableProbe::Splashes(*table), 2u);
  // Neighbours lie apart by the sum of their thicknesses: 0.2 + 0.1 = 0.3, then 0.3 + 0.1 + 0.1 =
  // 0.5.
  const std::vector<float> expected = {0, 0.3f, 0.5f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(TableProbe::Slot(*table, i).y, expected[i], 1e-5f) << i;
}

// The two fountains go to either side of the landing point, whichever order the splash lists them in, and every drop
// takes a shade between the ingredient's two colours. A finished splash is used again.
TEST_F(ServingTableTest, TheSplashMirrorsItsFountainsAndTakesTheIngredientsColours) {
  using enum FoodIngredientType;
  const Ref<TableController> table = TableProbe::Make();
  table->SetConfiguration(false, {});
  table->ResetItems();
  auto fill = Item(Fill, 0.1f);
  fill->splashOffset = {0.4f, 0.2f};
  fill->splashColor1 = Color(1, 0, 0);
  fill->splashColor2 = Color(1, 1, 0);
  table->PutItem(*Item(Bottom, 0.2f));
  table->PutItem(*fill);
  ASSERT_EQ(TableProbe::Splashes(*table), 1u);
  IngredientSplashParticlesController& splash = TableProbe::Splash(*table, 0);
  const auto& systems = splash.Particles();
  ASSERT_EQ(systems.size(), 2u);
  const Vec3 left = systems[0]->Object().LocalPosition(), right = systems[1]->Object().LocalPosition();
  EXPECT_NEAR(left.x, -0.4f, 1e-5f);
  EXPECT_NEAR(right.x, 0.4f, 1e-5f);
  EXPECT_NEAR(left.y, 0.2f, 1e-5f);
  EXPECT_NEAR(right.y, 0.2f, 1e-5f);
  for (const auto& system : systems) {
    EXPECT_TRUE(system->colors.empty());
    EXPECT_EQ(system->color.Evaluate(0), Color(1, 0, 0));
    EXPECT_EQ(system->color.Evaluate(1), Color(1, 1, 0));
  }
  // Switching the splash off stands for its having finished. The next fill must then take it from
  // the pool, so the count stays at one.
  splash.Object().SetActive(false);
  table->PutItem(*fill);
  EXPECT_EQ(TableProbe::Splashes(*table), 1u);
}

TEST_F(ServingTableTest, LayersFillTheirPlacesThenTheNextLayerAndATopStacksAbove) {
  using enum FoodIngredientType;
  const Ref<TableController> table = TableProbe::Make();
  // Two places in the first layer and three in the second. Each place gives an x, while the height
  // comes from the thicknesses.
  table->SetConfiguration(true, {{{-1, 0}, {1, 0}}, {{-1, 0}, {0, 0}, {1, 0}}});
  table->ResetItems();
  table->PutItem(*Item(Fill, 0.1f));
  table->PutItem(*Item(Fill, 0.3f));
  table->PutItem(*Item(Fill, 0.1f));  // the second layer, above the thicker of the first
  table->PutItem(*Item(Top, 0.2f));
  // The third item rests on the 0.3 one, not the 0.1 one beneath it. The top's x of 0 is also that
  // of the second layer's next free place, so its height is what proves it stacked above: 0.6,
  // where that place would give 0.3 + 0.2 = 0.5.
  const std::vector<Vec2> expected = {{-1, 0.1f}, {1, 0.3f}, {-1, 0.3f + 0.1f}, {0, 0.3f + 0.1f + 0.2f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(TableProbe::Slot(*table, i).x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(TableProbe::Slot(*table, i).y, expected[i].y, 1e-5f) << i;
  }
}

TEST_F(ServingTableTest, ACustomersKindIsAFreeOneWhileThereIsOneAndNeverHangs) {
  using enum AnimalTypes;
  // Many seeds vary which kind is drawn first, so the result must hold when the first draw is a
  // kind already in use.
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

namespace {

class ServingBubbleTest : public EngineTest {
 protected:
  // A bubble 300 right of the middle of a safe area 1000 wide; its items are 100 wide in the bubble.
  Ref<OrderBubble> NarrowBubble() {
    // The pivot puts the bubble's left edge at 300, so it has only the room to its right. The side
    // paddings of 20 make the 40 taken off the available width.
    return Spawn<OrderBubble>(R"(
    name: Area
    RectTransform: [1000, 600]
    children:
      - name: Bubble
        position: [300, 0]
        RectTransform: {size: [100, 100], pivot: [0, 0.5]}
        OrderBubble: {rowIngredientPanels: [Row/Slot/Icon], ingredientPanelsGrid: [Grid/Slot/Icon], rowLayout: Row,
                      layoutGrid: Grid, safeArea: Area, itemScale: 0.5}
        children:
          - {name: Row, RectTransform: 100, RowLayout: {spacing: 10, padding: [20, 0, 20, 0]},
             children: [{name: Slot, RectTransform: 10, children: [{name: Icon, RectTransform: 10, Image: {}}]}]}
          - {name: Grid, RectTransform: 100, GridLayout: {cellSize: [100, 100], spacing: [10, 10], padding: [20, 0, 20, 0]},
             children: [{name: Slot, RectTransform: 10, children: [{name: Icon, RectTransform: 10, Image: {}}]}]}
  )");
  }
};

TEST_F(ServingBubbleTest, AnOrderTooLongForTheRowTakesAsManyGridColumnsAsFitAndNeverNone) {
  const Ref<OrderBubble> bubble = NarrowBubble();
  // Half the area, less the grid's padding and the bubble's place.
  ASSERT_NEAR(bubble->AvailableWidth(), 500 - 40 - 300, 1e-3f);

  auto item = Item(FoodIngredientType::Fill, 0.1f);
  item->uiSprite = Resources::Load<Sprite>("minigames/restaurant/serving/burger/burger#menu-patty");
  // At the bubble's item scale of 0.5 this picture is 100 wide. One fits in 160, but two with the
  // spacing of 10 need at least 210.
  ASSERT_NEAR(item->UiSprite()->PixelSize().x, 200, 1e-3f);
  EXPECT_TRUE(bubble->FitsToRow({item}, 160));
  EXPECT_FALSE(bubble->FitsToRow({item, item}, 160));

  struct Case {
    int plate, drinks;
    float width;
    int columns;
  };
  // Cells are 100 wide and 10 apart, so n columns need 110n - 10: two need 210 and three 320,
  // which is why 270 gives two. At 1000 there is room for nine, and the number of items sets the
  // limit instead.
  for (const Case& c : std::vector<Case>{{3, 1, 50, 1},  // no room for one cell: still one column
                                         {3, 1, 160, 1},
                                         {3, 1, 270, 2},
                                         {3, 1, 1000, 4},  // the drink takes a column too
                                         {2, 0, 1000, 2}}) {
    EXPECT_EQ(bubble->CountColumns(c.plate, c.drinks, c.width), c.columns) << c.plate << " " << c.width;
  }
}

}  // namespace
