#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class BeachPoolParticlesManager;
class AnimalBehaviour;
class Material;
class SortingGroup;

// A creature in the beach pool. The floor goes on under the water, so only its picture sinks; it is drawn before the
// water and leaves its depth behind, which lets the water cover just what is under it. Its AnimalBehaviour drives it.
class AnimalSwimmer : public Component {
 public:
  static constexpr float Z_SPACING_IN_POOL = -0.0015f;
  // The depths that a swimmer keeps to.
  static constexpr float NEAREST_Z = -4.2f;
  static constexpr float FURTHEST_Z = -2.4f;
  // At or below this it stands on the pool's ground.
  static constexpr float POOL_GROUND_Y = -0.35f;

  // How far the picture is lowered at that depth.
  static float SunkenHeight(float z);

  void Enter(bool isPositionClamped, float customPivotYPosition, std::function<void(Vec3)> onSunk);
  void Exit();
  // Returns false once it is out of the pool and dry: then it has nothing to do until it next enters.
  bool Update();
  void Step();
  void ForgetMaterials();

  bool HasEntered() const { return hasEntered; }
  // In the pool and wet: on its ground, or in one of its toys and no higher than the water.
  bool IsInWater() const;
  // In the water, or still dripping.
  bool IsWet() const;

 private:
  void OnCreate() override { restingPivot = pivot->LocalPosition(); }

  bool IsOnPoolGround() const { return Object().Position().y <= POOL_GROUND_Y; }
  void WriteDepth();
  void SetLook(int order, float zSpacing, float maskZ, Layer layer);

  Ref<AnimalBehaviour> animal;
  Ref<GameObject> pivot;
  Ref<SortingGroup> sortingGroup;
  Ref<BeachPoolParticlesManager> poolParticles;
  Layer poolLayer;

  std::vector<std::pair<Asset<Material>, Asset<Material>>> materialCopies;  // Each after its source.
  std::function<void(Vec3)> onSplash;                                       // Until it has sunk and reached the ground.
  Vec3 restingPivot{0};
  bool hasEntered = false;
  bool isClamped = false;
  bool isSinking = false;
  SHOWN_STATE(IsInWater())
  DESIGNER_FIELDS(AnimalSwimmer, Component, animal, pivot, sortingGroup, poolLayer, poolParticles)
};
