#pragma once

#include <functional>

#include "game/creatures/adult/AnimalBehaviour.h"
#include "support/ServicesTest.h"

// A real room, the main one unless told otherwise, with creatures and toys put where the test wants them.
class HouseTest : public ServicesTest {
 protected:
  HouseTest();

  // Before the room opens.
  static void AddCreature(AnimalTypes kind, AnimalLifeTypes stage = AnimalLifeTypes::Adult);
  void OpenRoom(const std::string& scene = "MainRoom");

  // Stands one of the room's creatures on the floor there, waiting.
  static Ref<AnimalBehaviour> Stand(AnimalTypes kind, float x, float z = 0);
  // Places an item as the room would.
  template <class T>
  Ref<T> Place(const std::string& yaml, float x, float z = 0) {
    return PlaceItem(yaml, x, z)->GetComponent<T>();
  }

  // False if it has not come true in so many seconds.
  bool Within(float seconds, const std::function<bool()>& holds);
  bool Within(float seconds, const Ref<AnimalBehaviour>& animal, AnimalState state);
  // A finger, aimed in the world. Each takes a frame.
  void Press(Vec2 place);
  void Move(Vec2 place);
  void Lift();
  static Vec2 TummyOf(const Ref<AnimalBehaviour>& animal) { return animal->Object().TransformPoint({0, 0.5f, 0}); }
  static float HeightOf(const Ref<AnimalBehaviour>& animal);

 private:
  Ref<GameObject> PlaceItem(const std::string& yaml, float x, float z);

  Vec2 fingerPixel{0};
};
