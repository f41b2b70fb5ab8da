/*
 * Draws lines and trails before a fixed camera and reads single pixels from a screenshot at points
 * in the world. The points lie just inside or outside the expected edge, so a wrong width, taper
 * or length changes the colour seen.
 */
#include "engine/effects/LineRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "support/GraphicsTest.h"

namespace {

class RibbonTest : public GraphicsTest {
 protected:
  static Color32 SeenAt(float x, float y) {
    const Vec3 pixel = Camera::Main()->WorldToScreen({x, y, 0});
    return Graphics::Screenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  Ref<GameObject> camera = Spawn("{position: [0, 0, -10], Camera: {size: 5}}");
};

TEST_F(RibbonTest, ALineKeepsItsWidthRoundACornerAndTakesItsGradientByLength) {
  // The repeated first point makes a piece without length or direction. Scale 2 makes the width 1,
  // so the lower run at -3 ends at -2.5. The corner is half way by length and still red; counted
  // by points it would be at two thirds, already turning blue.
  const auto line = Spawn<LineRenderer>(R"(
    position: [-3, -3]
    scale: 2
    LineRenderer:
      points: [[0, 0], [0, 0], [3, 0], [3, 3]]
      width: 0.5
      gradient: {0: "#FF0000", 0.6: "#FF0000", 0.7: "#0000FF"})");
  const Color red{1, 0, 0};
  EXPECT_THAT(SeenAt(0, -2.7f), LooksLike(red));
  EXPECT_THAT(SeenAt(0, -2.3f), LooksLike(Color::BLACK));
  EXPECT_THAT(SeenAt(3.3f, -3.3f), LooksLike(red));
  EXPECT_THAT(SeenAt(-3.3f, -3), LooksLike(red)) << "the round end";
  EXPECT_THAT(SeenAt(3, 2), LooksLike({0, 0, 1}));
  line->SetAlpha(0.5f);
  EXPECT_THAT(SeenAt(0, -3), LooksLike({0.5f, 0, 0}));
}

TEST_F(RibbonTest, ATrailStaysBehindAndRunsOut) {
  const auto trail = Spawn<TrailRenderer>("{position: [-4, 0], TrailRenderer: {width: 2, time: 0.5}}");
  // 60 steps lead to 3.5 at 7.5 units a second, so half a second of trail reaches back to -0.25.
  // At 1 it has narrowed to about a third of its width.
  for (int frame = 0; frame < 60; ++frame) {
    trail->Object().Translate({0.125f, 0, 0});
    RunFrames();
  }
  EXPECT_THAT(SeenAt(3, 0.6f), LooksLike(Color::WHITE));
  EXPECT_THAT(SeenAt(1, 0.6f), LooksLike(Color::BLACK)) << "it tapers";
  EXPECT_THAT(SeenAt(1, 0), LooksLike(Color::WHITE));
  EXPECT_THAT(SeenAt(-1, 0), LooksLike(Color::BLACK));

  trail->SetEmitting(false);
  // The jump must not draw a ribbon from the old place to the new one.
  trail->Object().SetPosition({0, 4, 0});
  RunFrames();
  EXPECT_THAT(SeenAt(0, 4), LooksLike(Color::BLACK));
  RunSeconds(0.5f);
  EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
