/*
 * Checks how the panel shares out three slots among four items as they are shown and hidden. The
 * items are placed again after each change, so a test reads an item's slot from its position and
 * never asks the panel itself.
 */
#include <fmt/core.h>

#include "game/core/data/PlayerDataManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "support/UiTest.h"

namespace {

// Four items for three slots, each named for its type; the cake has the weakest claim.
class ItemsPanelTest : public UiTest {
 protected:
  // Slot n stands at x = n, which lets SlotOf turn a position back into a slot's number.
  ItemsPanelTest() {
    std::string children = R"(
- name: Panel
  InteractableItemsManager:
    itemBehaviours: [MilkBottle, FoodBox, FlyingHat, BirthdayCake]
    uiSlots: [Slot1, Slot2, Slot3]
    flyingGameRewards: minigames/flying/rewards
)";
    for (int slot = 1; slot <= 3; ++slot) {
      children += fmt::format("- {{name: Slot{0}, position: [{0}, 0], RectTransform: 1}}\n", slot);
    }
    for (const char* type : {"MilkBottle", "FoodBox", "FlyingHat", "BirthdayCake"}) {
      children +=
          fmt::format("- {{name: {0}, template: rooms/hud/panel/Item, ItemSpeaker: {{itemType: {0}}}}}\n", type);
    }
    SpawnCanvas(children);
  }

  static InteractableItemsManager& Panel() { return Named<InteractableItemsManager>("Panel"); }
  // 0 when it is not shown.
  static long SlotOf(std::string_view item) {
    return Named(item).IsActiveSelf() ? std::lround(Named(item).LocalPosition().x) : 0;
  }
};

TEST_F(ItemsPanelTest, AFourthItemWaitsForAFreeSlot) {
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  Panel().TryShowSpecialItems();
  EXPECT_EQ(SlotOf("BirthdayCake"), 1);

  // Shown in reverse, yet MilkBottle comes first: the slots follow the order of itemBehaviours,
  // and the cake, last there, loses its place.
  for (const ItemType type : {ItemType::FlyingHat, ItemType::FoodBox, ItemType::MilkBottle}) Panel().ShowItem(type);
  EXPECT_EQ(SlotOf("MilkBottle"), 1);
  EXPECT_EQ(SlotOf("FlyingHat"), 3);
  EXPECT_EQ(SlotOf("BirthdayCake"), 0);

  Panel().HideItem(ItemType::FoodBox);
  EXPECT_EQ(SlotOf("FlyingHat"), 2);
  // The cake was never withdrawn, only crowded out, so it returns by itself once the others have
  // moved up.
  EXPECT_EQ(SlotOf("BirthdayCake"), 3);
}

TEST_F(ItemsPanelTest, AHiddenPanelShowsNothing) {
  Panel().ShowItem(ItemType::FoodBox);
  Panel().HideAll();
  Panel().ShowItem(ItemType::FlyingHat);
  EXPECT_EQ(SlotOf("FoodBox"), 0);
  EXPECT_EQ(SlotOf("FlyingHat"), 0);
}

}  // namespace
