#include "engine/physics/3d/BodySolver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/base/maths/Random.h"

namespace {

using Body = BodySolver::Body;
using Contact = BodySolver::Contact;

constexpr float STEP = 1.0f / 50;
constexpr int BOUNCY = 100;  // The tag of the ball that bounces.

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool Same(const Body& a, const Body& b) {
  return SameBits(a.pose.position, b.pose.position) && SameBits(a.pose.rotation, b.pose.rotation) &&
         SameBits(a.velocity, b.velocity) && SameBits(a.spin, b.spin);
}

bool Same(const Contact& a, const Contact& b) {
  return a.a == b.a && a.b == b.b && SameBits(a.point, b.point) && SameBits(a.normal, b.normal) &&
         SameBits(a.relativeVelocity, b.relativeVelocity) && SameBits(a.impulse, b.impulse);
}

Body Fixed(uint64_t id, Shape3D shape, RigidPose pose, int tag) {
  return {.id = id, .pose = pose, .parts = {{shape, tag}}};
}

Body Moving(uint64_t id, std::vector<BodySolver::Part> parts, Vec3 position) {
  return {.id = id, .pose = {position}, .mass = 1, .parts = std::move(parts)};
}

// A floor, a tilted board and a paddle that sweeps to and fro, with balls, a box, a lying capsule, a dumbbell of two
// parts and a walker that keeps upright, all dropped into a heap.
std::vector<Body> Heap() {
  std::vector<Body> bodies;
  bodies.push_back(Fixed(1, {Shape3D::Kind::Box, {20, 0.5f, 20}}, {{0, -0.5f, 0}}, 0));
  bodies.push_back(Fixed(2, {Shape3D::Kind::Box, {3, 0.2f, 2}}, {{4, 1, 0}, Math::AngleAxis(20, Math::FORWARD)}, 1));
  bodies.push_back(Fixed(3, {Shape3D::Kind::Box, {0.2f, 1, 1.5f}}, {{-5, 1, 0}}, 2));
  RandomStream random(7);
  for (int i = 0; i < 14; ++i) {
    const Vec3 position{random.Range(-4.0f, 5.0f), 1.5f + 0.8f * static_cast<float>(i), random.Range(-1.0f, 1.0f)};
    bodies.push_back(Moving(10 + i, {{Shape3D::Sphere({}, random.Range(0.3f, 0.6f)), 10 + i}}, position));
  }
  bodies.push_back(Moving(40, {{Shape3D::Sphere({}, 0.4f), BOUNCY}}, {1, 4, 0.5f}));
  Shape3D lying{Shape3D::Kind::Capsule, {0.3f, 0.9f, 0.3f}, {{0, 0.3f, 0}, Math::AngleAxis(90, Math::FORWARD)}};
  bodies.push_back(Moving(41, {{lying, 41}}, {-2, 6, 0}));
  bodies.push_back(Moving(42, {{{Shape3D::Kind::Box, {0.4f, 0.3f, 0.5f}}, 42}}, {3, 7, -0.5f}));
  bodies.push_back(
      Moving(43, {{Shape3D::Sphere({-0.5f, 0, 0}, 0.3f), 43}, {Shape3D::Sphere({0.5f, 0, 0}, 0.3f), 44}}, {0, 8, 0}));
  Body walker = Moving(45, {{Shape3D::Sphere({0, 0.5f, 0}, 0.5f), 45}}, {-3, 3, 0});
  walker.moveAxes = {1, 1, 0};
  walker.turnAxes = Vec3(0);
  bodies.push_back(walker);
  return bodies;
}

// From the 200th step bodies are slowed down, and one that is all but still asks to sleep, as does one that slept
// through the last step. The paddle rests from then until the 300th, and then stirs the sleepers.
void Prepare(std::vector<Body>& bodies, int step) {
  for (Body& body : bodies) {
    if (body.id == 3) {
      const float time = static_cast<float>(step) * STEP;
      body.velocity = step < 200 || step >= 300 ? Vec3(4 * std::cos(2 * time), 0, 0) : Vec3(0);
      body.pose.position.x += body.velocity.x * STEP;
    }
    if (body.mass == 0) continue;
    if (step >= 200) {
      body.velocity *= 0.9f;
      body.spin *= 0.9f;
    }
    body.asleep = body.asleep || (step >= 200 && glm::length(body.velocity) < 0.1f && glm::length(body.spin) < 0.4f);
    body.velocity.y -= 9.81f * STEP;
  }
}

// Steps the same bodies both ways for some steps, each readied by `prepare` before its step, and looks at each step's
// outcome; fails at the first step where the two ways part.
using Preparation = std::function<void(std::vector<Body>& bodies, int step)>;
using StepRule = std::function<std::optional<BodySolver::Surface>(int a, int b, int step)>;
using Look = std::function<void(const std::vector<Body>& bodies, const std::vector<Contact>& contacts)>;

testing::AssertionResult SolvedAlike(const std::vector<Body>& start, int steps, const Preparation& prepare,
                                     const StepRule& stepRule, const Look& look = {}) {
  int step = 0;
  const BodySolver::SurfaceRule rule = [&](int a, int b) { return stepRule(a, b, step); };
  BodySolver shortcuts(BodySolver::Way::Shortcuts);
  BodySolver bullets(BodySolver::Way::Bullets);
  std::vector<Body> quick = start;
  std::vector<Body> slow = start;
  for (; step < steps; ++step) {
    prepare(quick, step);
    prepare(slow, step);
    const std::vector<Contact> found = shortcuts.Step(quick, STEP, rule);
    const std::vector<Contact> expected = bullets.Step(slow, STEP, rule);
    if (found.size() != expected.size()) return testing::AssertionFailure() << "contacts differ at step " << step;
    for (size_t i = 0; i < found.size(); ++i) {
      if (!Same(found[i], expected[i])) return testing::AssertionFailure() << "contact differs at step " << step;
    }
    for (size_t i = 0; i < quick.size(); ++i) {
      if (!Same(quick[i], slow[i]) || quick[i].asleep != slow[i].asleep) {
        return testing::AssertionFailure() << "body " << i << " differs at step " << step;
      }
    }
    if (look) look(quick, found);
  }
  return testing::AssertionSuccess();
}

TEST(BodySolverTest, TheShortcutsGiveExactlyWhatBulletsOwnWayGives) {
  // Some surfaces have no friction, and the floor loses its own as the paddle stirs again, while bodies lie on it.
  const StepRule rule = [](int a, int b, int step) {
    const auto slippery = [&](int tag) { return (tag >= 10 && tag % 3 == 0) || (tag == 0 && step >= 300); };
    return BodySolver::Surface{.friction = slippery(a) || slippery(b) ? 0 : 0.5f,
                               .bounciness = a == BOUNCY || b == BOUNCY ? 0.8f : 0};
  };
  int contacts = 0;
  int landings = 0;
  int sleepers = 0;
  bool bouncyWasDown = false;
  const Look look = [&](const std::vector<Body>& bodies, const std::vector<Contact>& found) {
    contacts += static_cast<int>(found.size());
    sleepers += static_cast<int>(std::ranges::count_if(bodies, [](const Body& body) { return body.asleep; }));
    const bool bouncyDown = std::ranges::any_of(found, [](const Contact& c) { return c.b == BOUNCY && c.a == 0; });
    if (bouncyDown && !bouncyWasDown) ++landings;
    bouncyWasDown = bouncyDown;
  };
  EXPECT_TRUE(SolvedAlike(Heap(), 400, Prepare, rule, look));
  // The heap was worth comparing: bodies touched all along, the bouncing ball left the floor and came back to it, and
  // bodies fell asleep.
  EXPECT_GT(contacts, 2000);
  EXPECT_GE(landings, 3);
  EXPECT_GT(sleepers, 500);
}

// A crate rests on a slope, held by its grip, until the slope turns slippery. A grip carried over from the step before
// would have to be undone in the first step without it.
TEST(BodySolverTest, AGripThatIsTakenAwayIsLetGoOfAsBulletDoes) {
  const Quat tilt = Math::AngleAxis(20, Math::FORWARD);
  const Vec3 up = tilt * Math::UP;
  Body crate = Moving(2, {{{Shape3D::Kind::Box, Vec3(0.5f)}, 1}}, up * 0.5f);
  crate.pose.rotation = tilt;
  const std::vector<Body> start = {Fixed(1, {Shape3D::Kind::Box, {20, 0.5f, 20}}, {-up * 0.5f, tilt}, 0), crate};
  const Preparation fall = [](std::vector<Body>& bodies, int) { bodies[1].velocity.y -= 9.81f * STEP; };
  const StepRule rule = [](int, int, int step) { return BodySolver::Surface{.friction = step < 20 ? 0.6f : 0}; };
  std::vector<float> speeds;
  EXPECT_TRUE(SolvedAlike(start, 40, fall, rule,
                          [&](const auto& bodies, const auto&) { speeds.push_back(glm::length(bodies[1].velocity)); }));
  EXPECT_LT(speeds[19], 0.05f) << "it was held";
  EXPECT_GT(speeds[39], 0.5f) << "it slid";
}

// A sleeping ball is struck and woken within a step, moved on by Bullet in its later substeps, and put back where it
// slept, asking to sleep again. A post that stood just beside it there then moves: the ball must be felt where it is
// now, not where Bullet last had it, and be woken as Bullet's own way wakes it.
TEST(BodySolverTest, ABallStruckAwakeAndPutBackIsFeltWhereItIsPut) {
  const Vec3 rest{0, 0.5f, 0};
  const std::vector<Body> start = {Fixed(1, {Shape3D::Kind::Box, {20, 0.5f, 20}}, {{0, -0.5f, 0}}, 0),
                                   Fixed(2, {Shape3D::Kind::Box, {0.1f, 0.5f, 0.1f}}, {{-0.6f, 0.5f, -0.64f}}, 1),
                                   Moving(3, {{Shape3D::Sphere({}, 0.5f), 2}}, rest),
                                   Moving(4, {{Shape3D::Sphere({}, 0.5f), 3}}, {-3.2f, 0.5f, 0})};
  constexpr int LAUNCH = 10;
  const Preparation prepare = [&](std::vector<Body>& bodies, int step) {
    Body& post = bodies[1];
    Body& ball = bodies[2];
    Body& striker = bodies[3];
    for (Body* body : {&ball, &striker}) {
      body->velocity.y -= 9.81f * STEP;
      body->asleep = true;
    }
    if (step == LAUNCH) striker.velocity.x = 25;  // Fast enough to be moved in substeps.
    striker.asleep = step < LAUNCH;
    if (ball.pose.position != rest) {
      ball.pose = {rest};
      ball.velocity = ball.spin = Vec3(0);
      striker.pose = {{-30, 0.5f, 0}};
      striker.velocity = striker.spin = Vec3(0);
      striker.asleep = true;
      post.pose.position.x += 0.001f;
    }
  };
  const StepRule rule = [](int, int, int) { return BodySolver::Surface{.friction = 0.5f}; };
  std::vector<Body> before;
  bool sleptTillStruck = false;
  const Look look = [&](const std::vector<Body>& bodies, const std::vector<Contact>&) {
    if (bodies[2].pose.position != rest) sleptTillStruck = !before.empty() && before[2].asleep;
    before = bodies;
  };
  EXPECT_TRUE(SolvedAlike(start, 20, prepare, rule, look));
  EXPECT_TRUE(sleptTillStruck) << "it slept through the step before it was struck";
}

// A ball that asks to sleep while it still moves is bounded by Bullet as far as it would have gone, and then sleeps
// where it was. A ball that comes to lie just beyond it must not be taken for a neighbour that keeps it awake.
TEST(BodySolverTest, ABallThatFellAsleepMovingIsFeltOnlyWhereItLies) {
  std::vector<Body> start = {Fixed(1, {Shape3D::Kind::Box, {20, 0.5f, 20}}, {{0, -0.5f, 0}}, 0),
                             Moving(2, {{Shape3D::Sphere({}, 0.5f), 1}}, {0, 0.5f, 0})};
  constexpr int ARRIVAL = 4;
  const Preparation prepare = [&](std::vector<Body>& bodies, int step) {
    Body& sleeper = bodies[1];
    sleeper.asleep = step > 0;
    sleeper.velocity = step == 2 ? Vec3(4, 0, 0) : Vec3(0, -9.81f * STEP, 0);
    if (step == ARRIVAL) bodies.push_back(Moving(3, {{Shape3D::Sphere({}, 0.5f), 2}}, {1.08f, 0.5f, 0}));
    if (step >= ARRIVAL) bodies[2].velocity = {0, -9.81f * STEP, 0};
  };
  const StepRule rule = [](int, int, int) { return BodySolver::Surface{.friction = 0.5f}; };
  int sleeping = 0;
  EXPECT_TRUE(
      SolvedAlike(start, 10, prepare, rule, [&](const auto& bodies, const auto&) { sleeping += bodies[1].asleep; }));
  EXPECT_EQ(sleeping, 8) << "it slept from the step in which it would have moved, and the other did not wake it";
}

}  // namespace
