/*
 * Spawns 2D colliders from YAML into a scene and checks where they reach, what queries find and
 * what contacts are reported. Queries answer straight from the current state, so their tests run
 * no frames. Contacts come out of the physics steps, so those tests change something, run a few
 * frames and then read what a listener on one of the objects has logged. The silhouette test needs
 * no scene and compares two ways to trace the same picture.
 */
#include "engine/physics/2d/Physics2D.h"

#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/physics/2d/Silhouette.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters and exits go into one log, so that a test can check their order. Stays repeat step after
// step and are only counted, with solid and trigger contacts apart to tell which kind is going on.
class Watcher2D : public Component, public ContactListener2D {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { heard.push_back("enter " + other.Object().Name()); }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D& other) override { heard.push_back("exit " + other.Object().Name()); }
  void OnCollisionStay2D(Collider2D&) override { ++solidStays; }

  std::vector<std::string> heard;
  int stays = 0;
  int solidStays = 0;
  INLINE_DESIGNER_FIELDS(Watcher2D, Component)
};

// Keeps the order of the hits, so a matcher on the names also checks the sorting.
std::vector<std::string> Names(const Physics2D::Hits& hits) {
  std::vector<std::string> names;
  for (const Ref<Collider2D>& hit : hits) names.push_back(hit->Object().Name());
  return names;
}

using Physics2DTest = EngineTest;

TEST_F(Physics2DTest, ShapesFollowTheirTransform) {
  const struct {
    const char* object;
    // Points lie just within or beyond an edge. A box at offset 3 under an x scale of -2 has its
    // middle at -6 and spans -7 to -5, so -6.9 is in, while -7.1 and the unmirrored 6 are out. The
    // circle takes the larger scale: its radius becomes 2, which holds (110, 1.9), but not (111.5,
    // 1.5), which is 2.12 away.
    std::vector<Vec2> inside, outside;
  } cases[] = {
      {"{BoxCollider2D: {size: [2, 1], offset: [3, 0]}}", {{2.1f, 0.4f}}, {{1.9f, 0}, {3, 0.6f}}},
      {"{scale: [-2, 1, 1], BoxCollider2D: {offset: [3, 0]}}", {{-6.9f, 0}}, {{6, 0}, {-7.1f, 0}}},
      {"{scale: [1, 1, 0], BoxCollider2D: {}}", {{0.4f, 0.4f}}, {{0.6f, 0}}},
      {"{scale: [0, 1, 1], BoxCollider2D: {}}", {}, {{0, 0}}},
      {"{scale: 0, CircleCollider2D: 1}", {}, {{0, 0}}},
      {"{rotation: 45, BoxCollider2D: {size: [4, 0.2]}}", {{1.3f, 1.3f}}, {{1.3f, -1.3f}, {1.3f, 0}}},
      {"{position: [110, 0, 4], scale: [-2, 1, 1], CircleCollider2D: 1}", {{110, 1.9f}}, {{111.5f, 1.5f}}},
      {"{CapsuleCollider2D: {size: [4, 2]}}", {{1.9f, 0}, {1, 0.9f}}, {{1.9f, 0.9f}}},
      {"{scale: [-1, 1, 1], PolygonCollider2D: {points: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], "
       "[3, 0], [1.5, 0]]}}",
       {{-0.5f, 2.5f}, {-2.5f, 2.5f}, {-1.5f, 0.5f}, {-0.5f, 0.5f}},
       {{-1.5f, 2}, {0.5f, 0.5f}}},
  };
  for (const auto& [yaml, inside, outside] : cases) {
    const Ref<GameObject> object = Spawn(yaml);
    for (const Vec2& point : inside) EXPECT_TRUE(Physics2D::OverlapPoint(point)) << yaml << point.x << "," << point.y;
    for (const Vec2& point : outside) EXPECT_FALSE(Physics2D::OverlapPoint(point)) << yaml << point.x << "," << point.y;
    // Otherwise this shape would still answer for the points of the next case.
    object->DestroyNow();
  }
}

TEST_F(Physics2DTest, QueriesComeNearestFirstAndSeeChangesAtOnce) {
  const auto far = Spawn<BoxCollider2D>("{name: Far, position: [0, 0, 3], layer: Ground, BoxCollider2D: {}}");
  const auto near = Spawn<Collider2D>("{name: Near, position: [0, 0, -2], CircleCollider2D: {isTrigger: true}}");
  Spawn("{name: Middle, BoxCollider2D: {}}");
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Near", "Middle", "Far"));
  // The circle reaches x = 0.4 and so touches all three shapes, which end at 0.5. The range of z
  // then leaves only the one at 0.
  EXPECT_THAT(Names(Physics2D::OverlapCircleAll({1, 0}, 0.6f, {.minZ = -0.1f, .maxZ = 0.1f})), ElementsAre("Middle"));
  // The box's nearest corner, (0.4, 0.4), lies within both unit boxes but 0.57 from the middle,
  // beyond the circle's radius of 0.5.
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0.9f, 0.9f}, {1, 1})), ElementsAre("Middle", "Far"));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, {.layers = LayerMask::Of({Layer::Named("Ground")})}), far);

  // No frame runs between these changes and the queries, so nothing may wait for a step.
  near->SetEnabled(false);
  far->Object().SetPosition({5, 0, 0});
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Middle"));
  // From x = 5 a width of 20 reaches back to -5 and covers the middle again. The collider that
  // asks isn't in its own list.
  far->SetSize({20, 1});
  EXPECT_THAT(Names(Physics2D::OverlapColliderAll(*far)), ElementsAre("Middle"));
}

TEST_F(Physics2DTest, PolygonTakesTheOutlineOfItsPicture) {
  // A ring, open to the right, and a dot in its middle.
  Bitmap picture(400, 400);
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 400; ++x) {
      const float distance = glm::distance(Vec2(x, y), Vec2(200));
      const bool gap = x > 200 && std::abs(y - 200) < 50;
      if (distance < 30 || (distance > 120 && distance < 190 && !gap)) picture.At(x, y) = {255, 255, 255, 255};
    }
  }
  const auto renderer = Spawn<SpriteRenderer>("{scale: [-1, 1, 1], SpriteRenderer: {}}");
  renderer->SetSprite(Sprite::Create(Texture::Create(picture)));
  const auto outline = renderer->Object().AddComponent<PolygonCollider2D>();

  // A hundred pixels make one unit, so the ring spans 1.2 to 1.9 and the dot 0.3. The scale of -1
  // turns the gap to the left: (1.5, 0) is ring and (-1.5, 0) is gap.
  for (const Vec2& point : {Vec2(0), Vec2(1.5f, 0), Vec2(0, 1.8f), Vec2(-1.1f, -1.1f)}) {
    EXPECT_TRUE(outline->OverlapPoint(point)) << point.x << "," << point.y;
  }
  for (const Vec2& point : {Vec2(-1.5f, 0), Vec2(0.8f, 0), Vec2(1.5f, 1.5f)}) {
    EXPECT_FALSE(outline->OverlapPoint(point)) << point.x << "," << point.y;
  }
  const auto stamp =
      Spawn<Collider2D>("{position: [0.7, 0], PolygonCollider2D: {points: [[0, 0], [0.2, 0], [0, 0.2]]}}");
  // The stamp spans x 0.7 to 0.9, in the clear space between dot and ring. It is within the
  // outline's bounds, yet touches nothing until it moves on to 1.2.
  EXPECT_FALSE(stamp->Overlaps(*outline));
  stamp->Object().Translate({0.5f, 0, 0});
  EXPECT_TRUE(stamp->Overlaps(*outline));
}

// A region of a page, placed in a larger clear picture, is traced as that picture would be, without making it.
TEST(SilhouetteTest, APartOfAPageIsTracedAsThePictureItWouldMake) {
  Bitmap page(90, 70);
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 90; ++x) {
      if (glm::distance(Vec2(x, y), Vec2(40, 30)) < 25 || (x > 70 && y < 20)) page.At(x, y) = {9, 9, 9, 255};
    }
  }
  // The region of the page starts at first and has the given size; corner is where it lands in a
  // picture as large as whole.
  struct Case {
    Vec2i first, size, corner, whole;
  };
  const Case cases[] = {
      {{0, 0}, {90, 70}, {0, 0}, {90, 70}},         // the whole page
      {{10, 5}, {50, 50}, {200, 120}, {400, 300}},  // a trimmed sprite in its untrimmed picture
      {{60, 0}, {40, 30}, {5, 5}, {300, 100}},      // reaching past the page's side
      {{0, 0}, {90, 70}, {-20, 30}, {60, 60}},      // hanging out of the picture
  };
  for (const auto& [first, size, corner, whole] : cases) {
    Bitmap made(whole.x, whole.y);
    made.Paste(page.Cropped(first.x, first.y, size.x, size.y), corner.x, corner.y);
    const auto expected = TraceSilhouette(made);
    // Two empty traces would be equal and prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(TraceSilhouette(page, first, size, corner, whole), expected) << corner.x << ", " << whole.x;
  }
}

TEST_F(Physics2DTest, AnOutlineThatCrossesItselfIsBadContent) {
  // The edge from (0, 0) to (3, 2) crosses the one from (3, 0) to (0, 1) at (1, 0.67).
  EXPECT_THROW(Spawn("PolygonCollider2D: {points: [[0, 0], [3, 2], [3, 0], [0, 1]]}"), BadContent);
}

TEST_F(Physics2DTest, TriggersReportEnterStayAndExit) {
  const auto tip = Spawn("{name: Tip, position: [5, 0], CircleCollider2D: 0.2}");
  const auto area = Spawn("{name: Area, BoxCollider2D: {size: 2, isTrigger: true}}");
  // It covers the place the tip moves to, so its name would turn up in the log if ignoring a layer
  // failed.
  Spawn("{name: Ghost, layer: Beach, BoxCollider2D: {ignores: Default, isTrigger: true}}");
  tip->AddComponent<SpriteRenderer>();
  RunFrames(3);
  // It takes the renderer's place, so that the tip keeps its number of components.
  tip->GetComponent<SpriteRenderer>()->DestroyComponentNow();
  const auto watcher = tip->AddComponent<Watcher2D>();
  RunFrames(3);
  EXPECT_THAT(watcher->heard, IsEmpty());

  // The depth of 9 must not keep the two apart: contacts go by x and y alone.
  tip->SetPosition({0, 0, 9});
  RunFrames(6);
  EXPECT_EQ(watcher->stays, 4);
  area->SetActive(false);
  RunFrames(2);
  area->SetActive(true);
  RunFrames(2);
  EXPECT_THAT(watcher->heard, ElementsAre("enter Area", "exit Area", "enter Area"));
  EXPECT_EQ(watcher->solidStays, 0);

  // Turning solid ends the trigger contact with an exit and starts a collision in its place.
  area->GetComponent<Collider2D>()->SetTrigger(false);
  RunFrames(2);
  EXPECT_EQ(watcher->heard.back(), "exit Area");
  EXPECT_GT(watcher->solidStays, 0);
}

// A step keeps where each collider reaches while its object stands still; any other change counts from the next step.
TEST_F(Physics2DTest, ChangesToAStillColliderCountFromTheNextStep) {
  // The watcher ends at x = 1. The block at 1.4 starts at 1.35 when small and at 0.9 when its size
  // is 1, so each change of size flips the contact, and so does each change of layer.
  const auto watcher =
      Spawn("{name: Watcher, BoxCollider2D: {size: 2, isTrigger: true, ignores: Beach}}")->AddComponent<Watcher2D>();
  const auto block = Spawn<BoxCollider2D>("{name: Block, position: [1.4, 0], BoxCollider2D: {size: 0.1}}");
  const std::function<void()> changes[] = {
      [&] {
        block->SetSize({1, 1});
      },
      [&] {
        block->SetSize({0.1f, 0.1f});
      },
      [&] {
        block->SetSize({1, 1});
      },
      [&] { block->Object().SetLayer(Layer::Named("Beach")); },
      [&] { block->Object().SetLayer(Layer::DEFAULT); },
  };
  RunFrames(3);
  for (const auto& change : changes) {
    change();
    RunFrames(3);
  }
  EXPECT_THAT(watcher->heard, ElementsAre("enter Block", "exit Block", "enter Block", "exit Block", "enter Block"));
}

TEST_F(Physics2DTest, AReleasedPieceTumblesDown) {
  const auto piece = Spawn<Rigidbody2D>("Rigidbody2D: {gravity: 10}");
  piece->AddImpulse({5, 0});
  RunSeconds(0.5f);
  // Until it is released the body is kinematic: neither gravity nor the push moves it. The push
  // isn't saved up either, or x would change below.
  EXPECT_EQ(piece->Object().Position(), Vec3(0));

  piece->SetKinematic(false);
  piece->AddImpulse({0, -1});
  piece->AddTorqueImpulse(1);
  RunSeconds(1);
  EXPECT_EQ(piece->Object().Position().x, 0);
  // One second at a starting speed of -1 under gravity 10 gives -1 - 10 / 2 = -6.
  EXPECT_NEAR(piece->Object().Position().y, -6, 0.15f);
  // A spin of one radian a second, for one second.
  EXPECT_NEAR(piece->Object().Angle(), Math::RAD_TO_DEG, 1);
}

}  // namespace
