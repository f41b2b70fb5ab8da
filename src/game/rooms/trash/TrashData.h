#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/maths/Math.h"
#include "engine/reflect/Fields.h"

NAMED_ENUM(TrashType, Poop, Candy, Can, Coin, Watermelon, Carrot, Cup)

// One piece on a room's floor, as it is saved.
struct TrashData {
  float x = 0;
  float z = 0;
  float y = 0;  // Only a coin keeps it; other pieces get theirs from z.
  TrashType type = TrashType::Poop;
  int coinAmount = 0;
  RECORD_FIELDS(x, z, y, type, coinAmount)

  Vec3 Position() const { return {x, y, z}; }
  void UpdatePosition(Vec3 position) {
    x = position.x;
    y = position.y;
    z = position.z;
  }
  bool operator==(const TrashData&) const = default;
};

struct TrashList {
  std::vector<TrashData> list;
  RECORD_FIELDS(list)
};
