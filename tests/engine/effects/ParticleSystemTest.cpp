/*
 * Spawns effects from settings text, lets game time run and compares the particles with figures
 * worked out by hand. Births, endings, movement, visibility and the use of chance are each looked
 * at. Where the place of particles matters, the vertices they draw are measured rather than their
 * inner state.
 */
#include "engine/effects/ParticleSystem.h"

#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  Ref<ParticleSystem> SpawnEffect(const std::string& settings, const std::string& object = "name: Effect") {
    return Spawn<ParticleSystem>("{" + object + ", ParticleSystem: {sprite: effects/particles#dot, " + settings + "}}");
  }

  // What the drawn particles cover.
  static Bounds Drawn(ParticleSystem& effect) {
    DrawList list;
    list.Reset(View::OfPixels({100, 100}));
    effect.Draw(list);
    // Starts at a real vertex, so that the origin is not counted in; there must be at least one
    // particle to draw.
    Bounds drawn = Bounds::Around(list.Vertices().front().position, Vec3(0));
    for (const Vertex& vertex : list.Vertices()) drawn.Encapsulate(vertex.position);
    EXPECT_TRUE(effect.WorldBounds().Contains(drawn.min) && effect.WorldBounds().Contains(drawn.max));
    return drawn;
  }
};

TEST_F(ParticleSystemTest, AsManyAreBornAsAskedFor) {
  const struct {
    const char* settings;
    float seconds;
    int count;
  } cases[] = {
      {"lifetime: 9, rate: 10.2, duration: 2", 3, 20},
      {"lifetime: 9, rate: 10.2, loop: true, delay: 1", 3, 20},
      {"lifetime: 9, rate: 10.2, loop: true, simulationSpeed: 2", 1, 20},
      {"lifetime: 9, bursts: [5, [3, 0.5], {count: 100, probability: 0}], loop: true", 2.25f, 21},
      {"lifetime: 9, bursts: [1], duration: 0.01, loop: true, simulationSpeed: 1.005", 1, 101},
      {"lifetime: 0.5, bursts: [5]", 0.6f, 0},
      {"lifetime: 2, rate: 10, loop: true, prewarm: true", FRAME, 20},
      {"lifetime: 9, rate: 1e30, loop: true, maxParticles: 40, bursts: [2000000000]", 1, 40},
      {"lifetime: 9, rate: 10, playOnEnable: false", 1, 0},
  };
  // A rate of 10.2 over two seconds makes 20.4, hence 20, whether duration, delay or speed sets
  // the two seconds. In the fourth case a one-second cycle gives 5 at 0, 1 and 2 and 3 at 0.5 and
  // 1.5, together 21. The cycle of 0.01 is shorter than a frame, so several must fit into one:
  // 1.005 seconds hold starts 0 to 100. Prewarming gives 10 a second times a life of 2 at once,
  // and the huge numbers must end at the maximum.
  for (const auto& [settings, seconds, count] : cases) {
    const auto effect = SpawnEffect(settings);
    RunSeconds(seconds);
    EXPECT_EQ(effect->ParticleCount(), count) << settings;
  }
}

TEST_F(ParticleSystemTest, StopLetsTheParticlesRunOutAndThenTells) {
  const auto effect = SpawnEffect("rate: 30, loop: true, whenDone: Deactivate");
  int told = 0;
  effect->stopped.Add(effect.Get(), [&] { ++told; });
  RunSeconds(2);
  effect->Stop();
  RunSeconds(0.5f);
  EXPECT_FALSE(effect->IsPlaying());
  // About 30 were alive at the stop, and half of them have run out.
  EXPECT_NEAR(effect->ParticleCount(), 15, 1);
  EXPECT_EQ(told, 0);
  RunSeconds(1);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(effect->Object().IsActiveSelf());

  effect->Object().SetActive(true);
  RunSeconds(0.5f);
  EXPECT_TRUE(effect->IsPlaying());
  effect->Object().SetActive(false);
  EXPECT_EQ(effect->ParticleCount(), 0);
  // Deactivating drops the particles at once and does not tell.
  EXPECT_EQ(told, 1);
}

TEST_F(ParticleSystemTest, AnEffectRemovesItselfOnlyAfterThoseBelowIt) {
  const auto effect = Spawn<ParticleSystem>(R"(
    ParticleSystem: {sprite: effects/particles#dot, bursts: [1], playOnEnable: false, whenDone: Destroy}
    children:
      - ParticleSystem: {sprite: effects/particles#dot, bursts: [1], playOnEnable: false, lifetime: 3})");
  // Idle but never played, it must not count as done and destroy itself.
  RunSeconds(1);
  effect->Play();
  // The child's particle lives for 3 seconds, well after the parent's own is gone.
  RunSeconds(2.9f);
  EXPECT_TRUE(effect);
  RunSeconds(0.2f);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, ParticlesFollowTheirObjectAndFallDownTheScreen) {
  const struct {
    const char* settings;
    const char* object;
    Vec2 place;
    float size;
  } cases[] = {
      {"direction: 0, speed: 2", "scale: [-3, 3, 0]", {4, 0}, 3},
      {"direction: 0, speed: 2, worldSpace: true", "scale: [-3, 3, 0]", {-6, 0}, 3},
      {"direction: 0, speed: 2, gravity: 4", "rotation: 90", {10, 0}, 1},
      {"gravity: 4, drift: [1, 0], worldSpace: true", "rotation: 90, scale: 2", {2, -4}, 2},
      {"drift: [1, 0], sizeOverLife: [0, 4, 0]", "rotation: 40, scale: [-1, 1, 1]", {11, 0}, 4},
  };
  for (const auto& [settings, object, place, size] : cases) {
    const auto effect = SpawnEffect(std::string("bursts: [1], lifetime: 2, size: 1, ") + settings, object);
    // Lets the particle be born at the origin before the object moves to 10; born later, a
    // world-space particle would start at 10.
    RunFrames();
    effect->Object().SetPosition({10, 0, 0});
    RunSeconds(1);
    // In the first case 2 a second times scale -3 is -6, so 10 becomes 4, or -6 in world space.
    // Gravity 4 falls 2 in a second, which cancels the upward 2 of the third case and is doubled
    // by scale in the fourth. Drift is neither turned nor mirrored.
    EXPECT_LT(glm::distance(Vec2(Drawn(*effect).Center()), place), 0.1f) << settings;
    EXPECT_NEAR(Drawn(*effect).Size().x, size, size * 0.1f) << settings;
  }
}

TEST_F(ParticleSystemTest, ARushingEmitterLeavesNoGaps) {
  const auto effect = SpawnEffect("ratePerUnit: 2, loop: true, worldSpace: true, size: 0.01, trails: 1");
  RunFrames();
  effect->Object().SetPosition({10, 0, 0});
  RunFrames();
  // Two per unit over 10 units, all in one frame.
  EXPECT_EQ(effect->ParticleCount(), 20);
  // Spread half a unit apart along the path, the first lies at 0.5.
  EXPECT_NEAR(Drawn(*effect).min.x, 0.5f, 0.01f);
}

// Idle, it is a point at its object; its particles take its box wherever they fly.
TEST_F(ParticleSystemTest, ItIsInSightWhereItsParticlesAreOrItsObjectIs) {
  Spawn("{position: [0, 0, -10], Camera: {size: 5}}");
  const auto effect = SpawnEffect("lifetime: 1, speed: 30, direction: 180, playOnEnable: false", "position: [20, 0]");
  RunFrames();
  EXPECT_FALSE(effect->IsVisible());
  effect->Emit(5);
  // From 20 at 30 a second to the left, they are now near 2.
  RunSeconds(0.6f);
  EXPECT_TRUE(effect->IsVisible()) << "flown into sight";
  RunSeconds(0.6f);
  EXPECT_FALSE(effect->IsVisible()) << "all gone";
  effect->Object().SetPosition({1, 0, 0});
  RunFrames();
  EXPECT_TRUE(effect->IsVisible()) << "carried into sight";
}

TEST_F(ParticleSystemTest, ItLeavesTheGamesChanceAlone) {
  // A copy, which stays where it is while the shared stream would move on with any number drawn
  // from it.
  RandomStream untouched = Random::Stream();
  SpawnEffect("rate: 100, shape: 1, speed: [1, 2]");
  RunSeconds(1);
  EXPECT_EQ(Random::Stream().Bits(), untouched.Bits());
}

}  // namespace
