#pragma once

#include <vector>

#include "engine/assets/Resources.h"

// Where new eggs are put: at the first free x, and at any depth of the range.
class EggSpawnPositionsData : public Resource {
 public:
  const std::vector<float>& PositionsX() const { return positions; }
  float MinZ() const { return minZ; }
  float MaxZ() const { return maxZ; }

 private:
  std::vector<float> positions;
  float minZ = 0;
  float maxZ = 0;
  DESIGNER_FIELDS(EggSpawnPositionsData, Resource, positions, minZ, maxZ)
};
