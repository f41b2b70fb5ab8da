#pragma once

#include "engine/scene/Component.h"

// Makes the renderers on and below its object sort as one thing, by this order and this object's position. Their own
// orders then count only among themselves. Groups nest.
class SortingGroup : public Component {
 public:
  SortingGroup();

  uint64_t Serial() const { return serial; }
  int SortingOrder() const { return order; }
  void SetSortingOrder(int value) { order = value; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int order = 0;
  uint64_t serial;
  DESIGNER_FIELDS(SortingGroup, Component, order)
};
