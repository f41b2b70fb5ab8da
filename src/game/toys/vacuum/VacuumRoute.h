#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

// Leads from point to point, each pass in a new order. It gives up on a point that it cannot get to.
class VacuumRoute {
 public:
  static constexpr float MAX_TRAVEL_TIME = 7;

  void Start(std::vector<Ref<GameObject>> points, float arrivalDistance, Vec3 position);
  // Once for each physics step.
  void Advance(Vec3 position, float seconds);

  Vec3 CurrentTarget() const { return currentTarget; }
  // The whole way to the target from where it was chosen, so that every leg takes equally long.
  Vec3 MoveVelocity() const { return moveVelocity; }

 private:
  void PreparePath();
  void SetTarget(Vec3 position);
  bool ClosingInOnTarget();

  std::vector<Ref<GameObject>> destinationPoints;
  std::vector<Vec3> path;
  size_t targetIndex = 0;
  Vec3 currentTarget{0};
  Vec3 moveVelocity{0};
  float threshold = 0;
  float timer = 0;
  std::vector<float> distanceToTargetRecord;
};
