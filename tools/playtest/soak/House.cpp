/*
 * Finds out what is in the house, or in the cat's room, and moves creatures about with the play's
 * finger. Places are screen points that a touch can reach, and nearness is measured sideways from
 * the camera that is in use. A carry takes two calls: TryPickUp must return true and so leave the
 * finger down, then CarryTo moves it and always lets go. Rooms and the cat's room have creatures
 * of different classes, so templates hold the shared steps and the public overloads pick the
 * class.
 */
#include "playtest/soak/House.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoom.h"
#include "game/catroom/CatRoomAnimalBase.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/world/JumperGrid.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/ToyBase.h"
#include "playtest/Play.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/Reach.h"
#include "playtest/inspect/SceneState.h"

namespace Playtest {
namespace {

constexpr double LONGEST_CARRY = 15;
constexpr double STEP_SECONDS = 0.1;

// The room's camera, or the cat room's.
float ViewX() {
  if (const Ref<RoomBase> room = RoomBase::Current()) return room->GameCamera().Object().Position().x;
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->Object().Position().x : 0;
}

// Negative when the object is left of the middle of the view, positive when right of it. Sorting
// takes the absolute value, carrying needs the sign.
float OffsetFromView(const GameObject& object) { return object.Position().x - ViewX(); }

template <class Creature>
bool IsHeld(Ref<Creature> creature) {
  return creature && creature->State() == AnimalState::Dragging;
}

template <class Creature>
bool TryPickUpAny(Play& play, Ref<Creature> creature) {
  // A finger on a gift box before it would open that, and its popup would take the creature out of the hand.
  auto place = creature ? UncoveredPoint(creature->Object()) : std::nullopt;
  // Something covers the whole creature, so press where it can be reached anyway; the swipe below
  // may then clear the way for a later try.
  if (!place && creature) place = ReachablePoint(creature->Object());
  if (!place || IsOnInterface(*place)) return false;
  play.hand.Press(*place);
  if (IsHeld(creature)) return true;
  // This swipes it out of a toy, or throws aside whoever stood before it.
  play.hand.MoveTo(*place + Screen::Size() * Vec2(place->x < Screen::Size().x / 2 ? 0.15f : -0.15f, 0.2f),
                   STEP_SECONDS);
  // A failed try ends with the finger up, so the caller can simply try again.
  play.hand.Release();
  return false;
}

template <class Creature>
void CarryAnyTo(Play& play, Ref<Creature> creature, Ref<GameObject> goal) {
  // The goal and the creature are checked anew at each step, as either may vanish or the creature
  // slip off during the wait. At 0.1 s a step this gives up after about 150 steps.
  for (double spent = 0; spent < LONGEST_CARRY && goal && IsHeld(creature); spent += STEP_SECONDS) {
    if (ReachablePoint(*goal)) break;
    // A finger held at 1% or 99% of the width makes the view slide that way, which brings the goal
    // nearer.
    play.hand.MoveTo(Screen::Size() * Vec2(OffsetFromView(*goal) < 0 ? 0.01f : 0.99f, 0.6f), STEP_SECONDS);
  }
  // Twice, since the view goes on until the finger has left the edge; and again for as long as it still glides, so
  // that the finger lets go over the goal and not over a toy that the view has brought under it.
  constexpr int MOST_MOVES = 12;
  constexpr float STILL_PIXELS = 3;
  for (int move = 0; move < MOST_MOVES; ++move) {
    play.hand.Rest();
    const auto place = goal ? ReachablePoint(*goal) : std::nullopt;
    // Moves 0 and 1 are made whenever the goal can be reached. From move 2 on, a goal within 3
    // pixels of the finger counts as still. The place is read after the rest, so it is where the
    // goal is now.
    if (!place || (move >= 2 && glm::distance(*place, play.hand.Position()) < STILL_PIXELS)) break;
    play.hand.MoveTo(*place, 2 * STEP_SECONDS);
  }
  // Reached on every path, also when the goal is gone or never came into view, so no finger stays
  // down.
  play.hand.Release();
}

}  // namespace

bool HasBeenInHouse() { return TempDataManager::Instance().RoomVisitCounter > 0; }

bool IsRoomInReach() {
  if (LoadingScreenShows()) return false;
  if (const Ref<RoomBase> room = RoomBase::Current()) return !room->PopupsManager().IsBlocking();
  const Ref<CatRoom> catRoom = FindComponent<CatRoom>();
  // The cat's room has no RoomBase to ask for its popups, so their manager is looked up in the
  // scene; without one the room does not count as in reach.
  const Ref<PopupsManager> popups = FindComponent<PopupsManager>();
  return catRoom && popups && !popups->IsBlocking();
}

Ref<Cat> TheCat() { return FindComponent<CatRoom>() ? FindComponent<Cat>() : nullptr; }

bool IsWayOut(Vec2 pixel) {
  const Ref<GameObject> hit = PointerSystem::Instance().HitAt(pixel);
  // The hit may be a picture or label within the button, hence the search through its parents.
  const Ref<Button> button = hit ? hit->GetComponentInParent<Button>() : nullptr;
  return button && (button->Object().Name().starts_with("Home") || button->Object().Name() == "BackButton");
}

// The monkey notes each text the first time it meets it, so these hold kinds and states but no
// positions or numbers, which would make nearly every one new. The same text may occur twice here.
std::vector<std::string> Sights() {
  std::vector<std::string> sights;
  for (const Ref<Scene>& scene : SceneManager::Instance().LoadedScenes()) {
    if (!scene->Name().empty()) sights.push_back("scene " + scene->Name());
  }
  for (const auto& popup : FindComponents<PopupController>()) sights.push_back("popup " + popup->Object().Name());
  for (const auto& toy : FindComponents<ToyBase>()) {
    if (toy->Animal()) sights.push_back(fmt::format("toy {}", toy->TypeOf().name));
  }
  for (const auto& creature : FindComponents<AnimalBehaviour>()) {
    sights.push_back(fmt::format("creature {}", EnumName(creature->State())));
  }
  for (const auto& creature : FindComponents<CatRoomAnimalBase>()) {
    sights.push_back(fmt::format("{} {}", creature.As<Cat>() ? "cat" : "visitor", EnumName(creature->State())));
  }
  return sights;
}

std::vector<Ref<AnimalBehaviour>> CreaturesByDistance() {
  std::vector<Ref<AnimalBehaviour>> creatures = FindComponents<AnimalBehaviour>();
  std::ranges::stable_sort(creatures, {}, [](const auto& each) { return std::abs(OffsetFromView(each->Object())); });
  return creatures;
}

std::vector<Ref<GameObject>> AttractionsByDistance() {
  std::vector<Ref<GameObject>> areas;
  for (const Ref<Collideable>& marker : FindComponents<Collideable>()) {
    const Ref<Touchable> owner = marker->GetTouchable();
    // A RectTransform marks a part of the interface, which is not a thing in the room.
    const bool isInterface = static_cast<bool>(marker->Object().GetComponent<RectTransform>());
    if (owner && !owner.As<AnimalBase>() && !isInterface) areas.emplace_back(marker->Object());
  }
  std::ranges::stable_sort(areas, {}, [](const auto& area) { return std::abs(OffsetFromView(*area)); });
  return areas;
}

std::vector<Vec2> PlacesOf(std::string_view className) {
  std::vector<Vec2> places;
  for (const Ref<GameObject>& object : AllObjects()) {
    if (!ComponentOfClass(*object, className)) continue;
    if (const auto place = ReachablePoint(*object)) places.push_back(*place);
  }
  return places;
}

std::optional<Vec2> SafeJumpButton() {
  using MiniGames::Jumper::JumperControllerV2;
  const Ref<JumperControllerV2> jumper = FindComponent<JumperControllerV2>();
  if (!jumper || jumper->State() != JumperControllerV2::JumperState::GAMEPLAY || Time::Scale() == 0)
    return std::nullopt;
  // The way is asked for the row above, so the answer holds for one jump and must be fetched again
  // after it. From column 3 with the safe one at 2, the button is JumpLeft; a column that is not
  // smaller gives JumpRight.
  const std::optional<int> column = jumper->Grid().CorrectColumn(jumper->Row() + 1);
  const auto button =
      column ? FindObject(Target::Parse(*column < jumper->Column() ? "JumpLeft" : "JumpRight")) : nullptr;
  return button ? ReachablePoint(*button) : std::nullopt;
}

bool TryPickUp(Play& play, Ref<AnimalBehaviour> creature) { return TryPickUpAny(play, creature); }
bool TryPickUp(Play& play, Ref<CatRoomAnimalBase> creature) { return TryPickUpAny(play, creature); }

void CarryTo(Play& play, Ref<AnimalBehaviour> creature, Ref<GameObject> goal) { CarryAnyTo(play, creature, goal); }
void CarryTo(Play& play, Ref<CatRoomAnimalBase> creature, Ref<GameObject> goal) { CarryAnyTo(play, creature, goal); }

// The last one is the farthest from the middle of the view, which the monkey makes use of when it
// picks from the back.
std::vector<Ref<CatRoomAnimalBase>> CatRoomCreaturesByDistance() {
  std::vector<Ref<CatRoomAnimalBase>> creatures = FindComponents<CatRoomAnimalBase>();
  std::ranges::stable_sort(creatures, {}, [](const auto& each) { return std::abs(OffsetFromView(each->Object())); });
  return creatures;
}

}  // namespace Playtest
