/*
 * Takes a creature away in the middle of its wash and checks that the washer then serves another
 * from start to end.
 */
#include "game/toys/washer/ToyWashingMachine.h"
#include "support/HouseTest.h"

namespace {

using ToyWashingMachineTest = HouseTest;

TEST_F(ToyWashingMachineTest, ItIsReadyForTheNextWhenItsCreatureLeavesTheRoomInMidWash) {
  AddCreature(AnimalTypes::ZizuvIdidu);
  AddCreature(AnimalTypes::StrawberryFluff);
  OpenRoom();
  const auto machine = Place<ToyWashingMachine>("template: toys/washer/Washer", 0, 2.4f);
  const Ref<AnimalBehaviour> next = Stand(AnimalTypes::StrawberryFluff, -14, -3);
  ASSERT_TRUE(machine->EquipToy(*Stand(AnimalTypes::ZizuvIdidu, 0, -1), false));
  RunSeconds(4);
  machine->Animal()->Object().Destroy();
  RunSeconds(3);

  ASSERT_TRUE(machine->EquipToy(*next, false));
  // Walking again means that the second wash ran through and let its creature out, not just that
  // it began.
  EXPECT_TRUE(Within(30, next, AnimalState::Walking));
}

}  // namespace
