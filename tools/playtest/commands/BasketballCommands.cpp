#include "engine/base/routines/Time.h"
#include "engine/physics/3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/basketball/BasketballCannon.h"
#include "game/minigames/basketball/BasketballGameController.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"

// A shooter who reads the dots: it turns the barrel by dragging, as a child does, until the dotted arc drops into the
// ring where the basket will be when the creature gets there, and lets go.
namespace Playtest {
namespace {

constexpr double LONGEST_WAIT = 30;
constexpr double LONGEST_AIM = 12;
constexpr float AIM_STEP = 0.25f;        // Degrees between the arcs that are tried.
constexpr float FLIGHT_LIMIT = 3;        // Seconds of flight that are looked at.
constexpr float RING_TOLERANCE = 0.12f;  // How far from the ring's middle the arc may drop through it.
constexpr float SETTLED = 0.35f;         // Degrees between the barrel and the aim at the release.
constexpr float WIDE = 14;               // Degrees beside a good aim, for a miss.
constexpr float FINGER_REACH = 3;        // World units from the pivot, along the aim.

BasketballGameController& RunningCourt(Play& play) {
  play.RunningGame();
  const Ref<BasketballGameController> court = FindComponent<BasketballGameController>();
  if (!court) throw PlayFailure("the basketball court", "another scene");
  return *court;
}

Vec3 UpFor(float angle) {
  const float radians = glm::radians(angle);
  return {-std::sin(radians), std::cos(radians), 0};
}

struct Aim {
  float angle = 0;
  float error = 0;
};

// How far beside the ring's middle an arc from this angle comes down through the ring's height, or none when it does
// not come down there within the time looked at. The basket is where it will be when the arc gets there.
std::optional<float> MissBy(const BasketballGameController& court, float angle) {
  const BasketballCannon& cannon = court.Cannon();
  const Vec3 pivot = cannon.Muzzle() - UpFor(cannon.BarrelAngle()) * 0.6f;
  Vec3 place = pivot + UpFor(angle) * 0.6f;
  Vec3 velocity = UpFor(angle) * (glm::length(cannon.ShotVelocity()));
  const Vec3 gravity = Physics::Gravity();
  for (float time = 0; time < FLIGHT_LIMIT; time += Time::FIXED_DELTA) {
    const Vec3 before = place;
    velocity += gravity * Time::FIXED_DELTA;
    place += velocity * Time::FIXED_DELTA;
    const Vec3 ring = court.PredictBasketPosition(time);
    if (velocity.y < 0 && before.y >= ring.y && place.y < ring.y) return place.x - ring.x;
  }
  return std::nullopt;
}

// Of the angles that drop into the ring, the steepest, whose creature falls in rather than skims the rim.
std::optional<Aim> BestAim(const BasketballGameController& court) {
  std::optional<Aim> best;
  for (float angle = BasketballCannon::MIN_ANGLE; angle <= 0; angle += AIM_STEP) {
    const std::optional<float> miss = MissBy(court, angle);
    if (!miss || std::abs(*miss) > RING_TOLERANCE) continue;
    if (!best || angle > best->angle) best = Aim{angle, *miss};
  }
  return best;
}

void AwaitLoadedCannon(Play& play) {
  for (int frame = 0; frame < FramesIn(LONGEST_WAIT); ++frame) {
    const BasketballGameController& court = RunningCourt(play);
    if (court.State() == BasketballGameState::Gameplay && court.Cannon().State() == ToyState::Equipped) return;
    play.Frame();
  }
  throw PlayFailure("a loaded cannon", "none within 30 s");
}

Vec2 FingerFor(const BasketballGameController& court, float angle) {
  const BasketballCannon& cannon = court.Cannon();
  const Vec3 pivot = cannon.Muzzle() - UpFor(cannon.BarrelAngle()) * 0.6f;
  return Vec2(court.MainCamera().WorldToScreen(pivot + UpFor(angle) * FINGER_REACH));
}

void Shoot(Play& play, bool wide) {
  AwaitLoadedCannon(play);
  {
    const BasketballGameController& court = RunningCourt(play);
    play.hand.Press(Vec2(court.MainCamera().WorldToScreen(court.Cannon().Muzzle())));
  }
  for (int frame = 0; frame < FramesIn(LONGEST_AIM); ++frame) {
    const BasketballGameController& court = RunningCourt(play);
    const std::optional<Aim> aim = BestAim(court);
    if (!aim) {
      // Nothing reaches the basket from here now; it may come nearer.
      play.hand.MoveTo(FingerFor(court, -30), 0);
      play.Frame();
      continue;
    }
    const float goal = wide ? (aim->angle > -30 ? aim->angle - WIDE : aim->angle + WIDE) : aim->angle;
    play.hand.MoveTo(FingerFor(court, goal), 0);
    play.Frame();
    float barrel = court.Cannon().BarrelAngle();
    if (barrel > 180) barrel -= 360;
    if (std::abs(barrel - goal) < SETTLED) {
      play.hand.Release();
      for (int wait = 0; wait < FramesIn(0.1); ++wait) play.Frame();
      return;
    }
  }
  play.hand.Release();
  throw PlayFailure("an aim into the basket", "none within 12 s");
}

// shoot [wide]: waits for the loaded cannon, turns it to an arc that drops into the basket, or beside it, and fires.
Action ShootCommand(Words& words) {
  const bool wide = !words.AtEnd() && words.Next("wide") == "wide";
  return [wide](Play& play) { Shoot(play, wide); };
}

}  // namespace

std::vector<Command> BasketballCommands() { return {{"shoot", "[wide]", ShootCommand}}; }

}  // namespace Playtest
