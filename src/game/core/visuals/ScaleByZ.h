#pragma once

#include "engine/scene/Component.h"

// Makes its object smaller the further back it stands, which the flat camera would not show. It owns that object's
// scale: others change `scaleMultiplier`.
class ScaleByZ : public Component {
 public:
  static constexpr float ScaleAtZ(float z) { return 1 - z / VANISHING_DEPTH; }
  // A room calls it as it starts.
  static void ResetDepthOffsets();

  float InitialScaleMultiplier() const { return initialScaleMultiplier; }

  float scaleMultiplier = 1;
  bool ignoreScaleByZ = false;

 private:
  static constexpr float VANISHING_DEPTH = 40;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  bool incrementOffset = false;  // Takes a depth of its own, a hair behind the last that did, so that none flicker.
  float initialScaleMultiplier = 1;
  DESIGNER_FIELDS(ScaleByZ, Component, scaleMultiplier, ignoreScaleByZ, incrementOffset)
};
