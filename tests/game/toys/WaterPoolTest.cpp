/*
 * Pushes a small pool of water and reads the heights of its mesh, where 1 is the level at rest.
 * The tests differ in the distance within which vertices pull on each other.
 */
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/toys/pool/WaterPool.h"
#include "support/HouseTest.h"

namespace {

class WaterPoolTest : public HouseTest {
 protected:
  // Five by five vertices a unit apart, from x -5 to -1.
  Ref<WaterPool> Fill(float closeDistance) {
    // With vertices one unit apart, a closeDistance of 1.5 links each to those beside it, while
    // 0.5 links none.
    OpenRoom();
    const auto water = Place<WaterPool>(fmt::format(R"(
UnlockableItem: {{scaleInOnUnlock: false}}
MeshRenderer:
WaterPool: {{mf: ., resolutionX: 5, resolutionZ: 5, sizeX: 5, sizeZ: 5, stiffness: 20, closeMultiplier: 8,
            closeDistance: {}}})",
                                                    closeDistance),
                                        0);
    RunSeconds(0.1f);
    return water;
  }
  static float Height(const Ref<WaterPool>& water, int vertex) {
    return water->GetComponent<MeshRenderer>()->GetMesh()->vertices[vertex].y;
  }
};

TEST_F(WaterPoolTest, APushSpreadsBeyondItsReachAndDiesDown) {
  const auto water = Fill(1.5f);
  // Lies far to the right of the pool, so nothing may stir.
  water->AddForce({20, 0, 0}, 30);
  RunSeconds(0.2f);
  EXPECT_EQ(water->Swell(), 0);

  water->AddForce({-5, 0, 99}, 30);  // Its depth does not count.
  RunSeconds(0.3f);
  EXPECT_LT(Height(water, 0), 0.9f);
  // This vertex is beyond the push itself and sinks only because its neighbours drag it down.
  EXPECT_LT(Height(water, 2), 1);
  RunSeconds(8);
  EXPECT_EQ(water->Swell(), 0);
  // Compared exactly: the water has to come fully to rest, not merely near it.
  for (int vertex = 0; vertex < 25; ++vertex) EXPECT_EQ(Height(water, vertex), 1) << vertex;  // shown at rest too
}

TEST_F(WaterPoolTest, AVertexWithoutNeighboursSwingsAlone) {
  const auto water = Fill(0.5f);
  water->AddForce({-5, 0, 0}, 30);
  RunSeconds(0.2f);
  EXPECT_LT(Height(water, 0), 0.9f);
  EXPECT_EQ(Height(water, 1), 1);
}

}  // namespace
