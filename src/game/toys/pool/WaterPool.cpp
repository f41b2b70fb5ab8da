/*
 * Simulates the water as a grid of springs and shows it through a mesh. waterVertices and the
 * mesh's vertices share one index, so OnStart must build the mesh before it looks for neighbours.
 * A push changes only velocities, OnFixedUpdate turns these into positions, and OnUpdate copies
 * the positions into the mesh. atRest spares still water the step, and meshStale spares an
 * unchanged mesh the copying.
 */
#include "game/toys/pool/WaterPool.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "engine/base/routines/Time.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"

REGISTER(WaterPool)

void WaterPool::OnLoaded() {
  // With a single row or column there would be no cell, and so no triangle.
  if (resolutionX < 2 || resolutionZ < 2) throw BadContent("the grid needs two vertices each way");
  // Triangles store their corners as uint16_t. Dividing avoids overflow in the product: 255 by 257
  // just passes, 256 by 256 is refused.
  if (resolutionX > std::numeric_limits<uint16_t>::max() / resolutionZ) throw BadContent("the grid is too fine");
}

void WaterPool::OnStart() {
  BuildMesh();
  FindNeighbours();
  mf->SetMesh(mesh);
}

void WaterPool::BuildMesh() {
  mesh = Mesh::Create();
  for (int row = 0; row < resolutionZ; ++row) {
    for (int column = 0; column < resolutionX; ++column) {
      // Divided by the count, not by the count less one: with 16 columns and a sizeX of 1, x runs
      // from -1 to -0.0625.
      const Vec2 uv = Vec2(column, row) / Vec2(resolutionX, resolutionZ);
      mesh->uvs.push_back(uv);
      mesh->vertices.emplace_back(sizeX * (uv.x - 1), waterHeight, sizeZ * uv.y);
      if (column == resolutionX - 1 || row == resolutionZ - 1) continue;
      const int here = row * resolutionX + column;
      const int behind = here + resolutionX;
      // Two triangles that share the diagonal. With 16 columns, vertex 0 gives 0, 17, 1 and 0, 16,
      // 17.
      for (const int corner : {here, behind + 1, here + 1, here, behind, behind + 1}) {
        mesh->triangles.push_back(static_cast<uint16_t>(corner));
      }
    }
  }
}

// Compares each vertex with all the others, so the cost grows with the square of their number. The
// surface is still flat here, so only the spacing of the grid counts.
void WaterPool::FindNeighbours() {
  const std::vector<Vec3>& places = mesh->vertices;
  waterVertices.assign(places.size(), {});
  neighbours.clear();
  std::map<std::vector<Neighbour>, uint32_t> lists;  // where each is in `neighbours`
  std::vector<Neighbour> close;
  for (size_t i = 0; i < places.size(); ++i) {
    close.clear();
    for (size_t j = 0; j < places.size(); ++j) {
      const float pull = closeDistance - glm::distance(places[i], places[j]);
      // A neighbour at exactly closeDistance has no pull, but still counts in the average that
      // PullOn takes.
      if (i != j && pull >= 0) close.push_back({static_cast<int32_t>(j) - static_cast<int32_t>(i), pull});
    }
    // Offsets are relative, so vertices with like surroundings give equal lists. A pull that
    // differs by rounding only costs a further list, and the result stays right.
    const auto [list, added] = lists.try_emplace(close, static_cast<uint32_t>(neighbours.size()));
    if (added) neighbours.insert(neighbours.end(), close.begin(), close.end());
    waterVertices[i].firstNeighbour = list->second;
    waterVertices[i].neighbourCount = static_cast<uint32_t>(close.size());
  }
  atRest = false;
  meshStale = true;
}

void WaterPool::OnUpdate() {
  canUpdatePhysics = true;
  if (!std::exchange(meshStale, false)) return;
  for (size_t i = 0; i < waterVertices.size(); ++i) mesh->vertices[i].y = waterHeight + waterVertices[i].position;
}

// Averages the height differences, weighted by pull but divided by the number of neighbours. One
// neighbour 0.2 higher with a pull of 1.5 and one level with the vertex give 0.3 / 2 = 0.15,
// before closeMultiplier.
float WaterPool::PullOn(size_t index) const {
  const WaterVertex& vertex = waterVertices[index];
  if (vertex.neighbourCount == 0) return 0;
  float sum = 0;
  const Neighbour* const first = neighbours.data() + vertex.firstNeighbour;
  for (const Neighbour* close = first; close != first + vertex.neighbourCount; ++close)
    sum += ((&vertex)[close->offset].position - vertex.position) * close->pull;
  return sum / static_cast<float>(vertex.neighbourCount) * closeMultiplier;
}

void WaterPool::OnFixedUpdate() {
  if (!std::exchange(canUpdatePhysics, false) || atRest) return;
  const float step = Time::Delta();
  // Velocities come first and the moves follow in a second loop, so PullOn does not mix in
  // neighbours that this step has already moved. Only a snap to rest writes a position here.
  for (size_t i = 0; i < waterVertices.size(); ++i) {
    WaterVertex& vertex = waterVertices[i];
    const float offset = vertex.position - targetValue;
    // At an offset of 0.1, with no speed or pull, a stiffness of 1 and a step of 0.02, the
    // velocity becomes -0.002, back towards rest. The max keeps a damping above 1 from reversing
    // the motion.
    vertex.velocity = std::max(0.f, 1 - damping) * vertex.velocity + step * stiffness * (PullOn(i) - offset);
    if (std::abs(offset) < valueThreshold && std::abs(vertex.velocity) < velocityThreshold) {
      vertex.position = targetValue;
      vertex.velocity = 0;
    }
  }
  bool still = true;
  for (WaterVertex& vertex : waterVertices) {
    vertex.position += step * vertex.velocity;
    // Exact comparison works because the snap above assigns exactly these values.
    still &= (vertex.velocity == 0) & (vertex.position == targetValue);
  }
  atRest = still;
  meshStale = true;
}

void WaterPool::AddForce(Vec3 pos, float vel) { AddForceAt({pos.x, pos.y, Object().Position().z}, vel); }

// Before OnStart there are no waterVertices, and a push has no effect.
void WaterPool::AddForceAt(Vec3 place, float vel) {
  if (!Object().IsActiveInHierarchy()) return;
  const Vec3 local = Object().InverseTransformPoint(place);
  for (size_t i = 0; i < waterVertices.size(); ++i) {
    const Vec3& vertex = mesh->vertices[i];
    // Measured in the local x-z plane, so neither the height of the place nor that of a wave
    // matters.
    const float nearness = closeDistance - glm::distance(Vec2(vertex.x, vertex.z), Vec2(local.x, local.z));
    if (nearness > 0) {
      // A positive vel pushes down, weaker with distance: with a closeDistance of 2.5, a
      // multiplier of 0.3 and a vel of 9, it takes off 6.75 at the centre and 1.35 at a distance
      // of 2.
      waterVertices[i].velocity -= nearness * vel * forceMultiplier;
      atRest = false;
    }
  }
}

float WaterPool::Swell() const {
  float swell = 0;
  for (const WaterVertex& vertex : waterVertices) swell = std::max(swell, std::abs(vertex.position - targetValue));
  return swell;
}

// Unlike Swell it ignores troughs: a surface wholly below rest gives 0.
float WaterPool::Crest() const {
  float crest = 0;
  for (const WaterVertex& vertex : waterVertices) crest = std::max(crest, vertex.position - targetValue);
  return crest;
}

float WaterPool::SwellAround(Vec3 place, float distance) const {
  const Vec3 local = Object().InverseTransformPoint(place);
  float swell = 0;
  for (size_t i = 0; i < waterVertices.size(); ++i) {
    const Vec3& vertex = mesh->vertices[i];
    // A vertex at exactly that distance still counts, and with none in reach the result is 0.
    if (glm::distance(Vec2(vertex.x, vertex.z), Vec2(local.x, local.z)) > distance) continue;
    swell = std::max(swell, std::abs(waterVertices[i].position - targetValue));
  }
  return swell;
}
