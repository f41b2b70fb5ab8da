/*
 * Plays one long visit to the ice cream stand with six creatures: one sells, four queue and one is
 * left over. The stages build on each other, from the first ice cream through the decorated stand
 * with its coffee to the forced end. Creatures in the queue are disabled, so IsEnabled tells who
 * is still held.
 */
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/toys/icecream/IceCreamQueue.h"
#include "game/toys/icecream/ToyIceCreamTable.h"
#include "support/HouseTest.h"

namespace {

using ToyIceCreamTableTest = HouseTest;

TEST_F(ToyIceCreamTableTest, TheFourNearestQueueAndAreServedInTurnWithCoffeeOnceItIsDecorated) {
  using enum AnimalTypes;
  const std::array kinds{ZizuvIdidu, StrawberryFluff, DragonFluff, FluffyDeer, FluffyFrost, CandyFluff};
  for (const AnimalTypes kind : kinds) AddCreature(kind);
  SavedDataHelper::SetBool("SortedItemUnlocked14", true);  // A room wide enough for six.
  OpenRoom();
  RunSeconds(1);
  std::vector<Ref<AnimalBehaviour>> all;
  for (const AnimalTypes kind : kinds) {
    // The size is read before the push, so they stand at x -2, -4 and so on to -12. The first is
    // level with the stand and the last is the farthest, which leaves it out of the queue.
    all.push_back(Stand(kind, -2 - 2.f * static_cast<float>(all.size()), -1));
    all.back()->mindBubble->Hide();
  }
  const auto stand = Place<ToyIceCreamTable>("template: toys/ice-cream/IceCreamStand", -2, 2.2f);
  const auto queue = stand->GetComponent<IceCreamQueue>();
  RunSeconds(0.1f);
  ASSERT_TRUE(stand->EquipToy(*all[0], false));
  EXPECT_EQ(queue->Length(), 4);
  EXPECT_TRUE(all[5]->IsEnabled());

  const auto plays = [](const Ref<AnimalBehaviour>& one, const char* clip) {
    // Captures by copy, so the returned check stays valid while Within calls it frame after frame.
    return [=] { return one->skeletonAnimation->AnimationName() == clip; };
  };
  const SharedSkin usual = all[1]->skeletonAnimation->GetSkeleton().GetSkin();
  ASSERT_TRUE(Within(6, plays(all[1], "iceCreamEat")));
  EXPECT_NE(all[1]->skeletonAnimation->GetSkeleton().GetSkin(), usual);

  stand->ApplyCustomSkin();
  stand->SetEquipedTimer(stand->TimeInToy());  // With a queue, the vendor stays on.
  ASSERT_TRUE(Within(11, plays(all[2], "drinkCoffee")));
  EXPECT_EQ(all[1]->skeletonAnimation->GetSkeleton().GetSkin(), usual);
  EXPECT_FALSE(all[1]->coolDownTimer->IsCoolDownCompleteForObject(stand->Object()));

  // Those still waiting are freed at once, but the one being served stays held a little longer
  // before it walks off.
  stand->TryForceRemove();
  EXPECT_TRUE(all[3]->IsEnabled() && all[4]->IsEnabled());
  EXPECT_FALSE(all[2]->IsEnabled());
  EXPECT_TRUE(Within(5, all[2], AnimalState::Walking));
}

}  // namespace
