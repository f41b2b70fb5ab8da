/*
 * Drives 3D bodies, colliders and joints through a running scene and checks where they end up and
 * what they report. Most tests spawn objects from YAML, attach a probe that logs contacts by name,
 * run frames or seconds and compare the log and the positions. Queries are asked without running
 * frames, since they must see a change at once. The sleep tests start from two crates at rest,
 * then check what wakes them and what must not. Tests that loop over cases restart the scene or
 * destroy their objects, so that one case can't touch the next.
 */
#include "engine/physics/3d/Physics.h"

#include <fmt/format.h>

#include "engine/base/maths/Random.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/physics/3d/SpringJoint.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The tangent of 70 degrees, for a floor tilted by 20: going 2.7475 along z climbs 1.
constexpr float SLOPE = 2.7475f;
// A sphere of radius 0.5 on a slope of 20 degrees has its center 0.5 / cos(20°) = 0.532 straight
// above the point of floor below it. With that offset the object's own position lies on the floor.
// Friction 0 mixed by minimum stays 0 whatever the floor has, so friction can't be what holds a
// walker.
constexpr const char* WALKER = R"(
  name: Walker
  Rigidbody: {drag: 5, freezeRotation: All}
  SphereCollider: {radius: 0.5, center: [0, 0.532, 0], material: {friction: 0, frictionMix: Minimum}})";

// Pushes its body in each step and notes what it meets, and how often its body stirred after lying still.
class Probe : public Component, public ContactListener, public BodyStirListener {
 public:
  void OnBodyStirs() override { ++stirs; }
  void OnFixedUpdate() override {
    // Probes also sit on objects without a body, such as a trigger zone, so the body is looked up
    // only once a force is set.
    if (force != Vec3(0)) GetComponent<Rigidbody>()->AddForce(force);
  }
  void OnCollisionEnter(const Collision& collision) override {
    Note("hit", collision.other);
    // These three keep the latest hit only; the log keeps them all.
    normal = collision.normal;
    relativeVelocity = collision.relativeVelocity;
    impulse = collision.impulse;
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override { Note("left", collision.other); }
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    // Runs after the note is taken, because the callback may destroy or disable the other
    // collider.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

  Vec3 force{0};
  std::function<void(Collider&)> onEnter;
  std::vector<std::string> heard;
  // Stays count solid and trigger contacts together, one for each contact reported, so a body
  // touching two things gains two a step.
  int stays = 0, stirs = 0;
  Vec3 normal{0}, relativeVelocity{0}, impulse{0};

 private:
  void Note(const std::string& what, Collider& other) { heard.push_back(what + " " + other.Object().Name()); }
  INLINE_DESIGNER_FIELDS(Probe, Component)
};

// Does nothing: it only fills a place among an object's components that a listener can take over
// later.
class Plain : public Component {
  INLINE_DESIGNER_FIELDS(Plain, Component)
};

// The tolerance is a distance in space, not one per axis, and the bound itself still passes.
MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, expected) <= tolerance;
}

// The probe belongs to the body spawned last. Tests that follow several bodies must copy it before
// they spawn the next one.
class PhysicsTest : public EngineTest {
 protected:
  // A room's floor: y = z / SLOPE.
  Ref<Collider> SpawnFloor(bool level) {
    // About 11.8 of this gravity pulls along the slope towards -z, so a body that stays put has to
    // be held, either by friction or by the floor's level setting.
    Physics::SetGravity({0, -25, -3.5f});
    // The box is 2 thick with its center at -1, so its top face passes through the object's origin
    // and turning it leaves no offset in the height formula.
    return Spawn<Collider>(fmt::format(
        "{{name: Floor, layer: Ground, rotation: [-20, 0, 0], BoxCollider: {{size: [400, 2, 40], center: [0, -1, 0], "
        "level: {}}}}}",
        level));
  }
  Ref<Rigidbody> SpawnBody(const std::string& yaml, Vec3 position) {
    const auto body = Spawn<Rigidbody>(yaml);
    body->Object().SetPosition(position);
    probe = body->Object().AddComponent<Probe>();
    return body;
  }
  // Measured straight up, not square to the slope: a body at y = 4, z = 1 is 3.64 above the floor.
  static float HeightAboveFloor(Vec3 position) { return position.y - position.z / SLOPE; }

  Ref<Probe> probe;
};

TEST_F(PhysicsTest, ASphereWalksEquallyFastEveryWayOnTheSlopeAndStops) {
  SpawnFloor(true);
  // All of length 1, the diagonal included (0.36 + 0.64), so each walk gets the same push.
  for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(0.6f, 0, 0.8f)}) {
    const Vec3 start(100, 0, 0);
    const auto body = SpawnBody(WALKER, start);
    probe->force = direction * 7.0f;
    while (body->Speed() == 0 && Time::Now() < 60) RunFrames();
    EXPECT_GT(body->Speed(), 0.1f) << "the first step must already count as walking";
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames();
      ASSERT_NEAR(HeightAboveFloor(body->Object().Position()), 0, 0.01f);
      // The walker's own sphere, lowered by 0.02. That is more than the 0.01 the body may hover,
      // so the ground must be found in each frame of the walk.
      const Vec3 belowCenter = body->Object().Position() + Vec3(0, 0.532f - 0.02f, 0);
      ASSERT_EQ(Physics::OverlapSphere(belowCenter, 0.5f, LayerMask::Of({Layer::Named("Ground")})).size(), 1u);
    }
    // Height is masked out: uphill, downhill and across must cover the same ground as seen from
    // above.
    EXPECT_THAT((body->Position() - start) * Vec3(1, 0, 1), IsNear(direction * 2.2f, 0.25f));
    // A single hit and no "left" means that the walker never lost touch with the floor on its way.
    EXPECT_THAT(probe->heard, ElementsAre("hit Floor"));

    probe->force = Vec3(0);
    RunSeconds(2);
    // Exactly zero, as a leftover speed would show up as creeping.
    EXPECT_EQ(body->Speed(), 0);
    body->Object().DestroyNow();
  }
}

TEST_F(PhysicsTest, ASphereLandsOnTheSlopeAndRestsWithoutCreeping) {
  const struct {
    bool level;
    const char* body;
  } cases[] = {
      {true, WALKER},
      {false,
       "{Rigidbody: {drag: 1, freezeRotation: All}, SphereCollider: {center: [0, 0.532, 0], material: {friction: 1}}}"},
  };
  // Two ways of staying on a slope: a level floor under a body without friction, and a plain floor
  // under one with friction 1.
  for (const auto& [level, yaml] : cases) {
    const auto floor = SpawnFloor(level);
    const auto body = SpawnBody(yaml, {90, 4, 1});
    body->SetVelocity({0, -12, 0});
    for (int frame = 0; frame < 240; ++frame) {
      RunFrames();
      // Landing at speed may press the body in a little, but it must not sink further or fall
      // through.
      ASSERT_GT(HeightAboveFloor(body->Object().Position()), -0.15f) << yaml;
    }
    EXPECT_THAT(probe->heard, ElementsAre("hit Floor")) << yaml;
    EXPECT_GT(probe->stays, 100);
    // The normal points from the other collider towards the one that hears of it.
    EXPECT_THAT(probe->normal, IsNear(floor->Object().Up(), 0.01f));
    // Positive although the body falls: this is the other's velocity less its own.
    EXPECT_GT(probe->relativeVelocity.y, 3);

    const Vec3 rest = body->Object().Position();
    EXPECT_NEAR(HeightAboveFloor(rest), 0, 0.01f) << yaml;
    RunSeconds(60);
    // A minute is long enough for a tiny slip in each step to add up past the tolerance.
    EXPECT_THAT(body->Object().Position(), IsNear(rest, 1e-4f)) << yaml;
    EXPECT_EQ(body->Speed(), 0) << yaml;
    body->Object().DestroyNow();
    floor->Object().DestroyNow();
  }
}

TEST_F(PhysicsTest, AFastBallBouncesOffAThinWall) {
  Spawn("{name: Wall, position: [10, 0], BoxCollider: {size: [0.1, 10, 10]}}");
  // At 50 a ball covers 0.83 in a sixtieth of a second, eight times the wall's thickness, so
  // looking only at where it ends up could miss the wall.
  for (const float speed : {5.0f, 23.0f, 50.0f}) {
    const auto ball = SpawnBody(
        "{Rigidbody: {mass: 2, useGravity: false}, SphereCollider: {material: {bounciness: 0.8, bounceMix: Maximum}}}",
        Vec3(0));
    // An impulse of mass times speed, here 2 * speed, gives a resting body just that speed.
    ball->AddForce({2 * speed, 0, 0}, ForceMode::Impulse);
    RunSeconds(3);
    EXPECT_THAT(ball->Velocity(), IsNear(Vec3(-0.8f * speed, 0, 0), 0.02f * speed));
    EXPECT_THAT(probe->heard, ElementsAre("hit Wall", "left Wall"));
    // The impulse is the change of momentum. From speed to -0.8 * speed at mass 2 that is -3.6 *
    // speed, or -18 for the slowest ball.
    EXPECT_THAT(probe->impulse, IsNear(Vec3(-2 * 1.8f * speed, 0, 0), 0.1f * speed));
    ball->Object().DestroyNow();
  }
}

TEST_F(PhysicsTest, ABallRollsAboutItsMiddleWithinItsFreeAxes) {
  Physics::SetGravity({0, -25, -3.5f});
  Spawn("{position: [0, -0.5], BoxCollider: {size: [100, 1, 10]}}");
  const auto ball =
      SpawnBody("{Rigidbody: {freezePosition: Z, freezeRotation: XY}, SphereCollider: {center: [0, 0.5, 0]}}", Vec3(0));
  // The push along z is to be lost on the frozen axis, while the one along x starts as a slide
  // that friction turns into rolling.
  ball->SetVelocity({3, 0, 2});
  RunSeconds(1);
  // The collider sits 0.5 off the object's origin, so the origin circles as the ball rolls. Only
  // the middle keeps its height.
  const Vec3 middle = ball->GetComponent<Collider>()->WorldBounds().Center();
  EXPECT_NEAR(middle.y, 0.5f, 0.01f);
  EXPECT_NEAR(middle.z, 0, 1e-5f);
  // A solid ball that goes from sliding to rolling keeps 5/7 of its speed: 3 becomes 2.14.
  EXPECT_NEAR(ball->Velocity().x, 3 * 5 / 7.0f, 0.1f);
  // Rolling without slipping at radius 0.5 means a spin of twice the speed, negative about z when
  // moving towards +x.
  EXPECT_THAT(ball->AngularVelocity(), IsNear(Vec3(0, 0, -2 * ball->Velocity().x), 0.05f));
}

TEST_F(PhysicsTest, AKinematicBodyStandsFirmAndHearsOfWhatHitsIt) {
  SpawnFloor(true);
  const auto waiting = SpawnBody(WALKER, {2, 0, 0});
  const auto waitingProbe = probe;
  waiting->Object().SetName("Waiting");
  // Set just before the body turns kinematic, so that the test can see this speed neither moves it
  // now nor returns when it is released.
  waiting->SetVelocity({5, 0, 0});
  waiting->SetKinematic(true);
  const auto walker = SpawnBody(WALKER, Vec3(0));
  probe->force = {10, 0, 0};
  RunSeconds(1.5f);
  EXPECT_EQ(waiting->Object().Position(), Vec3(2, 0, 0));
  // Two spheres of radius 0.5 touch with their centers 1 apart, so the walker is held at 2 - 1.
  EXPECT_NEAR(walker->Object().Position().x, 1, 0.02f);
  // It stands on the floor too, but a kinematic body and a fixed collider report no hit on each
  // other.
  EXPECT_THAT(waitingProbe->heard, ElementsAre("hit Walker"));
  EXPECT_THAT(waitingProbe->normal, IsNear(Vec3(1, 0, 0), 0.02f));
  EXPECT_THAT(probe->normal, IsNear(Vec3(-1, 0, 0), 0.02f));

  waiting->SetKinematic(false);
  EXPECT_EQ(waiting->Speed(), 0);
  RunSeconds(1);
  // The walker's push never stopped, and now it shoves the released body along.
  EXPECT_GT(waiting->Object().Position().x, 2.4f);
}

TEST_F(PhysicsTest, ATurningPaddleStrikesABall) {
  const auto paddle = Spawn<Rigidbody>("{Rigidbody: {isKinematic: true}, BoxCollider: {size: [6, 0.4, 1]}}");
  const auto ball = SpawnBody("{Rigidbody: {useGravity: false}, SphereCollider: 0.3}", {2, 1, 0});
  for (int frame = 0; frame < 20; ++frame) {
    // Two degrees a frame is about 2.1 radians a second at 60 frames, so the paddle moves at
    // roughly 4.2 where the ball is. The ball can only pass 3 if the contact hands on the speed of
    // the turn.
    paddle->MoveRotation(Math::AngleAxis(2, Math::FORWARD) * paddle->Rotation());
    RunFrames();
  }
  EXPECT_GT(ball->Speed(), 3);
}

TEST_F(PhysicsTest, EachColliderOfABodyIsIgnoredOnItsOwn) {
  // Three colliders share one body, whose great mass keeps the balls from moving it much. The net
  // in the middle is on the layer that the balls ignore.
  const auto cart = Spawn(R"(
    Rigidbody: {mass: 1000, useGravity: false}
    children:
      - {name: Left, position: [-2, 0], BoxCollider: {}}
      - {name: Right, position: [2, 0], CapsuleCollider: {axis: X, height: 2}}
      - {name: Net, position: [0, 0], layer: Beach, BoxCollider: {}})");
  const auto cartProbe = cart->AddComponent<Probe>();
  const auto drop = [&](float x, const std::string& ignored) {
    const auto ball = SpawnBody("{name: Ball, Rigidbody: {}, SphereCollider: {ignores: Beach}}", {x, 1.5f, 0});
    Physics::IgnoreCollision(*cart->Find(ignored)->GetComponent<Collider>(), *ball->GetComponent<Collider>());
    RunSeconds(1);
    // A copy, because the probe goes with the ball destroyed below.
    const auto heard = probe->heard;
    // The ball ends up below the cart exactly when it met nothing on the way.
    EXPECT_EQ(ball->Position().y < 0, heard.empty());
    ball->Object().DestroyNow();
    return heard;
  };
  EXPECT_THAT(drop(-2, "Left"), IsEmpty());
  EXPECT_THAT(drop(0, "Left"), IsEmpty());
  EXPECT_THAT(drop(2, "Left"), ElementsAre("hit Right"));
  EXPECT_THAT(drop(-2, "Right"), ElementsAre("hit Left"));
  // Two of the four balls landed. Destroying them while they lay there brought no "left".
  EXPECT_THAT(cartProbe->heard, ElementsAre("hit Ball", "hit Ball"));
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndFollowLiveChanges) {
  const auto zone = Spawn<Collider>("{name: Zone, CapsuleCollider: {radius: 1, height: 6, isTrigger: true}}");
  const auto flyer = Spawn<BoxCollider>("{name: Flyer, position: [1.6, 1, 0], BoxCollider: {}}");
  const auto zoneProbe = zone->Object().AddComponent<Probe>();
  probe = flyer->Object().AddComponent<Probe>();
  // A disabled component still hears of contacts, as the log below shows.
  probe->SetEnabled(false);
  RunFrames(3);
  EXPECT_THAT(probe->heard, IsEmpty());

  // The zone ends at x = 1. A unit box at 1.6 starts at 1.1 and misses it; at 1.4 it starts at
  // 0.9. Shrunk to 0.5 later, it starts at 1.15 and is out again.
  flyer->Object().SetPosition({1.4f, 1, 0});
  RunFrames(6);
  EXPECT_EQ(probe->stays, 4);
  zone->SetEnabled(false);
  RunFrames(2);
  zone->SetEnabled(true);
  RunFrames(2);
  flyer->SetSize(Vec3(0.5f));
  RunFrames(2);
  EXPECT_THAT(probe->heard, ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));
  EXPECT_THAT(zoneProbe->heard, ElementsAre("enter Flyer", "exit Flyer", "enter Flyer", "exit Flyer"));
}

// A step keeps what it read of a collider while its object stands still; any other change counts from the next step.
TEST_F(PhysicsTest, ChangesToAStillColliderCountFromTheNextStep) {
  const auto zone = Spawn<Collider>("{name: Zone, BoxCollider: {size: [2, 2, 2], isTrigger: true}}");
  const auto block = Spawn<BoxCollider>("{name: Block, position: [1.4, 0, 0], BoxCollider: {}}");
  const auto holder = Spawn<Rigidbody>("{name: Holder, Rigidbody: {isKinematic: true, detectCollisions: false}}");
  probe = zone->Object().AddComponent<Probe>();
  // Each change flips the contact, so their order matters: the sixth makes the zone ignore Ground
  // instead of the default layer, and only this lets the seventh, the block's move to Ground, end
  // it.
  const std::function<void()> changes[] = {
      [&] { block->SetSize(Vec3(0.1f)); },
      [&] { block->SetSize(Vec3(1)); },
      [&] { zone->SetTrigger(false); },
      [&] { zone->SetTrigger(true); },
      [&] { zone->SetIgnoredLayers(LayerMask::Of({Layer::DEFAULT})); },
      [&] { zone->SetIgnoredLayers(LayerMask::Of({Layer::Named("Ground")})); },
      [&] { block->Object().SetLayer(Layer::Named("Ground")); },
      [&] { block->Object().SetLayer(Layer::DEFAULT); },
      [&] { Physics::IgnoreCollision(*zone, *block); },
      [&] { Physics::IgnoreCollision(*zone, *block, false); },
      [&] { block->Object().SetParent(holder->Object()); },
      [&] { holder->SetDetectCollisions(true); },
  };
  RunFrames(3);
  for (const auto& change : changes) {
    change();
    RunFrames(3);
  }
  std::vector<std::string> expected;
  // One entry more than there are changes, as the block already touches the zone before the first:
  // twelve changes make thirteen entries, from enter to enter.
  for (size_t i = 0; i <= std::size(changes); ++i) expected.push_back(i % 2 == 0 ? "enter Block" : "exit Block");
  EXPECT_EQ(probe->heard, expected);
}

// Within the bounds of a turned box, only the box itself counts, however often the same places come back.
TEST_F(PhysicsTest, ATriggerTellsAShapeInsideItsBoundsFromOneAtItsCorner) {
  Spawn<Collider>("{name: Diamond, rotation: [0, 0, 45], BoxCollider: {size: [2, 2, 2], isTrigger: true}}");
  const auto stick = Spawn<Collider>("{name: Stick, CapsuleCollider: {radius: 0.2, height: 1}}");
  probe = stick->Object().AddComponent<Probe>();
  // The diamond's points reach 1.41 along x and y. At (1.3, 1.3) the stick is within these bounds
  // but clear of the slanted side; at (0.6, 0.6) it is inside.
  for (const float corner : {1.3f, 0.6f, 1.3f, 0.6f}) {
    stick->Object().SetPosition({corner, corner, 0});
    RunFrames(3);
  }
  EXPECT_THAT(probe->heard, ElementsAre("enter Diamond", "exit Diamond", "enter Diamond"));
}

TEST_F(PhysicsTest, ACoinThatTwoReachAtOnceGoesToOne) {
  for (const bool destroy : {false, true}) {
    Spawn("SphereCollider: {isTrigger: true}");
    int collected = 0;
    // Both reach the coin in the same step: their centers are 0.8 from its own, and the radii add
    // up to 1.
    for (const float x : {-0.8f, 0.8f}) {
      SpawnBody("{Rigidbody: {isKinematic: true}, SphereCollider: {}}", {x, 0, 0});
      probe->onEnter = [&](Collider& other) {
        ++collected;
        // Whichever is told first removes the coin in the middle of the reports, and the second
        // must then not be told at all.
        destroy ? other.Object().DestroyNow() : other.SetEnabled(false);
      };
    }
    RunFrames(5);
    EXPECT_EQ(collected, 1);
    Restart();
  }
}

TEST_F(PhysicsTest, ListenersHearFromTheStepAfterTheyComeAndNeverAfterTheyGo) {
  Spawn("{name: Zone, BoxCollider: {size: 4, isTrigger: true}}");
  const auto cart = Spawn("{name: Cart, Rigidbody: {useGravity: false}, children: [{name: Seat, BoxCollider: {}}]}");
  GameObject& seat = *cart->Find("Seat");
  seat.AddComponent<Plain>();
  RunFrames(3);

  // The seat's takes the place of another component, so that it keeps its number of components.
  const auto cartProbe = cart->AddComponent<Probe>();
  seat.GetComponent<Plain>()->DestroyComponentNow();
  const auto seatProbe = seat.AddComponent<Probe>();
  RunFrames(3);
  // Both probes came while the contact was already going on, so they get stays but no enter. The
  // single "enter Zone" in their logs comes from the switch back on.
  EXPECT_GT(cartProbe->stays, 0);
  EXPECT_GT(seatProbe->stays, 0);

  // Switched off, the seat hears nothing, not even that it left; back on, it enters again. Its first listener
  // removes the next one, which is then never told.
  seat.SetActive(false);
  const int stays = seatProbe->stays;
  RunFrames(3);
  EXPECT_EQ(seatProbe->stays, stays);
  // Counted outside the probe, whose own log can't be read once it is destroyed.
  int removedHeard = 0;
  const auto removed = seat.AddComponent<Probe>();
  removed->onEnter = [&](Collider&) { ++removedHeard; };
  seatProbe->onEnter = [&](Collider&) {
    // The reference tests false once its component is gone, so a later enter won't destroy it
    // twice.
    if (removed) removed->DestroyComponentNow();
  };
  seat.SetActive(true);
  RunFrames(6);
  EXPECT_EQ(removedHeard, 0);
  EXPECT_THAT(seatProbe->heard, ElementsAre("enter Zone"));
  EXPECT_THAT(cartProbe->heard, ElementsAre("enter Zone"));
  EXPECT_GT(seatProbe->stays, stays);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyWhileItsTransformIsClampedAndReparented) {
  // Turned, mirrored and scaled, so any mix-up of local and world places would throw the body far
  // off.
  const auto parent = Spawn("{position: [70, 3, 1], rotation: 30, scale: [-2, 2, 2]}");
  const auto body = SpawnBody("{Rigidbody: {useGravity: false}, SphereCollider: {}}", Vec3(0));
  GameObject& object = body->Object();
  body->SetVelocity({6, 0, 1});
  RunFrames(3);
  for (int frame = 0; frame < 30; ++frame) {
    const Vec3 before = object.Position();
    // Clamping z and changing the parent write to the transform between steps. The body must take
    // over the new place and still keep its speed: 6 / 60 = 0.1 along x in each frame.
    object.SetPosition({before.x, before.y, 0});
    object.SetParent(frame % 2 ? parent : nullptr);
    RunFrames();
    EXPECT_NEAR(object.Position().x - before.x, 0.1f, 1e-3f) << frame;
    EXPECT_LT(object.Position().z, 0.03f);
  }

  body->SetVelocity(Vec3(0));
  RunFrames(3);
  const Vec3 local = object.LocalPosition();
  // The last frame was odd, which left the body under the parent. Now the parent moves and the
  // body has to follow it.
  parent->Translate({0, 5, 0});
  RunFrames(3);
  EXPECT_THAT(object.LocalPosition(), IsNear(local, 1e-3f));
}

TEST_F(PhysicsTest, QueriesSeeEachMoveAndChangeOfShapeAtOnce) {
  // The collider is on a child, so moving or scaling the holder reaches it only through the
  // hierarchy.
  const auto ball = Spawn<SphereCollider>("{name: Holder, children: [{name: Ball, SphereCollider: {}}]}");
  GameObject& holder = *ball->Object().Parent();
  // The quick check agrees with the list at every point.
  const auto overlaps = [](LayerMask layers) {
    const size_t found = Physics::OverlapSphere({2, 0, 0}, 0.1f, layers).size();
    EXPECT_EQ(Physics::CheckSphere({2, 0, 0}, 0.1f, layers), found > 0);
    return found;
  };
  const auto touches = [&] { return overlaps({}); };
  EXPECT_EQ(touches(), 0u);
  holder.SetPosition({1.5f, 0, 0});
  // At 1.5 with radius 0.5 the ball ends at x = 2, the middle of the small sphere asked about.
  EXPECT_EQ(touches(), 1u);
  holder.SetPosition({0, 0, 0});
  EXPECT_EQ(touches(), 0u);
  ball->SetRadius(2);
  EXPECT_EQ(touches(), 1u);
  ball->SetRadius(0.5f);
  ball->SetCenter({2, 0, 0});
  EXPECT_EQ(touches(), 1u);
  ball->SetCenter({0, 0, 0});
  // The radius grows to 2.5 and reaches the point from the origin.
  holder.SetLocalScale(5);
  EXPECT_EQ(touches(), 1u);
  holder.SetPosition({2, 0, 0});
  // The holder stands right on the point, but a collider scaled to nothing is not found.
  holder.SetLocalScale(0);
  EXPECT_EQ(touches(), 0u);

  holder.SetLocalScale(1);
  const LayerMask ground = LayerMask::Of({Layer::Named("Ground")});
  const auto onGround = [&] { return overlaps(ground); };
  EXPECT_EQ(onGround(), 0u);
  ball->Object().SetLayer(Layer::Named("Ground"));
  EXPECT_EQ(onGround(), 1u);
  const auto other = Spawn<SphereCollider>("{name: Other, layer: Ground, position: [2, 0, 0], SphereCollider: {}}");
  EXPECT_EQ(onGround(), 2u);
  other->SetEnabled(false);
  ball->Object().SetLayer(Layer::DEFAULT);
  EXPECT_EQ(onGround(), 0u);
}

TEST_F(PhysicsTest, RaysListWhatTheyPassNearestFirst) {
  Spawn("{name: Box, position: [0, 0, 6], BoxCollider: {}}");
  // Negative scale counts by its size: the radius is 1, so the ray enters at z = 1, which is 11
  // from its start. The ball is spawned after the farther box, so the order of the hits can't come
  // from the order of creation.
  Spawn("{name: Ball, position: [0, 0, 2], scale: -2, SphereCollider: {isTrigger: true}}");
  // It starts at x = 0.1, just beside the ray.
  Spawn("{name: Aside, position: [0.6, 0, 4], SphereCollider: {}}");
  Spawn("{name: Shrunk, position: [0, 0, 4], scale: 0, SphereCollider: {}}");
  // The direction's length of 3 must not scale the distances.
  const auto hits = Physics::RaycastAll({0, 0, -10}, {0, 0, 3});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->Object().Name(), "Ball");
  EXPECT_NEAR(hits[0].distance, 11, 0.02f);
  EXPECT_THAT(hits[1].point, IsNear(Vec3(0, 0, 5.5f), 0.02f));
  // Twelve units end at z = 2, past the ball's near side but short of the box at 5.5.
  EXPECT_EQ(Physics::RaycastAll({0, 0, -10}, {0, 0, 1}, 12).size(), 1u);
}

TEST_F(PhysicsTest, ASpringBringsABlastedBodyHomeAndDrawsAnotherAlong) {
  const auto rim = Spawn<Rigidbody>(
      "{position: [3, 0], Rigidbody: {useGravity: false}, SpringJoint: {spring: 400, damper: 4}, BoxCollider: {}}");
  // The blast sits one above the body and so drives it down, away from where the spring holds it.
  rim->AddExplosionForce(500, {3, 1, 0}, 5);
  RunFrames(4);
  EXPECT_LT(rim->Position().y, -0.1f);
  RunSeconds(3);
  EXPECT_THAT(rim->Position(), IsNear(Vec3(3, 0, 0), 0.01f));

  const auto anchor = Spawn<SpringJoint>("{position: [0, 9], SpringJoint: {spring: 100000}}");
  const auto pulled = SpawnBody("Rigidbody: {}", Vec3(0));
  anchor->SetConnectedBody(pulled);
  RunSeconds(1);
  // A spring this stiff sags by only about 0.0001 under the weight of a body of mass 1.
  EXPECT_THAT(pulled->Position(), IsNear(Vec3(0, 9, 0), 0.02f));
}

TEST_F(PhysicsTest, APitOfBallsSettlesTheSameWayEachTime) {
  const auto settle = [&] {
    Restart();
    Spawn("{position: [0, -0.5], BoxCollider: {size: [9, 1, 9]}}");
    // Blocks 2 wide at a distance of 2 leave a shaft from -1 to 1 on both axes.
    for (const char* wall : {"[2, 0, 0]", "[-2, 0, 0]", "[0, 0, 2]", "[0, 0, -2]"}) {
      Spawn(fmt::format("{{position: {}, BoxCollider: {{size: [2, 40, 2]}}}}", wall));
    }
    // The fixed seed gives both runs the same spots, so a difference can only come from the
    // simulation.
    RandomStream chance(7);
    std::vector<Ref<Rigidbody>> balls;
    for (int i = 0; i < 40; ++i) {
      // At most 0.7 from the middle, so a ball of radius 0.25 starts clear of the walls.
      const Vec2 spot = chance.InsideUnitCircle() * 0.7f;
      balls.push_back(SpawnBody("{Rigidbody: {drag: 0.5}, SphereCollider: 0.25}", {spot.x, 1 + i * 0.3f, spot.y}));
    }
    RunSeconds(6);
    std::vector<Vec3> places;
    for (const auto& ball : balls) {
      places.push_back(ball->Position());
      // Centers may come within 0.25 of walls and floor, with 0.02 allowed for pressing in.
      EXPECT_TRUE((Bounds{{-0.77f, 0.23f, -0.77f}, {0.77f, 2.5f, 0.77f}}).Contains(places.back()));
    }
    return places;
  };
  // Compared exactly, without tolerance: the second run must repeat the first.
  EXPECT_TRUE(settle() == settle());
}

}  // namespace

// Two crates stacked on a floor, left to fall asleep.
class SleepTest : public PhysicsTest {
 protected:
  // Must run before the crates or their probes are used, and again after each restart. The crates
  // start just touching, with the floor's top at 0, so they only have to come to rest.
  void Settle() {
    Spawn("{name: Floor, layer: Ground, position: [0, -0.5], BoxCollider: {size: [20, 1, 20]}}");
    bottom = SpawnBody("{name: Bottom, Rigidbody: {freezeRotation: All}, BoxCollider: {}}", {0, 0.5f, 0});
    // Taken before the next spawn replaces the shared probe.
    bottomProbe = probe;
    top = SpawnBody("{name: Top, Rigidbody: {freezeRotation: All}, BoxCollider: {}}", {0, 1.5f, 0});
    topProbe = probe;
    RunSeconds(3);
  }

  Ref<Rigidbody> bottom, top;
  Ref<Probe> bottomProbe, topProbe;
};

TEST_F(SleepTest, BodiesAtRestFallAsleepWhereTheyAreAndStillTouch) {
  Settle();
  ASSERT_TRUE(bottom->IsSleeping() && top->IsSleeping());
  const Vec3 rest = top->Object().Position();
  EXPECT_NEAR(rest.y, 1.5f, 0.02f);
  const int stays = bottomProbe->stays;
  RunSeconds(5);
  EXPECT_EQ(top->Object().Position(), rest);
  EXPECT_EQ(top->Speed(), 0);
  // The order between the two is left open, since both contacts begin together.
  EXPECT_THAT(bottomProbe->heard, UnorderedElementsAre("hit Floor", "hit Top"));
  EXPECT_GT(bottomProbe->stays - stays, 400) << "both its contacts go on, one report each a step";
}

TEST_F(SleepTest, WhateverDisturbsASleeperWakesIt) {
  const struct {
    const char* what;
    std::function<void()> disturb;
    // Asks for a movement that only a woken body makes, as it may be asleep again by the time it
    // is checked. These functions read the crates through the fixture, so they see those of the
    // latest settling.
    std::function<bool()> woke;
  } cases[] = {
      {"a push",
       [this] {
         top->AddForce({4, 0, 0}, ForceMode::VelocityChange);
       },
       [this] { return top->Position().x > 1; }},
      {"a move of its transform",
       [this] {
         top->Object().SetPosition({0, 4, 0});
       },
       [this] { return top->Position().y < 1.6f; }},
      {"a body that strikes it",
       [this] {
         SpawnBody("{Rigidbody: {useGravity: false, mass: 5}, SphereCollider: 0.4}", {4, 0.5f, 0})
             ->SetVelocity({-8, 0, 0});
       },
       [this] { return bottom->Position().x < -0.5f; }},
      {"an obstacle that moves into it",
       [this] {
         const auto wall = Spawn("{position: [2, 1], BoxCollider: {size: [1, 2, 4]}}");
         // The wall has no body and is moved by its transform. Its near face goes from 1.5 to -0.5
         // and has to push the crate ahead of it.
         for (int frame = 0; frame < 40; ++frame) {
           wall->Translate({-0.05f, 0, 0});
           RunFrames();
         }
       },
       [this] { return bottom->Position().x < -0.3f; }},
      {"its support taken away", [this] { bottom->Object().DestroyNow(); },
       [this] { return top->Position().y < 0.6f; }},
      {"its support moved away by code",
       [this] {
         bottom->SetPosition({6, 0.5f, 0});
       },
       [this] { return top->Position().y < 0.6f; }},
      {"gravity that turns",
       [] {
         Physics::SetGravity({-9.81f, 0, 0});
       },
       [this] { return bottom->Position().x < -0.5f; }},
      {"a floor it now ignores",
       [this] { bottom->GetComponent<Collider>()->SetIgnoredLayers(LayerMask::Of({Layer::Named("Ground")})); },
       [this] { return bottom->Position().y < 0; }},
  };
  for (const auto& [what, disturb, woke] : cases) {
    Restart();
    Settle();
    ASSERT_TRUE(bottom->IsSleeping() && top->IsSleeping()) << what;
    ASSERT_TRUE(bottom->LiesStill() && top->LiesStill()) << what;
    disturb();
    RunSeconds(1);
    EXPECT_TRUE(woke()) << what;
    // What paused while they lay still must hear of it.
    EXPECT_GT(topProbe->stirs + (bottomProbe ? bottomProbe->stirs : 0), 0) << what;
    // Undoes the case that turns gravity before the next crates settle.
    Physics::SetGravity({0, -9.81f, 0});
  }
}

TEST_F(SleepTest, ASetterWakesOnlyWhatItChanges) {
  const struct {
    const char* what;
    // The first function sets what the body already has, the second something new.
    std::function<void(Rigidbody&)> same, other;
  } cases[] = {
      {"mass", [](Rigidbody& body) { body.SetMass(1); }, [](Rigidbody& body) { body.SetMass(2); }},
      {"drag", [](Rigidbody& body) { body.SetDrag(0); }, [](Rigidbody& body) { body.SetDrag(3); }},
      {"angular drag", [](Rigidbody& body) { body.SetAngularDrag(0.05f); },
       [](Rigidbody& body) { body.SetAngularDrag(1); }},
      {"gravity", [](Rigidbody& body) { body.SetUseGravity(true); },
       [](Rigidbody& body) { body.SetUseGravity(false); }},
      {"kinematic", [](Rigidbody& body) { body.SetKinematic(false); },
       [](Rigidbody& body) { body.SetKinematic(true); }},
      {"detection", [](Rigidbody& body) { body.SetDetectCollisions(true); },
       [](Rigidbody& body) { body.SetDetectCollisions(false); }},
      {"frozen axes", [](Rigidbody& body) { body.FreezeRotation(Axes::All); },
       [](Rigidbody& body) { body.FreezeRotation(Axes::X); }},
      {"velocity", [](Rigidbody& body) { body.SetVelocity(Vec3(0)); },
       [](Rigidbody& body) {
         body.SetVelocity({0, 0.5f, 0});
       }},
      {"the bounce of its collider",
       [](Rigidbody& body) { body.GetComponent<Collider>()->SetMaterial(Asset<PhysicsMaterial>::Make()); },
       [](Rigidbody& body) {
         // The call above also hands over a new material, but one with default values. What counts
         // is whether the values differ, not which object holds them.
         auto bouncy = Asset<PhysicsMaterial>::Make();
         bouncy->bounciness = 0.5f;
         body.GetComponent<Collider>()->SetMaterial(bouncy);
       }},
      {"a spin about frozen axes",
       [](Rigidbody& body) {
         // With all rotation frozen this spin can't take effect, so it is no change and must not
         // wake the crate.
         body.SetAngularVelocity({3, 0, 0});
       },
       [](Rigidbody& body) {
         body.SetVelocity({0.5f, 0, 0});
       }},
  };
  for (const auto& [what, same, other] : cases) {
    Restart();
    Settle();
    ASSERT_TRUE(top->IsSleeping()) << what;
    const Vec3 rest = top->Object().Position();
    for (int frame = 0; frame < 30; ++frame) {
      // Repeated in each frame, as game code often does. If the setter woke the crate even once,
      // it would be caught awake at the end.
      same(*top);
      RunFrames();
    }
    EXPECT_TRUE(top->IsSleeping()) << what << ", set to what it has";
    EXPECT_EQ(top->Object().Position(), rest) << what;
    other(*top);
    // Checked without running a frame: the setter itself has to wake the body.
    EXPECT_FALSE(top->IsSleeping()) << what << ", set to another value";
  }
}

TEST_F(PhysicsTest, ACrateHeldOnASlopeSleepsUntilTheSlopeLosesItsGrip) {
  const auto slope = Spawn<Collider>("{rotation: [0, 0, 20], BoxCollider: {size: [20, 1, 20]}}");
  const Vec3 up = slope->Object().Up();
  // Half the slope's thickness plus half the crate's is 1, so one unit along the slope's normal
  // puts face on face.
  const auto crate = SpawnBody("{rotation: [0, 0, 20], Rigidbody: {freezeRotation: All}, BoxCollider: {}}", up);
  RunSeconds(3);
  ASSERT_TRUE(crate->IsSleeping());
  const Vec3 rest = crate->Position();

  // Another material with the same grip changes nothing.
  for (int frame = 0; frame < 30; ++frame) {
    slope->SetMaterial(Asset<PhysicsMaterial>::Make());
    RunFrames();
  }
  EXPECT_TRUE(crate->IsSleeping());
  EXPECT_EQ(crate->Position(), rest);

  auto ice = Asset<PhysicsMaterial>::Make();
  ice->friction = 0;
  // By minimum the ice decides alone, whatever grip the crate has. The slope rises towards +x, so
  // the crate slides towards -x.
  ice->frictionMix = MaterialMix::Minimum;
  slope->SetMaterial(ice);
  RunSeconds(1);
  EXPECT_LT(crate->Position().x, rest.x - 1) << "it slides down";
}

TEST_F(PhysicsTest, ARowOfBallsFallsAsleepAsOneAndWakesWhenABallDropsIn) {
  Spawn("{position: [0, -0.5], BoxCollider: {size: [9, 1, 9]}}");
  // The inner faces are at -1.25 and 1.25, which is just the width of five balls of diameter 0.5.
  // Each ball leans on its neighbors or a wall.
  for (const char* wall : {"[1.75, 1, 0]", "[-1.75, 1, 0]"})
    Spawn(fmt::format("{{position: {}, BoxCollider: {{}}}}", wall));
  std::vector<Ref<Rigidbody>> balls;
  for (const float x : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
    balls.push_back(SpawnBody("{Rigidbody: {drag: 0.5}, SphereCollider: 0.25}", {x, 0.3f, 0}));
  }
  RunSeconds(0.9f);
  // No ball may drop off ahead of the others while the row is still settling.
  EXPECT_TRUE(std::ranges::none_of(balls, [](const auto& ball) { return ball->IsSleeping(); }));
  RunSeconds(2);
  EXPECT_TRUE(std::ranges::all_of(balls, [](const auto& ball) { return ball->IsSleeping(); }));
  std::vector<Vec3> places;
  for (const auto& ball : balls) places.push_back(ball->Position());

  // It comes down between the balls at 0 and 0.5, so at least these two must wake and give way.
  SpawnBody("{Rigidbody: {mass: 4}, SphereCollider: 0.3}", {0.25f, 3, 0})->SetVelocity({0, -10, 0});
  RunSeconds(0.5f);
  int moved = 0;
  for (size_t i = 0; i < balls.size(); ++i) moved += glm::distance(balls[i]->Position(), places[i]) > 0.05f;
  EXPECT_GE(moved, 2);
}
