#pragma once

#include "engine/scene/Component.h"

class RoomBackgroundPart;

// What lives before a piece of backdrop: it appears with that, in its season, and its characters come to life.
class SeasonalScenery : public Component {
  void OnCreate() override;
  void Refresh();

  Ref<RoomBackgroundPart> part;
  Ref<GameObject> summer;
  Ref<GameObject> winter;
  DESIGNER_FIELDS(SeasonalScenery, Component, part, summer, winter)
};
