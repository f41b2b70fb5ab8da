/*
 * Checks that a toilet finishing its farewell does not touch a visitor that has meanwhile got into
 * another toy.
 */
#include "game/core/timers/CoolDownTimer.h"
#include "game/toys/bathroom/ToyToilet.h"
#include "support/HouseTest.h"

namespace {

using ToyToiletTest = HouseTest;

TEST_F(ToyToiletTest, TheEndOfTheSighLeavesACreatureThatWasCalledAwayAlone) {
  AddCreature(AnimalTypes::ZizuvIdidu);
  OpenRoom();
  const auto toilet = Place<ToyToilet>("template: toys/toilet/Toilet", -4, 2.4f);
  const auto octopus = Place<ToyBase>("template: toys/octopus/Octopus", 4, 1.8f);
  const Ref<AnimalBehaviour> visitor = Stand(AnimalTypes::ZizuvIdidu, -4, -1);
  ASSERT_TRUE(toilet->EquipToy(*visitor, false));
  RunSeconds(2);
  toilet->BeginRemove();
  // BeginRemove does not empty the toilet straight away: it still counts as equipped when the
  // visitor is called off.
  ASSERT_TRUE(Within(2, [&] { return toilet->IsEquipped(); }));

  toilet->TryForceRemove();
  Stand(AnimalTypes::ZizuvIdidu, 4, -1);
  visitor->coolDownTimer->Reset();  // As picking it up does.
  ASSERT_TRUE(octopus->EquipToy(*visitor, false));
  // The toilet has to run to its end first, as only then could it disturb the visitor checked
  // below.
  EXPECT_TRUE(Within(3, [&] { return toilet->State() == ToyState::Empty; }));
  EXPECT_EQ(visitor->State(), AnimalState::InToy);
  EXPECT_EQ(visitor->toy, octopus);
}

}  // namespace
