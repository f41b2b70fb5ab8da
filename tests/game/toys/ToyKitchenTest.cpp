/*
 * Checks how a kitchen treats a creature outside and inside it. One that walks up only gets
 * hungry, and the kitchen stays empty. One that is put in by EquipToy eats, and its face must
 * match the taste of the food.
 */
#include "game/toys/kitchen/ToyKitchen.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "support/HouseTest.h"

namespace {

class ToyKitchenTest : public HouseTest {
 protected:
  ToyKitchenTest() {
    AddCreature(AnimalTypes::ZizuvIdidu);
    OpenRoom();
    cook = Stand(AnimalTypes::ZizuvIdidu, 0, -0.5f);
    kitchen = Place<ToyKitchen>("template: toys/kitchen/Kitchen", 0, 2);
  }

  Ref<AnimalBehaviour> cook;
  Ref<ToyKitchen> kitchen;
};

TEST_F(ToyKitchenTest, APasserByGetsHungryAndStaysOutside) {
  // The walk ends just in front of the kitchen, which stands at depth 2.
  cook->SetWalkstate({0, 1.8f});
  EXPECT_TRUE(Within(4, cook, AnimalState::Hungry));
  EXPECT_EQ(kitchen->State(), ToyState::Empty);
}

TEST_F(ToyKitchenTest, EachTasteShowsRightAfterTheBite) {
  ASSERT_TRUE(kitchen->EquipToy(*cook, false));
  ASSERT_TRUE(Within(2, [&] { return kitchen->IsEquipped(); }));
  const AnimalAnimationsData& anims = cook->Anims();
  using enum KitchenFoodReactionType;
  // Lists the clips allowed for each taste. Where there are two, either one passes, so the test
  // does not depend on which is picked.
  const std::pair<KitchenFoodReactionType, std::vector<SpineAni>> cases[] = {
      {Hot, {anims.foodHot}},
      {Cold, {anims.foodCold}},
      {Sour, {anims.foodSour}},
      {Tasty, {anims.foodTasty01, anims.foodTasty02}},
      {None, {anims.foodBurp, anims.foodCleaning}},
  };
  for (const auto& [taste, faces] : cases) {
    KitchenFoodTypeData food;
    food.reactionType = taste;
    kitchen->EatSequence(food);
    // EatSequence starts the bite at once, so the name read here is the bite's. The first
    // different name within three seconds is taken as the reaction, and a clip slipped in between
    // the two would fail the test.
    const std::string bite = cook->skeletonAnimation->AnimationName();
    ASSERT_TRUE(Within(3, [&] { return cook->skeletonAnimation->AnimationName() != bite; }));
    const std::string shown = cook->skeletonAnimation->AnimationName();
    EXPECT_TRUE(std::ranges::any_of(faces, [&](const SpineAni& face) { return face.refAni.Name() == shown; }))
        << EnumName(taste) << " showed " << shown;
  }
}

}  // namespace
