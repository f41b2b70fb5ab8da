/*
 * Opens a real room and gives tests the means to set creatures and items down, wait for something
 * to happen and act as a finger. Creatures must be added before OpenRoom, as Stand looks them up
 * in the room. Places are given as x and depth on the floor, but for the finger as world x and y.
 * Waiting and each finger action run frames, so the game moves on with them.
 */
#include "support/HouseTest.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/UnlockableItem.h"

namespace {

Vec2 PixelOf(Vec2 place) { return RoomBase::Instance().GameCamera().WorldToScreen(Vec3(place, 0)); }

}  // namespace

HouseTest::HouseTest() {
  Launch();
  Spawn("template: audio/players");
  Spawn("template: startup/loading/LoadingScreen");
}

void HouseTest::AddCreature(AnimalTypes kind, AnimalLifeTypes stage) {
  AnimalDataManager::Instance().AddNewAnimalData(kind, {.Type = kind, .LifeType = stage, .HasAdultAppeared = true});
}

void HouseTest::OpenRoom(const std::string& scene) {
  SceneManager::Instance().Load(scene);
  while (SceneManager::Instance().IsBusy()) RunFrames();
  RunSeconds(2);  // Until the loading screen lets fingers through.
}

// Moves a creature that is already there, so it also serves to put one back between rounds.
Ref<AnimalBehaviour> HouseTest::Stand(AnimalTypes kind, float x, float z) {
  const Ref<AnimalBehaviour> animal = RoomBase::Instance().AnimalsManager().FindAnimalByType(kind);
  animal->SetState(AnimalState::Waiting);
  animal->Object().SetPosition(RoomBase::FloorPoint(x, z));
  return animal;
}

Ref<GameObject> HouseTest::PlaceItem(const std::string& yaml, float x, float z) {
  RoomBase& room = RoomBase::Instance();
  const Ref<GameObject> item = Spawn(yaml, {.parent = room.GameParent(), .position = RoomBase::FloorPoint(x, z)});
  // The room learns of the item as it does of its own. This needs an UnlockableItem on the topmost
  // object, not on a child.
  room.OnItemLoaded(*item->GetComponent<UnlockableItem>());
  return item;
}

bool HouseTest::Within(float seconds, const std::function<bool()>& holds) {
  // Asks before each frame, so something already true costs no time, and asks once more after the
  // last. A false result has used up the whole time, which tests also rely on to let time pass.
  for (float waited = 0; waited < seconds && !holds(); waited += FRAME) RunFrames();
  return holds();
}

bool HouseTest::Within(float seconds, const Ref<AnimalBehaviour>& animal, AnimalState state) {
  return Within(seconds, [&] { return animal->State() == state; });
}

void HouseTest::Press(Vec2 place) {
  // Keeps the pixel for Lift, which then lets go where the finger last was on the screen, even if
  // the camera has moved since.
  Input::Push(FingerEvent{FingerEvent::Action::Down, 0, fingerPixel = PixelOf(place)});
  RunFrames();
}

void HouseTest::Move(Vec2 place) {
  Input::Push(FingerEvent{FingerEvent::Action::Move, 0, fingerPixel = PixelOf(place)});
  RunFrames();
}

void HouseTest::Lift() {
  Input::Push(FingerEvent{FingerEvent::Action::Up, 0, fingerPixel});
  RunFrames();
}

float HouseTest::HeightOf(const Ref<AnimalBehaviour>& animal) {
  const Vec3 feet = animal->VisualRoot().Position();
  // The floor's y depends on depth, so the height is taken from the floor at the depth of the feet
  // and not from zero.
  return feet.y - RoomBase::GetYFromZ(feet.z);
}
