#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/flying/FlyingGameController.h"
#include "game/minigames/flying/FlyingGamePlayer.h"
#include "game/minigames/flying/level/FlyingGameLevel.h"
#include "game/minigames/flying/level/FlyingGameObjects.h"
#include "game/minigames/flying/level/ItemsPool.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"

// A child who holds a finger on the sky and moves it to where the parrot should go. It reads the level only to know
// where to point: the parrot goes there by the finger alone.
namespace Playtest {
namespace {

using namespace MiniGames::Flying;

constexpr double LONGEST_LEVEL = 240;
constexpr float FINGER_X = 0.6f;  // clear of the buttons and the meter

FlyingGameController& RunningFlight(Play& play) {
  play.RunningGame();
  const Ref<FlyingGameController> flight = FindComponent<FlyingGameController>();
  if (!flight) throw PlayFailure("the flying game", "another scene");
  return *flight;
}

// The nearest thing of that kind still to be touched ahead of the parrot.
const GameObject* NextOf(const FlyingGameController& flight, ItemsType kind) {
  const float parrotX = flight.Player().Object().Position().x;
  const GameObject* next = nullptr;
  for (const Ref<ItemsPoolBase>& pool : flight.Level().ItemPools()) {
    if (pool->Type() != kind) continue;
    for (const Ref<FlyingGameObjectBase>& item : pool->ActiveObjects()) {
      const GameObject& object = item->Object();
      const Ref<Collider2D> collider = object.GetComponent<Collider2D>();
      if (!object.IsActiveInHierarchy() || !collider || !collider->IsEnabled()) continue;
      if (object.Position().x < parrotX - 0.2f) continue;
      if (!next || object.Position().x < next->Position().x) next = &object;
    }
  }
  return next;
}

// One frame of the finger: on the height wanted, or where it was.
void Point(Play& play, float worldY) {
  const FlyingGameController& flight = RunningFlight(play);
  const Camera& camera = flight.MainCamera();
  const Vec2 size = camera.PixelSize();
  Vec2 pixel{size.x * FINGER_X, Vec2(camera.WorldToScreen({0, worldY, 0})).y};
  pixel.y = Math::Clamp(pixel.y, size.y * 0.08f, size.y * 0.92f);
  if (!play.hand.IsDown()) play.hand.Press(pixel);
  play.hand.MoveTo(pixel, 1.0 / 60);
}

bool Flying(Play& play) {
  const FlyingGameController& flight = RunningFlight(play);
  return flight.IsPlaying() && flight.CanControl();
}

// `fly [avoid] [SECONDS]`: to each next balloon (or, avoiding them, as far from it as it can) until the end line.
Action Fly(Words& words) {
  bool avoid = false;
  double seconds = LONGEST_LEVEL;
  if (!words.AtEnd()) {
    const std::string word = words.Next("avoid or seconds");
    if (word == "avoid") {
      avoid = true;
      seconds = words.NextSecondsOr(LONGEST_LEVEL);
    } else {
      Words again(word);
      seconds = again.NextSeconds();
    }
  }
  return [avoid, seconds](Play& play) {
    for (int frame = 0; frame < FramesIn(seconds) && Flying(play); ++frame) {
      const FlyingGameController& flight = RunningFlight(play);
      const GameObject* balloon = NextOf(flight, ItemsType::Collectable);
      const float y = balloon ? balloon->Position().y : 0;
      Point(play, avoid ? (y > 0 ? -2.6f : 2.6f) : y);
    }
    play.hand.Release();
  };
}

// `fly-into KIND`: to the next cloud, rain, wind, boost, shield, magnet or coin, until the parrot has touched it.
Action FlyInto(Words& words) {
  static const std::map<std::string, ItemsType> KINDS = {
      {"cloud", ItemsType::Obstacle}, {"rain", ItemsType::BalloonDropObstacle},
      {"wind", ItemsType::WindArea},  {"boost", ItemsType::PowerUp},
      {"shield", ItemsType::Shield},  {"magnet", ItemsType::Magnet},
      {"coin", ItemsType::Coin},      {"balloon", ItemsType::Collectable}};
  const std::string word = words.Next("cloud, rain, wind, boost, shield, magnet, coin or balloon");
  if (!KINDS.contains(word)) throw PlayFailure("cloud, rain, wind, boost, shield, magnet, coin or balloon", word);
  return [kind = KINDS.at(word), word](Play& play) {
    const GameObject* aim = nullptr;
    for (int frame = 0; frame < FramesIn(LONGEST_LEVEL) && Flying(play); ++frame) {
      const FlyingGameController& flight = RunningFlight(play);
      if (!aim) aim = NextOf(flight, kind);
      if (aim && !aim->GetComponent<Collider2D>()->IsEnabled()) {
        play.hand.Release();
        return;
      }
      const GameObject* balloon = NextOf(flight, ItemsType::Collectable);
      Point(play, aim ? aim->Position().y : balloon ? balloon->Position().y : 0);
    }
    play.hand.Release();
    throw PlayFailure("a " + word + " to fly into", "the end of the level");
  };
}

}  // namespace

std::vector<Command> FlyingCommands() {
  return {
      {"fly", "[avoid] [SECONDS]", Fly},
      {"fly-into", "cloud|rain|wind|boost|shield|magnet|coin|balloon", FlyInto},
  };
}

}  // namespace Playtest
