#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/swipe/SwipeAndShootChar.h"
#include "game/minigames/swipe/SwipeAndShootController.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Condition.h"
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

bool IsReady(const SwipeAndShootController& pool) {
  return pool.CanControlChar() && !pool.MinigamePaused() && pool.Player().Body().Speed() < SETTLED_SPEED;
}

void AwaitReady(Play& play) {
  for (int frame = 0; !IsReady(RunningPool(play)); ++frame) {
    if (frame > FramesIn(LONGEST_WAIT)) throw PlayFailure("a creature ready to shoot", "none within 30 s");
    play.Frame();
  }
}

// Draws the finger from her, LENGTH world units along the way to the point, turned by so many degrees.
void Shoot(Play& play, Vec3 goal, float length, float turn) {
  const SwipeAndShootController& pool = RunningPool(play);
  const Camera& camera = pool.MainCamera();
  const Vec3 from = pool.Player().Object().Position();
  Vec3 way = goal - from;
  way.z = 0;
  if (glm::length(way) < 0.01f) way = {0, 1, 0};
  way = glm::normalize(way);
  const float angle = glm::radians(turn);
  way = {way.x * std::cos(angle) - way.y * std::sin(angle), way.x * std::sin(angle) + way.y * std::cos(angle), 0};
  const Vec3 to = from + way * length;
  play.hand.Press(Vec2(camera.WorldToScreen(from)));
  play.hand.MoveTo(Vec2(camera.WorldToScreen(to)), DRAW_SECONDS);
  play.hand.Rest();
  play.hand.Release();
  for (int wait = 0; wait < FramesIn(0.1); ++wait) play.Frame();
}

void Swipe(Play& play, const Target& target, float length) {
  AwaitReady(play);
  const Ref<GameObject> goal = FindObject(target);
  if (!goal) throw PlayFailure("a target to shoot at", DescribeMissing(target));
  Shoot(play, goal->Position(), length, 0);
}

void TapWhenShown(Play& play, std::string_view shown, std::string_view button) {
  const Condition showing = ParseCondition(shown);
  for (int frame = 0; !showing(play).holds; ++frame) {
    if (frame == FramesIn(LONGEST_WAIT)) throw PlayFailure(shown, "not within 30 s");
    play.Frame();
  }
  play.hand.Tap(Aim(Target::Parse(std::string(button))));
}

// The balloon still afloat that lies nearest to her.
std::optional<Vec3> NearestBalloon(const SwipeAndShootController& pool) {
  const Vec3 from = pool.Player().Object().Position();
  std::optional<Vec3> nearest;
  for (const Ref<SwipeAndShootBalloon>& balloon : FindComponents<SwipeAndShootBalloon>()) {
    if (!balloon->CanCollect()) continue;
    const Vec3 at = balloon->Object().Position();
    if (!nearest || glm::distance(at, from) < glm::distance(*nearest, from)) nearest = at;
  }
  return nearest;
}

// Plays the level until it is won, as a child who knows the pool does: each shot goes at the balloon nearest to her,
// and a lost try, with the paid second chance turned down, is played again, the shots a little wider and harder at
// each try.
void PlayLevel(Play& play) {
  constexpr double LONGEST_PLAY = 900;
  constexpr std::array TURNS{0.f, 8.f, -8.f, 16.f, -16.f};
  constexpr std::array LENGTHS{2.5f, 3.f, 2.f, 3.5f};
  int tries = 0;
  int shots = 0;
  for (int frame = 0; frame < FramesIn(LONGEST_PLAY); ++frame) {
    const SwipeAndShootController& pool = RunningPool(play);
    if (pool.Won()) return;
    if (pool.Lost()) {
      // With the coins for it, the paid second chance comes first.
      const Condition rewind = ParseCondition("field RewindPopup@SimpleAdPopup.scale = 1");
      const Condition lose = ParseCondition("field LosePopup@PopupController.scale = 1");
      for (int wait = 0; !lose(play).holds && wait < FramesIn(LONGEST_WAIT); ++wait) {
        if (rewind(play).holds) play.hand.Tap(Aim(Target::Parse("RewindPopup/Close")));
        play.Frame();
      }
      TapWhenShown(play, "field LosePopup@PopupController.scale = 1", "LosePopup/Content/Buttons/Retry");
      for (int wait = 0; wait < FramesIn(1); ++wait) play.Frame();
      ++tries;
      shots = 0;
      continue;
    }
    if (!IsReady(pool)) {
      play.Frame();
      continue;
    }
    const std::optional<Vec3> balloon = NearestBalloon(pool);
    if (!balloon) {
      play.Frame();
      continue;
    }
    const float turn = shots == 0 ? 0 : TURNS[(tries + shots) % TURNS.size()];
    Shoot(play, *balloon, LENGTHS[(tries + shots) % LENGTHS.size()], turn);
    ++shots;
  }
  throw PlayFailure("a won level", "none within 900 s");
}

// swipe T [LENGTH]: shoots her towards T, with a finger drawn LENGTH world units (3 or more is the hardest shot);
// swipe play: plays the level until it is won.
Action SwipeCommand(Words& words) {
  const std::string first = words.Next("a target, or play");
  if (first == "play" && words.AtEnd()) return [](Play& play) { PlayLevel(play); };
  const Target target = Target::Parse(first);
  const float length = words.AtEnd() ? USUAL_LENGTH : std::stof(words.Next("a length"));
  return [=](Play& play) { Swipe(play, target, length); };
}

}  // namespace

std::vector<Command> SwipeCommands() { return {{"swipe", "T [LENGTH] | play", SwipeCommand}}; }

}  // namespace Playtest
