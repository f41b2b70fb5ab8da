#pragma once

#include "engine/base/maths/Math.h"
#include "engine/reflect/Fields.h"

// A strip of a room where only part of the floor may be used. Both ranges are (from, to) and include their ends.
class RestricedArea {
 public:
  // The kitchen's strip is active only while a creature uses the kitchen.
  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }
  Vec2 AreaBounds() const { return areaBounds; }
  Vec2 YRangeInArea() const { return yRangeInArea; }
  // The depth at which creatures appear here, unless the strip is only for trash.
  float ZPos() const { return zPos; }
  bool IsOnlyAppliedToTrash() const { return isOnlyAppliedToTrash; }
  // Whether trash may lie here at all.
  bool SpawnablesAllowed() const { return spawnablesAllowed; }

  bool Holds(float x) const { return x >= areaBounds.x && x <= areaBounds.y; }
  bool AllowsHeight(float y) const { return y >= yRangeInArea.x && y <= yRangeInArea.y; }

 private:
  Vec2 areaBounds{0};
  Vec2 yRangeInArea{0};
  float zPos = 0;
  bool isActive = true;
  bool spawnablesAllowed = true;
  bool isOnlyAppliedToTrash = false;

 public:
  RECORD_FIELDS(areaBounds, yRangeInArea, zPos, isActive, spawnablesAllowed, isOnlyAppliedToTrash)
};
