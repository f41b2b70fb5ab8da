/*
 * Checks the path of a finger from the interface through the things in the scene to the camera,
 * and what happens to creatures being carried along the way. The fixture spawns one InputManager
 * whose camera drag and input blocker are both played by StubRoom, and notes the events that
 * touched things raise in a shared list. Tests press, move and lift, then take the list and
 * compare its order. Later tests cover helpers that depend on touches or collisions: hover
 * feedback, a spring anchor, the drag threshold and a collision relay.
 */
#include "game/core/input/InputManager.h"

#include "engine/physics/3d/Rigidbody.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/AnimalBase.h"
#include "game/core/input/CameraDrag.h"
#include "game/core/input/CollisionBase.h"
#include "game/core/input/DragThreshold.h"
#include "game/core/input/Dragging.h"
#include "game/core/input/InputBlocker.h"
#include "game/core/input/TouchableEvent.h"
#include "support/TouchTest.h"

// Stands in for the room's camera and its popups.
class StubRoom : public InputBlocker, public CameraDrag {
 public:
  bool IsBlocking() const override { return blocking; }
  void BeginDragging(const SharedTouch& finger) override {
    // The first finger keeps the camera until it ends; a second one must not take its place.
    if (!IsDragging()) touch = finger;
  }
  void ClearTouch() override { touch = nullptr; }
  // The touch is shared with the manager, so clearing its active flag there ends the drag here
  // without a call to ClearTouch.
  bool IsDragging() const override { return touch && touch->active; }

  bool blocking = false;
  SharedTouch touch;
  DESIGNER_FIELDS(StubRoom, InputBlocker)
};
REGISTER(StubRoom)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A creature that reports its end back to the manager from inside OnDragEnd, so the manager is
// called again while it is still dropping creatures. It also insists that a forced drop does not
// ask for an equip check.
class StubAnimal : public AnimalBase {
 public:
  void OnDragEnd(bool checkIfShouldEquip) override {
    EXPECT_FALSE(checkIfShouldEquip);
    InputManager::Instance().OnAnimalDragEnd(*this);
  }
  INLINE_DESIGNER_FIELDS(StubAnimal, AnimalBase)
};

class InputManagerTest : public TouchTest {
 protected:
  InputManagerTest() {
    // The camera shows 10 units of height, and the places used below match 72 pixels to a unit:
    // Panel and Card at 360 pixels from the middle lie at x = -5 and x = 5 in the world.
    input = Spawn<InputManager>(R"(
      InputManager: {gameCamera: Eye, camMov: ., inputBlockingItems: [.]}
      StubRoom: {}
      children:
        - {name: Eye, position: [0, 0, -10], Camera: {size: 5}}
        - name: Canvas
          Canvas: {}
          children:
            - {name: Panel, position: [-360, 0], RectTransform: {size: 100}, TouchArea: {}}
            - {name: Card, position: [360, 0], RectTransform: {size: 100}, TouchArea: {}, Collideable: ., TouchableEvent: {}})");
    room = input->GetComponent<StubRoom>();
    Listen(input->GetComponentInChildren<TouchableEvent>());
    RunFrames();
  }

  Ref<TouchableEvent> SpawnThing(const std::string& name, Vec3 position, const std::string& settings = "") {
    // The collider is 2 units wide, so a thing reaches one unit to either side of its position.
    const auto thing = Spawn<TouchableEvent>("{name: " + name + ", BoxCollider2D: {size: 2}, Collideable: ., " +
                                             "TouchableEvent: {" + settings + "}}");
    thing->Object().SetPosition(position);
    Listen(thing);
    return thing;
  }
  void Listen(Ref<TouchableEvent> thing) {
    thing->TouchStartEventObjParam.Add(thing.Get(),
                                       [this](Ref<GameObject> object) { heard.push_back(object->Name()); });
  }
  // Holds are counted instead of listed, because a single press raises many of them and they would
  // bury the order of the other events.
  void ListenToEnds(TouchableEvent& thing) {
    thing.ClickEvent.Add(&thing, [this] { heard.push_back("click"); });
    thing.TouchHoldEvent.Add(&thing, [this] { ++holds; });
    thing.TouchEndOnObjectEvent.Add(&thing, [this] { heard.push_back("on object"); });
    thing.TouchEndEvent.Add(&thing, [this] { heard.push_back("end"); });
  }
  // Empties the list as it is read, so the next check sees just what happened since.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
  Ref<StubAnimal> PickUpAnimal() {
    const auto animal = GameObject::Create("Animal")->AddComponent<StubAnimal>();
    // The manager is told directly, so a creature can be carried without a finger on the screen.
    input->OnAnimalDragStart(*animal);
    return animal;
  }

  Ref<InputManager> input;
  Ref<StubRoom> room;
  std::vector<std::string> heard;
  int holds = 0;
};

TEST_F(InputManagerTest, AFingerGoesToTheInterfaceThenTheNearestThingsThenTheCamera) {
  SpawnThing("UnderPanel", {-5, 0, 0});
  SpawnThing("Back", {0, 0, 2});
  SpawnThing("Middle", {0, 0, 1}, "cameraMovementAllowed: false");
  SpawnThing("Front", {0, 1.5f, 0}, "canTransferTouch: true");
  SpawnThing("Veil", {0, -3, 0}, "canTransferTouch: true, cameraMovementAllowed: false");
  // Scenery lies nearest to the camera but has no TouchableEvent, so a finger has to pass through
  // it to the things behind.
  Spawn("{name: Scenery, position: [0, 0, -1], BoxCollider2D: {size: [6, 8]}}");
  const struct {
    Vec2 place;
    std::vector<std::string> touched;
    bool dragsCamera, hitsInterface;
  } cases[] = {
      {{-5, 0}, {}, false, true},         {{5, 0}, {"Card"}, false, true},
      {{0, 0}, {"Middle"}, false, false}, {{0, 0.8f}, {"Front", "Middle"}, true, false},
      {{0, -3}, {"Veil"}, false, false},  {{2.5f, 0}, {}, true, false},
      {{7, 4}, {}, true, false},
  };
  for (const auto& [place, touched, dragsCamera, hitsInterface] : cases) {
    SCOPED_TRACE(testing::Message() << place.x << "," << place.y);
    Press(place);
    EXPECT_EQ(TakeHeard(), touched);
    EXPECT_EQ(room->IsDragging(), dragsCamera);
    Lift(place);
    EXPECT_FALSE(room->IsDragging());
    EXPECT_EQ(input->UIWasHitThisFrame(), hitsInterface);
  }
  // This query does not look for touchable things, so here Scenery does count as the nearest.
  EXPECT_EQ(InputManager::GetCollisionObject({0, 0, 0})->Name(), "Scenery");
}

TEST_F(InputManagerTest, TheLoadingScreenCoversEvenAManagerWithAListOfItsOwn) {
  input->Object().DestroyNow();
  const auto cover = Spawn<Canvas>("{Canvas: {}, children: [{RectTransform: {size: 4000}, TouchArea: {}}]}");
  // The cover is set before the manager exists and is missing from the manager's own list, which
  // names Hud alone; it must be asked all the same.
  InputManager::SetTopRaycaster(cover);
  Spawn(
      "{position: [0, 0, -10], Camera: {}, InputManager: {gameCamera: ., uiRaycasters: [Hud]}, "
      "children: [{name: Hud, Canvas: {}}]}");
  SpawnThing("Lamp", Vec3(0));
  Tap({0, 0});
  EXPECT_THAT(heard, IsEmpty());
  // Once hidden, the cover lets touches through without having to be taken out.
  cover->Object().SetActive(false);
  Tap({0, 0});
  EXPECT_THAT(heard, ElementsAre("Lamp"));
}

// Found among every canvas and put first as well, it would still cover the scene once taken out.
TEST_F(InputManagerTest, TheLoadingScreenIsAskedFirstAndOnlyOnce) {
  input->Object().DestroyNow();
  const auto cover = Spawn<Canvas>("{Canvas: {}, children: [{RectTransform: {size: 4000}, TouchArea: {}}]}");
  InputManager::SetTopRaycaster(cover);
  const auto manager = Spawn<InputManager>("{position: [0, 0, -10], Camera: {}, InputManager: {gameCamera: .}}");
  SpawnThing("Lamp", Vec3(0));
  Tap({0, 0});
  EXPECT_THAT(heard, IsEmpty());
  manager->RemoveRayCaster(cover);
  Tap({0, 0});
  EXPECT_THAT(heard, ElementsAre("Lamp"));
}

TEST_F(InputManagerTest, OnlyAQuickStartMakesASwipe) {
  Press({0, 0});
  for (const float x : {0.1f, 0.2f, 0.3f, 0.4f}) Move({x, 0});
  EXPECT_EQ(room->touch->gesture, TouchGesture::Swipe);
  // The finger moves right and the direction is -1: it points against the movement.
  EXPECT_NEAR(room->touch->swipeDirection.x, -1, 1e-4f);
  Lift({0.4f, 0});

  Press({0, 0});
  Move({0.1f, 0});
  // The same first step followed by a pause is too slow for a swipe, however far the finger goes
  // afterwards.
  RunFrames(3);
  Press({0, 3}, 1);
  Move({2, 0});
  // The second finger's moves must not reach the touch that the camera holds, which stays at (2,
  // 0).
  Move({0, 4}, 1);
  EXPECT_EQ(room->touch->gesture, TouchGesture::None);
  EXPECT_NEAR(room->touch->pos.x, 2, 1e-3f);
  EXPECT_NEAR(room->touch->pos.y, 0, 1e-3f);
}

TEST_F(InputManagerTest, TapsHoldsAndSlipsRaiseTheirOwnEvents) {
  ListenToEnds(*SpawnThing("Lamp", Vec3(0)));
  SpawnThing("Other", {2.5f, 0, 0});
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("Lamp", "click", "on object", "end", "Lamp", "click", "on object", "end"));
  EXPECT_EQ(holds, 0);

  Press({0, 0});
  RunSeconds(0.3f);
  Lift({0, 0});
  // After 0.3 s the press counts as a hold, so the click is missing while the other two events
  // still come. The quick taps above raised no hold at all.
  EXPECT_THAT(TakeHeard(), ElementsAre("Lamp", "on object", "end"));
  EXPECT_NEAR(holds, 9, 1);

  Press({0, 0});
  Lift({2.5f, 0});
  // The finger lifts over Other, so Lamp hears the end but neither a click nor "on object", and
  // Other hears nothing because the touch did not start there.
  EXPECT_THAT(TakeHeard(), ElementsAre("Lamp", "end"));
}

TEST_F(InputManagerTest, AFingerThatLiftsBehindAPopupDoesNotHauntTheNextOne) {
  ListenToEnds(*SpawnThing("Lamp", Vec3(0)));
  Press({0, 0});
  const SharedTouch first = room->touch;
  room->blocking = true;
  Lift({0, 0});
  Tap({0, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("Lamp"));
  // While the room blocks input the lift goes unseen, so the old touch is still active, and the
  // tap made meanwhile is ignored.
  EXPECT_TRUE(first->active);

  room->blocking = false;
  Press({3, 3});
  // The next press first ends the stale touch, then starts a fresh one at its own place instead of
  // carrying on from the old start.
  EXPECT_THAT(TakeHeard(), ElementsAre("end"));
  EXPECT_FALSE(first->active);
  EXPECT_NEAR(room->touch->startPos.x, 3, 1e-3f);
}

TEST_F(InputManagerTest, LosingTheFocusDropsEveryCreatureAndTheCamera) {
  input->OnApplicationInputLoss.Add(input.Get(), [&] { heard.push_back("loss"); });
  input->onAnimalDragEnd.Add(input.Get(), [&] { heard.push_back("dropped"); });
  // PickUpAnimal has already announced this creature, so it is announced twice here and must be
  // held once. The one destroyed below drops out by itself, which leaves two.
  input->OnAnimalDragStart(*PickUpAnimal());
  PickUpAnimal();
  PickUpAnimal()->Object().DestroyNow();
  Press({0, 3});
  engine->NotifyFocus(true);
  EXPECT_EQ(input->DraggingAnimals().size(), 2u);

  engine->NotifyFocus(false);
  // The loss is announced before the creatures are dropped, and each of the two is reported once.
  EXPECT_THAT(heard, ElementsAre("loss", "dropped", "dropped"));
  EXPECT_FALSE(input->IsDraggingAnimal());
  EXPECT_FALSE(room->IsDragging());
}

TEST_F(InputManagerTest, AnItemSwellsUnderAFingerOrACreature) {
  const auto controller = Spawn<HoverFeedbackController>("template: core/HoverFeedbackController");
  const auto spawnItem = [&](Vec3 position) {
    const auto item = Spawn<HoverFeedback>(R"(
      BoxCollider2D: {size: 2}
      Collideable: .
      TouchableEvent: {hoverFeedback: .}
      HoverFeedback: Look
      children: [{name: Look, ScaleByZ: 2}])");
    item->Object().SetPosition(position);
    controller->AddNewHoverFeedback(item);
    return item;
  };
  const auto front = spawnItem({0, 0, -4});
  const auto back = spawnItem({1, 0, 0});
  const auto scaleSoon = [&](Ref<HoverFeedback> item) {
    RunSeconds(0.5f);
    return item->Object().Child(0).LocalScale().x;
  };
  Press({0, 0});
  // Hovering and pressing each bring a factor of 1.1 on top of the item's own scale of 2: 2 * 1.1
  // * 1.1 = 2.42. After the lift one factor remains, giving 2.2.
  EXPECT_NEAR(scaleSoon(front), 2 * 1.1f * 1.1f, 1e-3f);
  Lift({0, 0});
  EXPECT_NEAR(scaleSoon(front), 2 * 1.1f, 1e-3f);

  const auto animal = PickUpAnimal();
  RunFrames();
  EXPECT_TRUE(front->Hovering() && !back->Hovering());
  // The creature sits at the origin, where the two items meet. Front wins while it may hover; once
  // it may not, back takes over.
  front->SetCanHover(false);
  EXPECT_NEAR(scaleSoon(back), 2 * 1.1f, 1e-3f);
  EXPECT_FALSE(front->Hovering());
  animal->Object().SetPosition({6, 0, 0});
  EXPECT_NEAR(scaleSoon(back), 2, 1e-3f);
}

TEST_F(InputManagerTest, AnAnchorDrawsItsBodyAfterTheFinger) {
  const auto anchor = Spawn<Dragging>("{SpringJoint: {spring: 200, damper: 30}, Dragging: {joint: ., z: 2}}");
  const auto body = Spawn<Rigidbody>("Rigidbody: {useGravity: false}");
  Press({0, 3});
  anchor->dragObject(body, room->touch);
  Move({3, 2});
  RunSeconds(2);
  // After the release the finger moves on to x = -3, but the body has to stay where it was drawn,
  // in the anchor's plane at z = 2.
  anchor->stopDragging();
  Move({-3, 2});
  RunSeconds(0.5f);
  EXPECT_LT(glm::distance(body->Position(), Vec3(3, 2, 2)), 0.02f);
}

TEST_F(InputManagerTest, TheDragThresholdFollowsTheScreensDensity) {
  const auto threshold = Spawn<DragThreshold>("DragThreshold: {}");
  // The numbers fit 0.08 pixels per dpi, rounded: 320 gives 25.6 and so 26, 440 gives 35.2 and so
  // 35. At 131.25 the result is exactly 10.5 and has to become 10, so a half goes to the even
  // number.
  for (const auto& [dpi, pixels] : {std::pair(100.f, 8), {320.f, 26}, {440.f, 35}, {131.25f, 10}}) {
    threshold->UpdatePixelDrag(dpi);
    EXPECT_EQ(PointerSystem::Instance().DragThreshold(), pixels);
  }
}

TEST_F(InputManagerTest, ACollisionRelayReportsOnlyWhatItIsAskedFor) {
  const auto relay = Spawn<CollisionBase>(R"(
    children:
      - {name: left, position: [-2, 0], BoxCollider2D: {}}
      - {name: other, position: [2, 0], BoxCollider2D: {}}
      - CircleCollider2D: {isTrigger: true}
        CollisionBase: {detectionType: Exit, checkOnlySelected: true, colliders: [left]})");
  // Going from 2 to -2 leaves "other", which is not selected, and enters "left", which is no exit.
  // Neither may be reported; the later move to 0 leaves "left" and is.
  for (const float x : {2.f, -2.f}) {
    relay->Object().SetPosition({x, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(relay->ActiveCollider());
  }
  relay->Object().SetPosition(Vec3(0));
  RunFrames(2);
  EXPECT_EQ(relay->ActiveCollider()->Object().Name(), "left");
}

}  // namespace
