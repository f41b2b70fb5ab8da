/*
 * Spawns effect components with their settings written inline, moves or plays them, and checks
 * after a few frames what they did to particles, lines, trails and meshes.
 */
#include "engine/effects/LineRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/visuals/ParticlesController.h"
#include "support/EngineTest.h"

namespace {

using VisualsTest = EngineTest;

// It is hidden from its first frame until it is played. The longest system lasts 3 seconds, and
// playing again at 2.5 starts that time anew. Stop ends the particles but does not bring the
// hiding forward.
TEST_F(VisualsTest, AParticlesControllerHidesItselfAfterItsLongestSystem) {
  const auto effect = Spawn<ParticlesController>(R"(
    ParticlesController: {}
    children:
      - ParticleSystem: {sprite: effects/particles#dot, bursts: [2], duration: 1}
      - ParticleSystem: {sprite: effects/particles#dot, bursts: [3], duration: 3})");
  RunFrames();
  EXPECT_FALSE(effect->Object().IsActiveSelf());

  effect->Play();
  RunFrames();
  EXPECT_EQ(effect->GetParticlesCount(), 5);
  RunSeconds(2.5f);
  effect->Play();
  EXPECT_TRUE(effect->IsAnyPlaying());
  effect->Stop();
  EXPECT_FALSE(effect->IsAnyPlaying());
  RunSeconds(2.9f);
  EXPECT_TRUE(effect->Object().IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(effect->Object().IsActiveSelf());
}

// Four points at an offset of -0.5 put the last one 1.5 below the first. After a step of 1 the end
// has hardly moved; after a leap of 4 it is in place within a frame.
TEST_F(VisualsTest, AStringLagsBehindAStepButKeepsUpWithALeap) {
  const auto line = Spawn<LineRenderer>(
      "{LineRenderer: {}, ManualTrail: {trailResolution: 4, offset: -0.5, lagTime: 0.1, dynamicLagTime: true}}");
  RunFrames();
  line->Object().SetPosition({1, 0, 0});
  RunFrames();
  EXPECT_EQ(line->Points().front(), Vec3(1, 0, 0));
  EXPECT_LT(line->Points().back().x, 0.1f);
  line->Object().SetPosition({5, 0, 0});
  RunFrames();
  EXPECT_LT(glm::distance(line->Points().back(), Vec3(5, -1.5f, 0)), 0.01f);
}

// Each smoothed point is the middle of two neighbours: (0, 0) and (1, 1) give (0.5, 0.5), and (4,
// 0) and (5, 1) give (4.5, 0.5).
TEST_F(VisualsTest, ATrailIsSmoothedFromItsSixthPoint) {
  const auto trail = Spawn<TrailRenderer>("{TrailRenderer: {time: 9}, SmoothTrail: .}");
  for (int i = 0; i < 6; ++i) {
    trail->Object().SetPosition({i, i % 2, 0});
    RunFrames();
    EXPECT_EQ(trail->Point(0), Vec3(0));
  }
  RunFrames();
  EXPECT_EQ(trail->Point(0), Vec3(0.5f, 0.5f, 0));
  EXPECT_EQ(trail->Point(4), Vec3(4.5f, 0.5f, 0));
}

TEST_F(VisualsTest, AMasksQuadTakesItsPicturesSizeAndIsNeverMirrored) {
  const auto quad = Spawn<MeshRenderer>(R"(
    MeshRenderer: {material: {}}
    CustomMeshFilter: {meshFilter: ., verts: [[0, 0], [0, 1], [1, 1], [1, 0]]}
    HatScaleFix: .
    HatFlipFix: {})");
  quad->OwnMaterial().SetMainTexture(Texture::Create(700, 175));
  RunFrames();
  // 350 pixels make one unit, so 700 by 175 becomes 2 by 0.5.
  EXPECT_EQ(quad->WorldBounds().max, Vec3(2, 0.5f, 0));
  // A scale of -1 is turned back to 1, whereas -0.5 stays as it was given.
  for (const auto& [given, kept] : {std::pair(-1.f, 1.f), {-0.5f, -0.5f}}) {
    quad->Object().SetLocalScale({given, 1, 1});
    RunFrames();
    EXPECT_EQ(quad->Object().LocalScale().x, kept);
  }
}

}  // namespace
