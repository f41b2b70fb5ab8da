#include "playtest/soak/Checkup.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "game/core/input/InputManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/adult/AnimalPod.h"
#include "game/creatures/adult/body/AnimalWalker.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/ToyBase.h"
#include "playtest/Play.h"
#include "playtest/game/Pan.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/Reach.h"
#include "playtest/inspect/SceneState.h"
#include "playtest/inspect/Tree.h"
#include "playtest/soak/House.h"

namespace Playtest {
namespace {

constexpr double PATIENCE = 120;
// What has not ended by itself after so long is waiting for a tap.
constexpr double IDLE_PATIENCE = 10;
constexpr double PAUSE = 0.5;
constexpr float UNDER_FLOOR = -5;
// Beyond the floor's depth, towards the child or the wall. Towards the child a creature soon passes the camera and is
// no longer drawn, though it can still be touched.
constexpr float DEPTH_SLACK = 2;
// Of the screen's height.
constexpr float LOOSEST_GRIP = 0.25f;

bool IsUncovered(Ref<GameObject> button) {
  const auto place = button && button->IsActiveInHierarchy() ? ReachablePoint(*button) : std::nullopt;
  const Ref<GameObject> hit = place ? PointerSystem::Instance().HitAt(*place) : nullptr;
  return hit && (hit == button || hit->IsInside(*button));
}

// Empty when there is none.
std::string Obstacle() {
  if (LoadingScreenShows()) return "the loading screen";
  const Ref<RoomBase> room = RoomBase::Current();
  if (!room) return "no room";
  if (const auto popup = room->PopupsManager().ActivePopup()) return "the popup " + popup->Object().Name();
  if (SceneTransitionController::Instance().RaycastBlockActive()) return "a screen that takes no touches";
  if (Time::Scale() != 1) return "time that does not run";
  if (!InputManager::Instance().IsActiveAndEnabled()) return "input that is switched off";
  if (InputManager::Instance().IsDraggingAnimal()) return "a creature that hangs from no finger";
  // Its popup, or the toy it held, comes a moment after the tap.
  if (FindObject(Target::Parse("@GiftboxBase[isOpened=true]"))) return "a gift box that is opening";
  const CameraMovement& camera = room->CameraMovement();
  if (camera.IsZoomed()) return "a camera that is zoomed in";
  if (!camera.IsEnabled() || !camera.AllowMovement() || camera.IsMovingTransition()) return "a camera that is held";
  for (const std::string field : {"backButtonButton", "shopButton", "mapButton", "coinsBar"}) {
    const Ref<GameObject> button = FindObject(Target::Parse("@RoomUIManager." + field));
    if (field == "coinsBar" ? !button : !IsUncovered(button)) return fmt::format("a room without its {}", field);
  }
  for (const Ref<AnimalBehaviour>& creature : FindComponents<AnimalBehaviour>()) {
    // The view follows it into the other room.
    if (creature->State() == AnimalState::InToy && creature->toy &&
        ComponentOfClass(creature->toy->Object(), "RoomDoor")) {
      return "a creature on its way through the door";
    }
    const Vec3 place = creature->Object().Position();
    const bool isInside = place.x > room->RoomEdgeLeft() && place.x < room->RoomEdgeRight() && place.y > UNDER_FLOOR &&
                          place.z > AnimalWalker::NEAREST_Z - DEPTH_SLACK &&
                          place.z < AnimalWalker::FURTHEST_Z + DEPTH_SLACK;
    if (!isInside) {
      return fmt::format("a creature outside the room, {} at {:.1f}, {:.1f}, {:.1f}", EnumName(creature->State()),
                         place.x, place.y, place.z);
    }
  }
  return "";
}

void LeaveForRoom(Play& play) {
  const Ref<GameObject> start = FindObject(Target::Parse("@StartMenuManager.startGameButton"));
  if (IsUncovered(start)) return play.hand.Tap(*ReachablePoint(*start));
  for (const Vec2& place : TouchablePoints()) {
    if (IsWayOut(place)) return play.hand.Tap(place);
  }
  play.hand.HoldKey(KeyCode::Escape, 0);
}

// Each time the next of all that can be touched.
void Poke(Play& play, size_t turn) {
  std::vector<Vec2> places = TouchablePoints();
  std::erase_if(places, IsWayOut);
  if (!places.empty()) play.hand.Tap(places[turn % places.size()]);
}

bool IsExcused(const AnimalBehaviour& creature) {
  if (creature.State() == AnimalState::InBed || creature.State() == AnimalState::Sleeping) return true;
  if (creature.State() == AnimalState::InPod) return !creature.CanBeTeleported();
  return creature.toy && ComponentOfClass(creature.toy->Object(), "ToyWashingMachine");
}

// High up, where it is dropped on nothing, and low enough for its touch area to stay on screen. A toy in the middle
// of the view, such as the matching machine, may cover a whole row.
Vec2 BarePlace() {
  for (const float y : {0.75f, 0.65f}) {
    for (float x = 0.3f; x < 0.75f; x += 0.05f) {
      if (const Vec2 place = Screen::Size() * Vec2(x, y); IsBare(place)) return place;
    }
  }
  return Screen::Size() * Vec2(0.5f, 0.75f);
}

bool TryLift(Play& play, Ref<AnimalBehaviour> creature) {
  PanTowards(play, creature->Object());
  const Vec2 goal = BarePlace();
  if (!TryPickUp(play, creature)) return false;
  play.hand.MoveTo(goal, PAUSE);
  play.hand.Rest();
  const auto place = creature ? ReachablePoint(creature->Object()) : std::nullopt;
  const std::string state = creature ? EnumName(creature->State()) : "gone";
  play.hand.Release();
  if (place && glm::distance(*place, goal) < LOOSEST_GRIP * Screen::Size().y) return true;
  play.journal.Note(fmt::format("(carried to {:.0f}, {:.0f}, but {}, {})", goal.x, goal.y,
                                place ? fmt::format("found at {:.0f}, {:.0f}", place->x, place->y) : "out of reach",
                                state));
  return false;
}

// A swipe does not free every rider: a swim ring is thrown with its own, which gets off by itself once the ride is over
// and the ring is afloat. Another swipe before that would only throw the ring again.
void AwaitRideEnd(Play& play, Ref<AnimalBehaviour> creature) {
  if (!creature || creature->State() != AnimalState::InToy || !creature->toy) return;
  const int deadline = play.progress.frames + FramesIn(2 * creature->toy->TimeInToy() + PAUSE);
  while (creature && creature->State() == AnimalState::InToy && play.progress.frames < deadline) {
    play.Frames(FramesIn(PAUSE));
  }
}

std::string NameOf(const AnimalBehaviour& creature) { return TextOf(*FieldOf(creature, "animalType")); }

enum class Lifted { Yes, Excused, OutOfSight };

Lifted Lift(Play& play, Ref<AnimalBehaviour> creature) {
  const int deadline = play.progress.frames + FramesIn(PATIENCE);
  const std::string name = NameOf(*creature);
  for (SettleInRoom(play); creature && creature->Object().IsActiveInHierarchy(); SettleInRoom(play)) {
    if (IsExcused(*creature)) {
      play.journal.Note(fmt::format("(let {} be, {})", name, EnumName(creature->State())));
      return Lifted::Excused;
    }
    if (play.progress.frames > deadline) {
      const Vec3 place = creature->Object().Position();
      throw PlayFailure(
          name + " picked up",
          fmt::format("it stays {}{} at [{:.2f}, {:.2f}, {:.2f}], {:.2f} above the floor at {:.2f}/s: {}",
                      EnumName(creature->State()), creature->toy ? " in " + creature->toy->Object().Name() : "",
                      place.x, place.y, place.z, place.y - RoomBase::GetYFromZ(place.z), creature->RigidBody().Speed(),
                      DescribePlace(creature->Object())));
    }
    if (TryLift(play, creature)) {
      play.journal.Note(fmt::format("(lifted {})", name));
      return Lifted::Yes;
    }
    AwaitRideEnd(play, creature);
    play.Frames(FramesIn(PAUSE));
  }
  return Lifted::OutOfSight;
}

}  // namespace

void SettleInRoom(Play& play) {
  play.hand.ReleaseAll();
  // Free twice in a row: a popup that a last tap called for may be on its way.
  bool wasFree = false;
  for (size_t turn = 0;; ++turn) {
    play.RunningGame();
    const std::string obstacle = Obstacle();
    if (obstacle.empty() && wasFree) return;
    wasFree = obstacle.empty();
    if (wasFree) {
      play.Frames(FramesIn(PAUSE));
      continue;
    }
    const double waited = static_cast<double>(turn) * PAUSE;
    if (waited > PATIENCE) throw PlayFailure("a room to play in", obstacle);

    if (LoadingScreenShows()) {
      // There is nothing to do but wait.
    } else if (!RoomBase::Current()) {
      LeaveForRoom(play);
    } else if (!IsRoomInReach() && waited < IDLE_PATIENCE) {
      play.hand.HoldKey(KeyCode::Escape, 0);
    } else if (waited >= IDLE_PATIENCE) {
      Poke(play, turn);
    }
    play.Frames(FramesIn(PAUSE));
  }
}

void BringTo(Play& play, const Target& target) {
  constexpr int TRIES = 20;
  constexpr double LANDING = 2;
  std::string last = "no creature that could be picked up";
  for (int tries = 0; tries < TRIES; ++tries) {
    SettleInRoom(play);
    const Ref<GameObject> goal = RequireObject(target);
    PanTowards(play, goal);
    std::vector<Ref<AnimalBehaviour>> creatures = CreaturesByDistance();
    // One on a toy is swiped off it first.
    std::erase_if(creatures, [](const auto& each) { return IsExcused(*each) || IsFalling(each->State()); });
    std::ranges::stable_partition(creatures, [](const auto& each) { return each->State() != AnimalState::InToy; });
    std::ranges::stable_partition(creatures,
                                  [](const auto& each) { return ReachablePoint(each->Object()).has_value(); });
    const Ref<AnimalBehaviour> creature = creatures.empty() ? nullptr : creatures[tries % creatures.size()];
    if (creature && !ReachablePoint(creature->Object())) PanTowards(play, creature->Object());
    if (!creature || !TryPickUp(play, creature)) {
      play.Frames(FramesIn(2 * PAUSE));
      continue;
    }
    CarryTo(play, creature, goal);
    // It may land on another toy on the way, and stay there.
    const auto isOnGoal = [&] {
      const Ref<GameObject> toy = creature->toy ? Ref(&creature->toy->Object()) : nullptr;
      return creature->State() == AnimalState::InToy && toy && goal && (toy->IsInside(*goal) || goal->IsInside(*toy));
    };
    for (int frame = 0; frame < FramesIn(LANDING); ++frame) {
      if (LoadingScreenShows() || !creature || isOnGoal()) return;
      play.Frame();
    }
    last = fmt::format("{} {}", NameOf(*creature), EnumName(creature->State()));
  }
  throw PlayFailure(fmt::format("a creature carried onto {}", target.text), last);
}

void LiftEveryone(Play& play) {
  // A creature may land on a toy that opens a scene of its own, and the way back builds the room anew: so each is
  // known by its name, and looked for again after every lift.
  constexpr int MOST_LOSSES = 3;
  std::set<std::string> done;
  std::map<std::string, int> losses;
  for (;;) {
    SettleInRoom(play);
    std::vector<Ref<AnimalBehaviour>> creatures = CreaturesByDistance();
    std::ranges::stable_sort(creatures, {}, [](const auto& creature) { return creature->Object().Position().x; });
    const auto next = std::ranges::find_if(creatures, [&](const auto& each) { return !done.contains(NameOf(*each)); });
    if (next == creatures.end()) break;
    const std::string name = NameOf(**next);
    const Lifted lifted = Lift(play, *next);
    if (lifted == Lifted::OutOfSight && ++losses[name] < MOST_LOSSES) continue;
    if (lifted == Lifted::OutOfSight) play.journal.Note(fmt::format("(lost sight of {})", name));
    done.insert(name);
  }
  SettleInRoom(play);
}

}  // namespace Playtest
