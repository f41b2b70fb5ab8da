#include "engine/render/Camera.h"
#include "game/core/input/InputManager.h"
#include "game/rooms/hud/panel/ItemBehaviour.h"
#include "support/UiTest.h"

namespace {

// An item of the panel in a scene that is no room, as the cat room's food is: the sounds, a camera that is dragged as
// the rooms' is, the touches, and the item on its slot.
class ItemWithoutARoomTest : public UiTest {
 protected:
  ItemWithoutARoomTest() {
    Spawn("template: audio/players");
    SpawnCanvas(R"(
- {name: Slot, position: [-100, 0], RectTransform: 10}
- {name: Food, template: rooms/hud/panel/Item, active: true, ItemFoodBox: {slot: Slot}})");
    Spawn(R"(
      name: Eye
      position: [0, 0, -10]
      Camera: {size: 5}
      CameraMovement: {cameraToMove: .}
      InputManager: {gameCamera: ., camMov: .})");
    Food().Init();
    RunFrames();
  }

  static ItemBehaviour& Food() { return Named<ItemBehaviour>("Food"); }
};

TEST_F(ItemWithoutARoomTest, ItIsCarriedToTheScreensSideAndGlidesBackToItsSlot) {
  Press({100, 150});
  MoveTo({398, 150});
  EXPECT_EQ(Food().State(), ItemState::Dragging);
  EXPECT_THAT(Vec2(Food().Object().Position()), IsNear({398, 150}, 1));
  Release();
  EXPECT_EQ(Food().State(), ItemState::Returning);
  RunSeconds(1.1f);
  EXPECT_EQ(Food().State(), ItemState::None);
  EXPECT_THAT(Vec2(Food().Object().Position()), IsNear({100, 150}, 1));
}

}  // namespace
