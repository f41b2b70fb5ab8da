#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

class AnimalBehaviour;
class Cat;
class CatRoomAnimalBase;

// What the monkey and the checkup know of the house. They only read the game: all that they do, a finger does.
namespace Playtest {

class Play;

bool HasBeenInHouse();
// A room, or the cat's, is open, and no popup or loading screen covers it.
bool IsRoomInReach();
// The cat, while its room is open.
Ref<Cat> TheCat();
// Whether a tap there would hit a home button.
bool IsWayOut(Vec2 pixel);
// The scene, the popups that are open and the toys that are in use, in words.
std::vector<std::string> Sights();

// These two begin with the nearest to the middle of the view.
std::vector<Ref<AnimalBehaviour>> CreaturesByDistance();
// Toys, beds, machines, gift boxes, eggs: all in the room that takes touches but the creatures.
std::vector<Ref<GameObject>> AttractionsByDistance();

// Of those with such a component that are on screen.
std::vector<Vec2> PlacesOf(std::string_view className);
// The button that leads up the safe path, while a run of the jumper is on.
std::optional<Vec2> SafeJumpButton();

// Leaves the finger down only if the creature then hangs from it.
bool TryPickUp(Play& play, Ref<AnimalBehaviour> creature);
// Holds it at the screen's edge until the goal comes into view, and lets go over that.
void CarryTo(Play& play, Ref<AnimalBehaviour> creature, Ref<GameObject> goal);
// The same for the cat and its visitor.
bool TryPickUp(Play& play, Ref<CatRoomAnimalBase> creature);
void CarryTo(Play& play, Ref<CatRoomAnimalBase> creature, Ref<GameObject> goal);
// In the cat room, the cat and its visitor, the nearest to the middle of the view first.
std::vector<Ref<CatRoomAnimalBase>> CatRoomCreaturesByDistance();

}  // namespace Playtest
