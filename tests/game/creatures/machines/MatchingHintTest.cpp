/*
 * Checks which recipe the matching hint picks as the player's collection grows, and that the
 * machine's skeleton has a picture for the result of every recipe in the game's data.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/creatures/machines/PopupMatchingHint.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "support/ServicesTest.h"

namespace {

using enum AnimalTypes;
using AnimalLifeTypes::Adult;
using AnimalLifeTypes::Egg;
using MatchingHintTest = ServicesTest;

TEST_F(MatchingHintTest, TheRecipeThatCanBeMadeSoonestIsSuggested) {
  // The result comes first, then its two parents: Space is made from Moon and Super.
  const std::vector<AnimalCombination> recipes = {{Space, Moon, Super}, {PalmPlanty, Coral, Parrot}};
  struct Step {
    AnimalTypes kind;
    AnimalLifeTypes stage;
    AnimalTypes suggested;
  };
  // The steps build on one another, so their order matters. Moon and Super come twice, first as
  // eggs and then as adults. Once a result is owned, even as an egg, its recipe is no longer
  // suggested, so the last step leaves none.
  const Step steps[] = {
      {Coral, Adult, PalmPlanty},                        // One parent is better than none.
      {Moon, Egg, PalmPlanty},     {Super, Egg, Space},  // Two eggs are better than one adult.
      {Parrot, Adult, PalmPlanty}, {Moon, Adult, PalmPlanty}, {Super, Adult, Space},  // The first of equals.
      {Space, Egg, PalmPlanty},    {PalmPlanty, Egg, None},
  };
  for (const auto& [kind, stage, suggested] : steps) {
    AnimalDataManager::Instance().AddNewAnimalData(kind, {.Type = kind, .LifeType = stage});
    const AnimalCombination hint = PopupMatchingHint::ChooseHint(recipes).value_or(AnimalCombination{});
    EXPECT_EQ(hint.resultType, suggested) << EnumName(kind) << " as " << EnumName(stage);
  }
}

TEST_F(MatchingHintTest, TheMachineHasAnEggToShowForEveryRecipe) {
  Skeleton machine(Resources::Load<SkeletonData>("toys/machines/MatcherRig"));
  const auto recipes = Resources::Load<MatchingSchemeData>("economy/recipes");
  for (const AnimalCombination& recipe : recipes->Combinations()) {
    // Pictures are found by the enum's name, so renaming a kind means renaming its picture too.
    EXPECT_NO_THROW(machine.ShowPicture("eggs", EnumName(recipe.resultType)));
  }
}

}  // namespace
