#pragma once

#include "game/creatures/animation/SpineAni.h"

// At rest one of the wardrobe's doors stands open. The two that end in Both begin or end with both doors shut.
class WardrobeAnimationsData : public Resource {
 public:
  AnimationRef idle, idleToOpen, idleToOpenBoth, openToClosedBoth, openToClosed, idleOpen;
  DESIGNER_FIELDS(WardrobeAnimationsData, Resource, idle, idleToOpen, idleToOpenBoth, openToClosedBoth, openToClosed,
                  idleOpen)
};
