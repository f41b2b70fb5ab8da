#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/swipe/SwipeAndShootChar.h"
#include "game/minigames/swipe/SwipeAndShootController.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"
#include "playtest/inspect/Finder.h"

// A child at the pool: waits until the creature may be shot and has all but stopped, puts a finger on her and draws
// it towards a target, as far as asked, and lets go.
namespace Playtest {
namespace {

constexpr double LONGEST_WAIT = 30;
constexpr float SETTLED_SPEED = 0.4f;
constexpr float USUAL_LENGTH = 2;
constexpr double DRAW_SECONDS = 0.4;

SwipeAndShootController& RunningPool(Play& play) {
  play.RunningGame();
  const Ref<SwipeAndShootController> pool = FindComponent<SwipeAndShootController>();
  if (!pool) throw PlayFailure("the swipe game", "another scene");
  return *pool;
}

void Swipe(Play& play, const Target& target, float length) {
  for (int frame = 0;; ++frame) {
    const SwipeAndShootController& pool = RunningPool(play);
    if (pool.CanControlChar() && !pool.MinigamePaused() && pool.Player().Body().Speed() < SETTLED_SPEED) break;
    if (frame > FramesIn(LONGEST_WAIT)) throw PlayFailure("a creature ready to shoot", "none within 30 s");
    play.Frame();
  }
  const Ref<GameObject> goal = FindObject(target);
  if (!goal) throw PlayFailure("a target to shoot at", DescribeMissing(target));
  const SwipeAndShootController& pool = RunningPool(play);
  const Camera& camera = pool.MainCamera();
  const Vec3 from = pool.Player().Object().Position();
  Vec3 way = goal->Position() - from;
  way.z = 0;
  if (glm::length(way) < 0.01f) way = {0, 1, 0};
  const Vec3 to = from + glm::normalize(way) * length;
  play.hand.Press(Vec2(camera.WorldToScreen(from)));
  play.hand.MoveTo(Vec2(camera.WorldToScreen(to)), DRAW_SECONDS);
  play.hand.Rest();
  play.hand.Release();
  for (int wait = 0; wait < FramesIn(0.1); ++wait) play.Frame();
}

// swipe T [LENGTH]: shoots her towards T, with a finger drawn LENGTH world units (3 or more is the hardest shot).
Action SwipeCommand(Words& words) {
  const Target target = Target::Parse(words.Next("a target"));
  const float length = words.AtEnd() ? USUAL_LENGTH : std::stof(words.Next("a length"));
  return [=](Play& play) { Swipe(play, target, length); };
}

}  // namespace

std::vector<Command> SwipeCommands() { return {{"swipe", "T [LENGTH]", SwipeCommand}}; }

}  // namespace Playtest
