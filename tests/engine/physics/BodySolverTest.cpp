#include "engine/physics/3d/BodySolver.h"

#include <gtest/gtest.h>

#include <cstring>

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

TEST(BodySolverTest, TheShortcutsGiveExactlyWhatBulletsOwnWayGives) {
  // Some surfaces have no friction, and the floor loses its own as the paddle stirs again, while bodies lie on it.
  int step = 0;
  const BodySolver::SurfaceRule rule = [&](int a, int b) {
    const auto slippery = [&](int tag) { return (tag >= 10 && tag % 3 == 0) || (tag == 0 && step >= 300); };
    return BodySolver::Surface{.friction = slippery(a) || slippery(b) ? 0 : 0.5f,
                               .bounciness = a == BOUNCY || b == BOUNCY ? 0.8f : 0};
  };
  BodySolver shortcuts(BodySolver::Way::Shortcuts);
  BodySolver bullets(BodySolver::Way::Bullets);
  std::vector<Body> quick = Heap();
  std::vector<Body> slow = Heap();
  int contacts = 0;
  int landings = 0;
  int sleepers = 0;
  bool bouncyWasDown = false;
  for (; step < 400; ++step) {
    Prepare(quick, step);
    Prepare(slow, step);
    const std::vector<Contact> found = shortcuts.Step(quick, STEP, rule);
    const std::vector<Contact> expected = bullets.Step(slow, STEP, rule);
    ASSERT_EQ(found.size(), expected.size()) << "step " << step;
    for (size_t i = 0; i < found.size(); ++i) ASSERT_TRUE(Same(found[i], expected[i])) << "step " << step;
    for (size_t i = 0; i < quick.size(); ++i) ASSERT_TRUE(Same(quick[i], slow[i])) << "step " << step << " body " << i;

    contacts += static_cast<int>(found.size());
    sleepers += static_cast<int>(std::ranges::count_if(quick, [](const Body& body) { return body.asleep; }));
    const bool bouncyDown = std::ranges::any_of(found, [](const Contact& c) { return c.b == BOUNCY && c.a == 0; });
    if (bouncyDown && !bouncyWasDown) ++landings;
    bouncyWasDown = bouncyDown;
  }
  // The heap was worth comparing: bodies touched all along, the bouncing ball left the floor and came back to it, and
  // bodies fell asleep.
  EXPECT_GT(contacts, 2000);
  EXPECT_GE(landings, 3);
  EXPECT_GT(sleepers, 500);
}

}  // namespace
