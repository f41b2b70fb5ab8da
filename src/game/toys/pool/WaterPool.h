#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SingleInstance.h"

class Mesh;
class MeshRenderer;

// A water surface on which a push spreads as ripples: a grid in the local x-z plane, left of and behind the origin,
// whose vertices spring back to rest and pull at their neighbours. A scene has one.
class WaterPool : public Component, public SingleInstance<WaterPool> {
 public:
  // Pushes the surface down about that x and y, at the surface's own depth: for water that faces the camera.
  void AddForce(Vec3 pos, float vel);
  // The same about any point of the world, for water that slopes away.
  void AddForceAt(Vec3 place, float vel);
  // How far the most disturbed vertex is from rest: of all, or of those within that distance of a point of the world.
  float Swell() const;
  float SwellAround(Vec3 place, float distance) const;
  // How high the highest vertex stands above rest: what the shade paints brighter.
  float Crest() const;

 private:
  // Of a vertex, by its place in the mesh from the vertex's own. Most vertices lie among neighbours as others do, and
  // share one list with them.
  struct Neighbour {
    int32_t offset;
    float pull;  // The nearer, the stronger.
    auto operator<=>(const Neighbour&) const = default;
  };
  struct WaterVertex {
    float position = 0;  // Above waterHeight.
    float velocity = 0;
    uint32_t firstNeighbour = 0;  // in `neighbours`
    uint32_t neighbourCount = 0;
  };

  void OnLoaded() override;
  void OnCreate() override { TakeOverInstance(); }
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  void BuildMesh();
  void FindNeighbours();
  float PullOn(size_t vertex) const;

  // What every frame reads lies first. Water at rest, with every vertex at the target and still, stays so through a
  // step: only a push stirs it, and only a step moves a vertex, which the mesh then shows.
  bool canUpdatePhysics = false;  // A slow frame gets one step, and so does not grow slower.
  bool atRest = false;
  bool meshStale = true;

  Ref<MeshRenderer> mf;
  int resolutionX = 16;
  int resolutionZ = 16;
  float sizeX = 1;
  float sizeZ = 1;
  float waterHeight = 1;
  float targetValue = 0;
  float stiffness = 1;
  float damping = 0.1f;  // The share of its speed that a vertex loses in a step.
  // Below both, a vertex snaps to rest.
  float valueThreshold = 0.01f;
  float velocityThreshold = 0.01f;
  float closeMultiplier = 1;
  float forceMultiplier = 0.3f;
  float closeDistance = 2.5f;  // How far a vertex pulls, and a push reaches.

  Asset<Mesh> mesh;
  std::vector<WaterVertex> waterVertices;  // In the mesh's order.
  std::vector<Neighbour> neighbours;       // Each list of them once.
  SHOWN_STATE(Swell(), Crest())
  DESIGNER_FIELDS(WaterPool, Component, mf, resolutionX, resolutionZ, sizeX, sizeZ, waterHeight, targetValue, stiffness,
                  damping, valueThreshold, velocityThreshold, closeMultiplier, forceMultiplier, closeDistance)
};
